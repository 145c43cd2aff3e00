// Sprite draw calls: a frame of a sprite placed by origin, scale, rotation, tint and alpha.
#include <algorithm>
#include <cmath>
#include <utility>

#include "gfx/raster.h"
#include "runtime/assets.h"

namespace rt {

namespace {

// floor, then wrapped into the frame count (so -1 is the last frame); null for a bad sprite.
const Image* frame_image(Sprite s, double frame, const SpriteData** out = nullptr,
                         int* index = nullptr) {
  const SpriteData* sd = sprite_data(s);
  if (!sd || sd->frames.empty()) return nullptr;
  const int n = static_cast<int>(sd->frames.size());
  if (!(std::fabs(frame) < 1e15)) frame = 0;  // also NaN
  long long i = static_cast<long long>(std::floor(frame)) % n;
  if (i < 0) i += n;
  if (out) *out = sd;
  if (index) *index = static_cast<int>(i);
  const Image& img = sd->frames[static_cast<size_t>(i)];
  return img.empty() ? nullptr : &img;
}

// True when the frame's placed box, a texel wider all round (an outline's ring), lies wholly
// off the target, a pixel further: then no pixel centre falls inside it. A big room's scenery is
// mostly out of view, and the box costs less than the draw's own set-up.
bool off_target(const gfx::ImageDraw& d) {
  const gfx::Target* target = gfx::current_target();
  if (d.tiled || !target || !target->image) return false;
  const gfx::Affine m = gfx::compose(gfx::current_transform(), d.place);
  const double u0 = d.sx - 1, v0 = d.sy - 1, u1 = d.sx + d.sw + 1, v1 = d.sy + d.sh + 1;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const auto& [u, v] : {std::pair{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}}) {
    double px = 0, py = 0;
    m.apply(u, v, px, py);
    x0 = std::min(x0, px), y0 = std::min(y0, py);
    x1 = std::max(x1, px), y1 = std::max(y1, py);
  }
  if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)))
    return false;
  return x1 < -1 || y1 < -1 || x0 > target->image->width + 1 || y0 > target->image->height + 1;
}

// What the frame is known to be like (and so every part of it): solid, or one colour throughout.
void take_facts(const SpriteData& sd, int index, gfx::ImageDraw& d) {
  if (static_cast<size_t>(index) >= sd.facts.size()) return;
  const SpriteData::FrameFacts& f = sd.facts[static_cast<size_t>(index)];
  d.solid = f.solid;
  d.uniform = f.uniform;
  if (!f.first.empty()) d.runs = &f;
}

// The frame goes onto the target, and with --labels a placeholder's name is noted beside it.
// A frame blended normally at an alpha that rounds to nothing leaves every pixel as it was
// (overlays kept ready at alpha 0 are drawn so every frame), and one off the target reaches no
// pixel, so neither visits the pixels; both still count as drawn.
void draw_frame(const SpriteData& sd, int index, gfx::ImageDraw d) {
  const bool invisible = gfx::alpha_byte(d.alpha) == 0 && gpu_get_blendmode() == BlendMode::Normal;
  take_facts(sd, index, d);
  if (!invisible && !off_target(d)) gfx::draw_image(d);
  gfx::sprite_drawn_note(sd.def.name, index, sd.placeholder, d);
  if (sd.placeholder && sprite_placeholder_labels())
    gfx::label_note(sd.def.name, index, sd.def.frames, d);
}

// Origin first, then scale and rotation about it, then the position.
gfx::Affine placement(double x, double y, double xscale, double yscale, double angle, double ox,
                      double oy) {
  gfx::Affine m = gfx::rotate_scale(angle, xscale, yscale);
  m.tx = x - (m.a * ox + m.c * oy);
  m.ty = y - (m.b * ox + m.d * oy);
  return m;
}

gfx::ImageDraw whole(const Image& img) {
  gfx::ImageDraw d;
  d.image = &img;
  d.sw = img.width;
  d.sh = img.height;
  return d;
}

