// Drawing a rectangle of an image through an affine transform: sprites, surfaces and glyphs.
//
// Sampling is nearest-neighbour at pixel centres: target pixel (px, py) shows the texel under
// the point (px + 0.5, py + 0.5) mapped back into the image. Axis-aligned transforms (any
// scale, mirrored or not) take a path that works out the source column of each target column
// once; only rotation falls through to the per-pixel path.
#include <algorithm>
#include <cmath>

#include "gfx/raster.h"

namespace rt::gfx {

namespace {

std::vector<int>& column_buffer() {
  static std::vector<int> cols;
  return cols;
}

std::vector<Pixel>& row_buffer() {
  static std::vector<Pixel> row;
  return row;
}

// floor, kept inside int range (and NaN made harmless) so absurd positions clip, not overflow.
inline int floor_int(double v) {
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  return static_cast<int>(std::floor(v));
}

bool finite(const Affine& t) {
  return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
         std::isfinite(t.tx) && std::isfinite(t.ty);
}

inline int wrap(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

// Pixel range [lo, hi) whose centres fall in [e0, e1) (either order).
void centre_range(double e0, double e1, int limit, int& lo, int& hi) {
  const double mn = std::min(e0, e1), mx = std::max(e0, e1);
  const double l = std::ceil(mn - 0.5), h = std::ceil(mx - 0.5);
  lo = static_cast<int>(std::max(0.0, std::min(l, static_cast<double>(limit))));
  hi = static_cast<int>(std::max(0.0, std::min(h, static_cast<double>(limit))));
}

void draw_axis(Image& dst, const Affine& t, const ImageDraw& d, const Pipe& pipe) {
  const Image& img = *d.image;
  int px0, px1, py0, py1;
  if (d.tiled) {
    px0 = 0, px1 = dst.width, py0 = 0, py1 = dst.height;
  } else {
    centre_range(t.a * d.sx + t.tx, t.a * (d.sx + d.sw) + t.tx, dst.width, px0, px1);
    centre_range(t.d * d.sy + t.ty, t.d * (d.sy + d.sh) + t.ty, dst.height, py0, py1);
  }
  if (px0 >= px1 || py0 >= py1) return;
  int n = px1 - px0;

  auto source_col = [&](int px) {
    const int u = floor_int((px + 0.5 - t.tx) / t.a);
    if (d.tiled) return d.sx + wrap(u - d.sx, d.sw);
    return std::clamp(u, d.sx, d.sx + d.sw - 1);
  };
  auto source_row = [&](int py) {
    const int v = floor_int((py + 0.5 - t.ty) / t.d);
    if (d.tiled) return d.sy + wrap(v - d.sy, d.sh);
    return std::clamp(v, d.sy, d.sy + d.sh - 1);
  };

  // Unscaled and unmirrored: consecutive target pixels read consecutive texels.
  const bool contiguous = t.a == 1 && !d.tiled;
  const int* cols = nullptr;
  int u0 = 0;
  if (contiguous) {
    u0 = source_col(px0);
    n = std::min(n, d.sx + d.sw - u0);  // a rounding hair must never read past the rectangle
  } else {
    std::vector<int>& buf = column_buffer();
    if (buf.size() < static_cast<size_t>(n)) buf.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) buf[static_cast<size_t>(i)] = source_col(px0 + i);
    cols = buf.data();
  }
  if (n <= 0) return;
  const SpanFn span = span_function(pipe, cols != nullptr);
  // Unscaled rows step one texel row per target row; no division per row then.
  const int row_step = d.tiled ? 0 : t.d == 1 ? 1 : t.d == -1 ? -1 : 0;
  const int v0 = source_row(py0);
  for (int py = py0; py < py1; ++py) {
    const int v =
        row_step ? std::clamp(v0 + row_step * (py - py0), d.sy, d.sy + d.sh - 1) : source_row(py);
    const Pixel* src = img.pixels.data() + static_cast<size_t>(v) * img.width;
    Pixel* out = dst.pixels.data() + static_cast<size_t>(py) * dst.width + px0;
    span(out, contiguous ? src + u0 : src, cols, n, pipe);
  }
}

void draw_general(Image& dst, const Affine& t, const ImageDraw& d, const Pipe& pipe) {
  Affine inv;
  if (!invert(t, inv)) return;
  const Image& img = *d.image;
  int px0 = 0, px1 = dst.width, py0 = 0, py1 = dst.height;
  if (!d.tiled) {
    double xs[4], ys[4];
    t.apply(d.sx, d.sy, xs[0], ys[0]);
    t.apply(d.sx + d.sw, d.sy, xs[1], ys[1]);
    t.apply(d.sx, d.sy + d.sh, xs[2], ys[2]);
    t.apply(d.sx + d.sw, d.sy + d.sh, xs[3], ys[3]);
    centre_range(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), dst.width, px0, px1);
    centre_range(*std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), dst.height, py0,
                 py1);
  }
  if (px0 >= px1 || py0 >= py1) return;
  std::vector<Pixel>& buf = row_buffer();
  if (buf.size() < static_cast<size_t>(px1 - px0)) buf.resize(static_cast<size_t>(px1 - px0));
  const double u_end = d.sx + d.sw, v_end = d.sy + d.sh;
  for (int py = py0; py < py1; ++py) {
    Pixel* out = dst.pixels.data() + static_cast<size_t>(py) * dst.width;
    int run_start = -1, run_len = 0;
    auto flush = [&] {
      if (run_len > 0) blend_span(out + run_start, buf.data(), nullptr, run_len, pipe);
      run_start = -1;
      run_len = 0;
    };
    for (int px = px0; px < px1; ++px) {
      const double cx = px + 0.5, cy = py + 0.5;
      const double u = inv.a * cx + inv.c * cy + inv.tx;
      const double v = inv.b * cx + inv.d * cy + inv.ty;
      int iu, iv;
      if (d.tiled) {
        iu = d.sx + wrap(floor_int(u) - d.sx, d.sw);
        iv = d.sy + wrap(floor_int(v) - d.sy, d.sh);
      } else {
        if (!(u >= d.sx && u < u_end && v >= d.sy && v < v_end)) {
          flush();
          continue;
        }
        iu = std::min(floor_int(u), d.sx + d.sw - 1);
        iv = std::min(floor_int(v), d.sy + d.sh - 1);
      }
      if (run_start < 0) run_start = px;
      buf[static_cast<size_t>(run_len++)] = img.pixels[static_cast<size_t>(iv) * img.width + iu];
    }
    flush();
  }
}

