// Drawing through the target's own alpha: a pass that writes only alpha over a rectangle, and a
// flat-colour sprite that shows in proportion to the alpha the target holds. Together they show a
// shape wherever something was drawn over it after the alpha was cleared (a figure behind a hedge).
#include <algorithm>
#include <cmath>

#include "gfx/raster.h"
#include "runtime/assets.h"

namespace rt {

namespace {

constexpr int kAlphaTest = 128;  // texels at least half opaque take part in the flat fill

// The pixel rectangle [x0, x1) x [y0, y1) the drawing-space rectangle covers on the target.
bool pixel_rect(const Image& img, const gfx::Affine& t, double x1, double y1, double x2, double y2,
                int& x0, int& y0, int& xe, int& ye) {
  double ax, ay, bx, by, cx, cy, dx, dy;
  t.apply(x1, y1, ax, ay);
  t.apply(x2, y1, bx, by);
  t.apply(x1, y2, cx, cy);
  t.apply(x2, y2, dx, dy);
  const double lx = std::min({ax, bx, cx, dx}), hx = std::max({ax, bx, cx, dx});
  const double ly = std::min({ay, by, cy, dy}), hy = std::max({ay, by, cy, dy});
  if (!std::isfinite(lx) || !std::isfinite(hx) || !std::isfinite(ly) || !std::isfinite(hy))
    return false;
  x0 = std::max(0, static_cast<int>(std::floor(lx)));
  y0 = std::max(0, static_cast<int>(std::floor(ly)));
  xe = std::min(img.width, static_cast<int>(std::ceil(hx)));
  ye = std::min(img.height, static_cast<int>(std::ceil(hy)));
  return x0 < xe && y0 < ye;
}

// The pixel rectangle a sprite drawn so can touch on `img` through `to_pixels`, a pixel wider
// than its frames' placed box all round; false when it touches none. A placement that gives no
// finite box keeps the whole picture.
bool sprite_reach(Sprite s, double x, double y, double xscale, double yscale, double angle,
                  const gfx::Affine& to_pixels, const Image& img, int& x0, int& y0, int& xe,
                  int& ye) {
  const SpriteData* sd = sprite_data(s);
  if (!sd) return false;
  int w = 0, h = 0;
  for (const Image& f : sd->frames) {
    w = std::max(w, f.width);
    h = std::max(h, f.height);
  }
  if (w <= 0 || h <= 0) return false;
  gfx::Affine m = gfx::rotate_scale(angle, xscale, yscale);
  m.tx = x - (m.a * sd->def.xorigin + m.c * sd->def.yorigin);
  m.ty = y - (m.b * sd->def.xorigin + m.d * sd->def.yorigin);
  const gfx::Affine t = gfx::compose(to_pixels, m);
  double ax, ay, bx, by, cx, cy, dx, dy;
  t.apply(0, 0, ax, ay);
  t.apply(w, 0, bx, by);
  t.apply(0, h, cx, cy);
  t.apply(w, h, dx, dy);
  const double lx = std::min({ax, bx, cx, dx}), hx = std::max({ax, bx, cx, dx});
  const double ly = std::min({ay, by, cy, dy}), hy = std::max({ay, by, cy, dy});
  constexpr double kFar = 1e9;  // past this a box is no box: keep the whole picture
  if (!(lx > -kFar && hx < kFar && ly > -kFar && hy < kFar)) {
    x0 = 0, y0 = 0, xe = img.width, ye = img.height;
    return true;
  }
  x0 = std::max(0, static_cast<int>(std::floor(lx)) - 1);
  y0 = std::max(0, static_cast<int>(std::floor(ly)) - 1);
  xe = std::min(img.width, static_cast<int>(std::ceil(hx)) + 1);
  ye = std::min(img.height, static_cast<int>(std::ceil(hy)) + 1);
  return x0 < xe && y0 < ye;
}

}  // namespace

void draw_rectangle_alpha_only(double x1, double y1, double x2, double y2, double alpha) {
  const gfx::Target* target = gfx::current_target();
  if (!target || !target->image) return;
  Image& img = *target->image;
  int x0, y0, xe, ye;
  if (!pixel_rect(img, gfx::current_transform(), x1, y1, x2, y2, x0, y0, xe, ye)) return;
  const Pixel a = static_cast<Pixel>(gfx::alpha_byte(alpha)) << 24;
  // Row by row through a plain pointer: the loop vectorises (a full view is two passes a frame).
  for (int y = y0; y < ye; ++y) {
    Pixel* row = img.pixels.data() + static_cast<size_t>(y) * img.width;
    for (int x = x0; x < xe; ++x) row[x] = (row[x] & 0xFFFFFFu) | a;
  }
}

void draw_sprite_flat_by_target_alpha(Sprite s, double frame, double x, double y, double xscale,
                                      double yscale, double angle, Colour c) {
  const gfx::Target* target = gfx::current_target();
  if (!target || !target->image) return;
  Image& img = *target->image;
  // The sprite's coverage first, in a scratch picture of the target's size. Only the pixels
  // the sprite can reach are cleared and read: nothing outside them is ever looked at.
  static Image cover;
  if (cover.width != img.width || cover.height != img.height) cover = Image(img.width, img.height);
  gfx::push_target(&cover, target->transform);
  int x0 = 0, y0 = 0, xe = img.width, ye = img.height;
  if (!sprite_reach(s, x, y, xscale, yscale, angle, gfx::current_transform(), cover, x0, y0, xe,
                    ye)) {
    gfx::pop_target();
    return;
  }
  for (int row = y0; row < ye; ++row) {
    Pixel* p = cover.pixels.data() + static_cast<size_t>(row) * cover.width;
    std::fill(p + x0, p + xe, 0u);
  }
  const BlendMode blend = gpu_get_blendmode();
  gpu_set_blendmode(BlendMode::Normal);
  draw_sprite_ext(s, frame, x, y, xscale, yscale, angle, c_white, 1);
  gpu_set_blendmode(blend);
  gfx::pop_target();
  const std::uint32_t cr = c & 255u, cg = (c >> 8) & 255u, cb = (c >> 16) & 255u;
  for (int row = y0; row < ye; ++row) {
    const size_t base = static_cast<size_t>(row) * img.width;
    for (size_t k = base + x0; k < base + xe; ++k) {
      if (pixel_alpha(cover.pixels[k]) < kAlphaTest) continue;
      Pixel& d = img.pixels[k];
      const std::uint32_t da = d >> 24, inv = 255 - da;
      auto mix = [&](std::uint32_t src, int ch) {
        const std::uint32_t dst = (d >> (8 * ch)) & 255u;
        return (src * da + dst * inv + 127) / 255;
      };
      d = mix(cr, 0) | (mix(cg, 1) << 8) | (mix(cb, 2) << 16) | (d & 0xFF000000u);
    }
  }
}

}  // namespace rt