// The whole frame placed by its origin, scale and rotation at (x, y); false for a bad sprite.
bool placed_frame(Sprite s, double frame, double x, double y, double xscale, double yscale,
                  double angle, const SpriteData*& sd, int& index, gfx::ImageDraw& d) {
  const Image* img = frame_image(s, frame, &sd, &index);
  if (!img) return false;
  d = whole(*img);
  d.place = placement(x, y, xscale, yscale, angle, sd->def.xorigin, sd->def.yorigin);
  return true;
}

}  // namespace

void draw_sprite(Sprite s, double frame, double x, double y) {
  draw_sprite_ext(s, frame, x, y, 1, 1, 0, c_white, draw_get_alpha());
}

void draw_sprite_ext(Sprite s, double frame, double x, double y, double xscale, double yscale,
                     double angle, Colour blend, double alpha) {
  const SpriteData* sd = nullptr;
  int index = 0;
  gfx::ImageDraw d;
  if (!placed_frame(s, frame, x, y, xscale, yscale, angle, sd, index, d)) return;
  d.tint = blend;
  d.alpha = alpha;
  draw_frame(*sd, index, d);
}

void draw_cover_begin(Sprite s, double frame, double x, double y, double xscale, double yscale,
                      double angle) {
  gfx::cover_end();
  draw_cover_add(s, frame, x, y, xscale, yscale, angle);
}

void draw_cover_add(Sprite s, double frame, double x, double y, double xscale, double yscale,
                    double angle) {
  const SpriteData* sd = nullptr;
  int index = 0;
  gfx::ImageDraw d;
  if (!placed_frame(s, frame, x, y, xscale, yscale, angle, sd, index, d)) return;
  take_facts(*sd, index, d);
  gfx::cover_add(d);
}

void draw_cover_end() {
  gfx::cover_end();
}

void draw_sprite_stretched_ext(Sprite s, double frame, double x, double y, double w, double h,
                               Colour blend, double alpha) {
  const SpriteData* sd = nullptr;
  int index = 0;
  const Image* img = frame_image(s, frame, &sd, &index);
  if (!img) return;
  gfx::ImageDraw d = whole(*img);
  // The origin plays no part: the frame fills exactly (x, y) .. (x + w, y + h).
  d.place =
      gfx::compose(gfx::translation(x, y), gfx::rotate_scale(0, w / img->width, h / img->height));
  d.tint = blend;
  d.alpha = alpha;
  draw_frame(*sd, index, d);
}

void draw_sprite_part_ext(Sprite s, double frame, int left, int top, int width, int height,
                          double x, double y, double xscale, double yscale, Colour blend,
                          double alpha) {
  const SpriteData* sd = nullptr;
  int index = 0;
  const Image* img = frame_image(s, frame, &sd, &index);
  if (!img) return;
  // A part reaching past the frame keeps its placement: only the texels that exist are drawn.
  const int l = std::max(left, 0), t = std::max(top, 0);
  const int r = std::min(left + width, img->width), b = std::min(top + height, img->height);
  if (r <= l || b <= t) return;
  gfx::ImageDraw d;
  d.image = img;
  d.sx = l;
  d.sy = t;
  d.sw = r - l;
  d.sh = b - t;
  d.place = placement(x, y, xscale, yscale, 0, left, top);
  d.tint = blend;
  d.alpha = alpha;
  draw_frame(*sd, index, d);
}

void draw_sprite_tiled_ext(Sprite s, double frame, double x, double y, double xscale, double yscale,
                           Colour blend, double alpha) {
  const SpriteData* sd = nullptr;
  int index = 0;
  const Image* img = frame_image(s, frame, &sd, &index);
  if (!img) return;
  gfx::ImageDraw d = whole(*img);
  d.place = placement(x, y, xscale, yscale, 0, sd->def.xorigin, sd->def.yorigin);
  d.tint = blend;
  d.alpha = alpha;
  d.tiled = true;
  draw_frame(*sd, index, d);
}

}  // namespace rt
