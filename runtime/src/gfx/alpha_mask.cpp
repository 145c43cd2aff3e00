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

}  // namespace

void draw_rectangle_alpha_only(double x1, double y1, double x2, double y2, double alpha) {
  const gfx::Target* target = gfx::current_target();
  if (!target || !target->image) return;
  Image& img = *target->image;
  int x0, y0, xe, ye;
  if (!pixel_rect(img, gfx::current_transform(), x1, y1, x2, y2, x0, y0, xe, ye)) return;
  const Pixel a = static_cast<Pixel>(gfx::alpha_byte(alpha)) << 24;
  for (int y = y0; y < ye; ++y)
    for (int x = x0; x < xe; ++x) {
      Pixel& p = img.at(x, y);
      p = (p & 0xFFFFFFu) | a;
    }
}

void draw_sprite_flat_by_target_alpha(Sprite s, double frame, double x, double y, double xscale,
                                      double yscale, double angle, Colour c) {
  const gfx::Target* target = gfx::current_target();
  if (!target || !target->image) return;
  Image& img = *target->image;
  // The sprite's coverage first, in a scratch picture of the target's size.
  static Image cover;
  if (cover.width != img.width || cover.height != img.height) cover = Image(img.width, img.height);
  std::fill(cover.pixels.begin(), cover.pixels.end(), 0u);
  gfx::push_target(&cover, target->transform);
  const BlendMode blend = gpu_get_blendmode();
  gpu_set_blendmode(BlendMode::Normal);
  draw_sprite_ext(s, frame, x, y, xscale, yscale, angle, c_white, 1);
  gpu_set_blendmode(blend);
  gfx::pop_target();
  const std::uint32_t cr = c & 255u, cg = (c >> 8) & 255u, cb = (c >> 16) & 255u;
  for (size_t k = 0; k < img.pixels.size(); ++k) {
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

}  // namespace rt