// The source rectangle padded by one texel all round, with the outline colour on clear texels
// that touch a solid one (4-neighbourhood), so the outline also shows past the frame's edge.
Image outlined(const ImageDraw& d, Colour c) {
  const Image& img = *d.image;
  Image out(d.sw + 2, d.sh + 2);
  auto solid = [&](int x, int y) {  // x, y in padded coordinates
    if (x < 1 || y < 1 || x > d.sw || y > d.sh) return false;
    return pixel_alpha(img.at(d.sx + x - 1, d.sy + y - 1)) >= 128;
  };
  const Pixel ink = make_pixel(c, 255);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const bool inside = x >= 1 && y >= 1 && x <= d.sw && y <= d.sh;
      const Pixel p = inside ? img.at(d.sx + x - 1, d.sy + y - 1) : 0;
      if (solid(x, y))
        out.at(x, y) = p;
      else if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))
        out.at(x, y) = ink;
      else
        out.at(x, y) = p;
    }
  return out;
}

}  // namespace

void draw_image_to(Image& dst, const Affine& to_pixels, const ImageDraw& d, const Pipe& pipe) {
  if (!d.image || d.sw <= 0 || d.sh <= 0 || dst.empty()) return;
  if (d.sx < 0 || d.sy < 0 || d.sx + d.sw > d.image->width || d.sy + d.sh > d.image->height) return;
  // Drawing a surface onto itself reads what it writes; work from a copy.
  if (d.image == &dst) {
    const Image copy = *d.image;
    ImageDraw c = d;
    c.image = &copy;
    draw_image_to(dst, to_pixels, c, pipe);
    return;
  }
  const Affine t = snapped(compose(to_pixels, d.place));
  if (!finite(t)) return;
  if (t.b == 0 && t.c == 0) {
    if (t.a == 0 || t.d == 0) return;
    draw_axis(dst, t, d, pipe);
  } else {
    draw_general(dst, t, d, pipe);
  }
}

void draw_image(const ImageDraw& d) {
  const Target* target = current_target();
  if (!target || !target->image || !d.image) return;
  Pipe pipe = make_pipe(d.tint, d.alpha);
  if (pipe.shader == Shader::Outline) {
    pipe.shader = Shader::None;
    // Sprites and surfaces get the ring; a tiled background would only ring its tile edges.
    if (!d.tiled && d.sw > 0 && d.sh > 0) {
      const Image padded = outlined(d, state().uniforms[static_cast<int>(Shader::Outline)].colour);
      ImageDraw o = d;
      o.image = &padded;
      o.sx = 0;
      o.sy = 0;
      o.sw = padded.width;
      o.sh = padded.height;
      o.place = compose(d.place, translation(d.sx - 1, d.sy - 1));
      draw_image_to(*target->image, current_transform(), o, pipe);
      return;
    }
  }
  draw_image_to(*target->image, current_transform(), d, pipe);
}

}  // namespace rt::gfx
