// Sprite draw calls: a frame of a sprite placed by origin, scale, rotation, tint and alpha.
#include <algorithm>
#include <cmath>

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

// The frame goes onto the target, and with --labels a placeholder's name is noted beside it.
void draw_frame(const SpriteData& sd, int index, const gfx::ImageDraw& d) {
  gfx::draw_image(d);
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

}  // namespace

void draw_sprite(Sprite s, double frame, double x, double y) {
  draw_sprite_ext(s, frame, x, y, 1, 1, 0, c_white, draw_get_alpha());
}

void draw_sprite_ext(Sprite s, double frame, double x, double y, double xscale, double yscale,
                     double angle, Colour blend, double alpha) {
  const SpriteData* sd = nullptr;
  int index = 0;
  const Image* img = frame_image(s, frame, &sd, &index);
  if (!img) return;
  gfx::ImageDraw d = whole(*img);
  d.place = placement(x, y, xscale, yscale, angle, sd->def.xorigin, sd->def.yorigin);
  d.tint = blend;
  d.alpha = alpha;
  draw_frame(*sd, index, d);
}

void draw_cover_begin(Sprite s, double frame, double x, double y, double xscale, double yscale,
                      double angle) {
  const SpriteData* sd = nullptr;
  const Image* img = frame_image(s, frame, &sd);
  if (!img) {
    gfx::cover_end();
    return;
  }
  gfx::ImageDraw d = whole(*img);
  d.place = placement(x, y, xscale, yscale, angle, sd->def.xorigin, sd->def.yorigin);
  gfx::cover_begin(d);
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
