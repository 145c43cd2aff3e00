// Primitives: rectangles, lines, circles, triangles, points and vertex lists.
//
// Coordinates name pixels the way sprites do: a point, a line end or a triangle corner at (x, y)
// sits on the centre of pixel (x, y), and rectangles include both corners, so
// draw_rectangle(0, 0, 9, 9) covers exactly 10 x 10 pixels.
#include <algorithm>
#include <cmath>
#include <limits>

#include "gfx/raster.h"
#include "runtime/log.h"

namespace rt::gfx {

namespace {

// Red sits in the lowest byte and alpha in the highest. Nothing is masked here, so a channel above
// 255 would spill into its neighbour; callers keep each one in 0..255.
inline Pixel pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

// Splits the colour into byte channels and turns alpha into 0..255 through alpha_byte, which maps
// NaN and negatives to 0.
Vertex make_vertex(double x, double y, Colour c, double alpha) {
  return Vertex{x,
                y,
                c & 255u,
                (c >> 8) & 255u,
                (c >> 16) & 255u,
                static_cast<std::uint32_t>(alpha_byte(alpha))};
}

// Where the edge p-q crosses the row centre yc; the same answer whichever way round the edge is
// given, so triangles sharing an edge meet without gaps or double-blended pixels.
inline bool edge_x(const Vertex& p, const Vertex& q, double yc, double& x) {
  const Vertex* a = &p;
  const Vertex* b = &q;
  // Both triangles on a shared edge order its ends alike, so they compute the same x to the last
  // bit.
  if (a->y > b->y || (a->y == b->y && a->x > b->x)) std::swap(a, b);
  // The range is half-open: a row centre exactly on a vertex belongs to the edge that starts there
  // and not to the one that ends there. Horizontal edges are refused, which also keeps the
  // division below from dividing by zero.
  if (a->y == b->y || yc < a->y || yc >= b->y) return false;
  x = a->x + (yc - a->y) * (b->x - a->x) / (b->y - a->y);
  return true;
}

// Row range [lo, hi) of pixel centres inside [ymin, ymax), clipped to the image.
void row_range(const Vertex* v, int n, int height, int& lo, int& hi) {
  double ymin = v[0].y, ymax = v[0].y;
  for (int i = 1; i < n; ++i) {
    ymin = std::min(ymin, v[i].y);
    ymax = std::max(ymax, v[i].y);
  }
  // The first row is the first whose centre is at or below ymin: a shape from y 0 to 10 gives
  // ceil(-0.5) = 0 and ceil(9.5) = 10, so rows 0 to 9. Clamping happens in double, before the
  // cast, so a huge coordinate can't overflow the int.
  lo = static_cast<int>(std::clamp(std::ceil(ymin - 0.5), 0.0, static_cast<double>(height)));
  hi = static_cast<int>(std::clamp(std::ceil(ymax - 0.5), 0.0, static_cast<double>(height)));
}

// Finds the pixels [x0, x1) of one row by taking the leftmost and rightmost edge crossings, which
// is enough only because the polygon is convex. Returns false when the row has nothing to draw,
// and x0 and x1 may then be unset.
bool span_at(const Vertex* v, int n, double yc, int width, int& x0, int& x1) {
  double xl = std::numeric_limits<double>::infinity(), xr = -xl;
  for (int i = 0; i < n; ++i) {
    double x;
    if (edge_x(v[i], v[(i + 1) % n], yc, x)) {
      xl = std::min(xl, x);
      xr = std::max(xr, x);
    }
  }
  // With no edge crossed xl is still infinity and xr minus infinity, so this test catches that
  // case as well as a span of no width.
  if (!(xl < xr)) return false;
  // A centre exactly on the left side is in and one on the right side is out: crossings at 2.5 and
  // 5.5 give pixels 2, 3 and 4, and a neighbour starting at 5.5 takes pixel 5.
  x0 = static_cast<int>(std::clamp(std::ceil(xl - 0.5), 0.0, static_cast<double>(width)));
  x1 = static_cast<int>(std::clamp(std::ceil(xr - 0.5), 0.0, static_cast<double>(width)));
  return x0 < x1;
}

// Must pass before row_range and span_at run, since a NaN survives their clamps and can't be cast
// to int.
bool finite(const Vertex* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y)) return false;
  return true;
}

// Takes its colour from the first vertex alone, so it is right only for polygons that same_colour
// accepts.
void fill_flat(Image& dst, const Vertex* v, int n, const Pipe& pipe) {
  const Pixel src = pack(v[0].r, v[0].g, v[0].b, v[0].a);
  int y0, y1;
  row_range(v, n, dst.height, y0, y1);
  for (int py = y0; py < y1; ++py) {
    int x0, x1;
    if (!span_at(v, n, py + 0.5, dst.width, x0, x1)) continue;
    fill_span(dst.pixels.data() + static_cast<size_t>(py) * dst.width + x0, src, x1 - x0, pipe);
  }
}

// Colours vary linearly over the triangle, as a GPU would interpolate them.
void fill_shaded_triangle(Image& dst, const Vertex& a, const Vertex& b, const Vertex& c,
                          const Pipe& pipe) {
  // Twice the signed area. Either winding works, because the gradients' numerators change sign
  // along with it; zero means the corners lie on one line and there is nothing to fill.
  const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (det == 0) return;
  // Plane of each channel: value = base + gx * (x - a.x) + gy * (y - a.y).
  struct Plane {
    double base, gx, gy;
  };
  // Solves for the slopes that meet all three corner values. With corners (0, 0), (10, 0), (0, 10)
  // and values 0, 100, 0, det is 100, gx is 10 and gy is 0, so the value at x = 2.5 is 25.
  auto plane = [&](double va, double vb, double vc) {
    const double db = vb - va, dc = vc - va;
    return Plane{va, (db * (c.y - a.y) - dc * (b.y - a.y)) / det,
                 (dc * (b.x - a.x) - db * (c.x - a.x)) / det};
  };
  const Plane pr = plane(a.r, b.r, c.r), pg = plane(a.g, b.g, c.g), pb = plane(a.b, b.b, c.b),
              pa = plane(a.a, b.a, c.a);
  auto at = [&](const Plane& p, double x, double y) {
    const double v = p.base + p.gx * (x - a.x) + p.gy * (y - a.y);
    // The added half rounds to nearest, and the clamp keeps rounding error at the edges from
    // leaving the byte range that pack relies on.
    return static_cast<std::uint32_t>(std::clamp(v + 0.5, 0.0, 255.0));
  };
  const Vertex tri[3] = {a, b, c};
  int y0, y1;
  row_range(tri, 3, dst.height, y0, y1);
  for (int py = y0; py < y1; ++py) {
    int x0, x1;
    const double yc = py + 0.5;
    if (!span_at(tri, 3, yc, dst.width, x0, x1)) continue;
    Pixel* row = dst.pixels.data() + static_cast<size_t>(py) * dst.width;
    for (int px = x0; px < x1; ++px) {
      const double xc = px + 0.5;
      const Pixel src = pack(at(pr, xc, yc), at(pg, xc, yc), at(pb, xc, yc), at(pa, xc, yc));
      row[px] = blend_pixel(row[px], src, pipe);
    }
  }
}

bool same_colour(const Vertex* v, int n) {
  for (int i = 1; i < n; ++i)
    if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
  return true;
}

// White at full alpha means no tint, since the vertices already carry colour and alpha. The
// current blend mode and shader still apply.
Pipe plain_pipe() {
  return make_pipe(c_white, 1);
}

// Null outside any drawing pass; the shapes test for it and then draw nothing.
Image* target_image() {
  const Target* t = current_target();
  return t ? t->image : nullptr;
}

// A polygon given in drawing coordinates.
void fill_drawn(const Vertex* v, int n) {
  Image* img = target_image();
  if (!img) return;
  const Affine m = current_transform();
  // Room for 8 vertices and no check on n: the callers here pass 3 or 4.
  Vertex px[8];
  for (int i = 0; i < n; ++i) {
    // Copies the colours; the transform then overwrites the position.
    px[i] = v[i];
    m.apply(v[i].x, v[i].y, px[i].x, px[i].y);
  }
  fill_convex(*img, px, n, plain_pipe());
}

// Pixels [x1, x2] x [y1, y2] inclusive, as drawing coordinates (so a zoomed view zooms them).
void fill_rect_inclusive(double x1, double y1, double x2, double y2, Colour c1, Colour c2,
                         Colour c3, Colour c4, double alpha) {
  // The far edges move out by one because pixel x2 reaches as far as x2 + 1. The colours run
  // clockwise from the top left: c1, c2, c3, c4.
  const Vertex v[4] = {make_vertex(x1, y1, c1, alpha), make_vertex(x2 + 1, y1, c2, alpha),
                       make_vertex(x2 + 1, y2 + 1, c3, alpha), make_vertex(x1, y2 + 1, c4, alpha)};
  Image* img = target_image();
  if (!img) return;
  const Affine m = current_transform();
  // The common case, a flat rectangle with no rotation, straight into spans.
  if (m.b == 0 && m.c == 0 && same_colour(v, 4)) {
    double ax, ay, bx, by;
    m.apply(x1, y1, ax, ay);
    m.apply(x2 + 1, y2 + 1, bx, by);
    // Sorts the ends first, since a transform with a negative scale swaps them, then rounds as
    // row_range does, so this path covers the same pixels as the polygon path.
    auto range = [](double e0, double e1, int limit, int& lo, int& hi) {
      const double mn = std::min(e0, e1), mx = std::max(e0, e1);
      lo = static_cast<int>(std::clamp(std::ceil(mn - 0.5), 0.0, static_cast<double>(limit)));
      hi = static_cast<int>(std::clamp(std::ceil(mx - 0.5), 0.0, static_cast<double>(limit)));
    };
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
      return;
    int px0, px1, py0, py1;
    range(ax, bx, img->width, px0, px1);
    range(ay, by, img->height, py0, py1);
    const Pixel src = pack(v[0].r, v[0].g, v[0].b, v[0].a);
    const Pipe pipe = plain_pipe();
    for (int py = py0; py < py1; ++py)
      fill_span(img->pixels.data() + static_cast<size_t>(py) * img->width + px0, src, px1 - px0,
                pipe);
    return;
  }
  fill_drawn(v, 4);
}

// Blends each channel on its own and rounds to nearest: from 0 to 255 at t = 0.5 gives 127.5, so
// 128. t is not clamped, so callers keep it within 0 to 1.
Colour lerp_colour(Colour a, Colour b, double t) {
  auto mix = [t](int ca, int cb) { return static_cast<int>(std::lround(ca + (cb - ca) * t)); };
  return make_colour_rgb(mix(colour_get_red(a), colour_get_red(b)),
                         mix(colour_get_green(a), colour_get_green(b)),
                         mix(colour_get_blue(a), colour_get_blue(b)));
}

void rect_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2, Colour c3,
                 Colour c4, bool outline) {
  // Corners may come in any order; the colours stay with the corners they name.
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(c1, c2);
    std::swap(c4, c3);
  }
  if (y2 < y1) {
    std::swap(y1, y2);
    std::swap(c1, c4);
    std::swap(c2, c3);
  }
  const double a = draw_get_alpha();
  if (!outline) {
    fill_rect_inclusive(x1, y1, x2, y2, c1, c2, c3, c4, a);
    return;
  }
  const double w = x2 - x1, h = y2 - y1;
  // The gradient of the whole rectangle, sampled at the corners of each side's bar.
  auto at = [&](double x, double y) {
    // Divides by w + 1 because the filled area ends at x2 + 1: for x from 0 to 9, the right edge
    // at 10 gives fx = 1 and so exactly the right-hand colours. It also keeps a rectangle of zero
    // width from dividing by zero.
    const double fx = (x - x1) / (w + 1), fy = (y - y1) / (h + 1);
    return lerp_colour(lerp_colour(c1, c2, fx), lerp_colour(c4, c3, fx), fy);
  };
  auto bar = [&](double xa, double ya, double xb, double yb) {
    fill_rect_inclusive(xa, ya, xb, yb, at(xa, ya), at(xb + 1, ya), at(xb + 1, yb + 1),
                        at(xa, yb + 1), a);
  };
  bar(x1, y1, x2, y1);
  // The four bars must not overlap, or a translucent outline would blend some pixels twice. So a
  // rectangle one row high gets only the top bar, the sides leave out the rows of the top and
  // bottom bars, and one a single column wide gets only one side.
  if (h >= 1) bar(x1, y2, x2, y2);
  if (h >= 2) {
    bar(x1, y1 + 1, x1, y2 - 1);
    if (w >= 1) bar(x2, y1 + 1, x2, y2 - 1);
  }
}

// One pixel thick, one pixel per step of the longer axis, both ends included.
void thin_line(Image& img, double px1, double py1, double px2, double py2, Vertex c1, Vertex c2,
               const Pipe& pipe) {
  if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2))
    return;
  // A line reaching far outside the target is cut to a margin around it first (the walk below
  // visits every step, and its integers must not overflow).
  const double lo_x = -2, lo_y = -2, hi_x = img.width + 2.0, hi_y = img.height + 2.0;
  auto outside = [&](double x, double y) { return x < lo_x || y < lo_y || x > hi_x || y > hi_y; };
  if (outside(px1, py1) || outside(px2, py2)) {
    // The part of the line still kept, as fractions of its length; each clip call can only narrow
    // it.
    double t0 = 0, t1 = 1;
    const double dx = px2 - px1, dy = py2 - py1;
    auto clip = [&](double p, double q) {  // keeps the t where p * t <= q
      if (p == 0) return q >= 0;
      const double r = q / p;
      if (p < 0)
        t0 = std::max(t0, r);
      else
        t1 = std::min(t1, r);
      return t0 <= t1;
    };
    // One call for each side: left, right, top, bottom. For x from -10 to 10, the left one has p =
    // -20 and q = -8, so t0 becomes 0.4 and the line starts at x = -2. A false result means no
    // part lies within the margin.
    if (!clip(-dx, px1 - lo_x) || !clip(dx, hi_x - px1) || !clip(-dy, py1 - lo_y) ||
        !clip(dy, hi_y - py1))
      return;
    auto mix = [](std::uint32_t u, std::uint32_t v, double t) {
      return static_cast<std::uint32_t>(std::lround(u + (static_cast<double>(v) - u) * t));
    };
    // Both new end colours are mixed from the original pair, so copies are taken before c1 is
    // overwritten. This keeps the gradient where it would have been on the uncut line.
    const Vertex a = c1, b = c2;
    c1.r = mix(a.r, b.r, t0), c1.g = mix(a.g, b.g, t0), c1.b = mix(a.b, b.b, t0),
    c1.a = mix(a.a, b.a, t0);
    c2.r = mix(a.r, b.r, t1), c2.g = mix(a.g, b.g, t1), c2.b = mix(a.b, b.b, t1),
    c2.a = mix(a.a, b.a, t1);
    const double x1 = px1 + dx * t0, y1 = py1 + dy * t0, x2 = px1 + dx * t1, y2 = py1 + dy * t1;
    // Rounding in the step above can land a hair beyond the margin; the clamp pulls it back.
    px1 = std::clamp(x1, lo_x, hi_x), py1 = std::clamp(y1, lo_y, hi_y);
    px2 = std::clamp(x2, lo_x, hi_x), py2 = std::clamp(y2, lo_y, hi_y);
  }
  const long i1 = std::lround(std::floor(px1)), j1 = std::lround(std::floor(py1));
  const long i2 = std::lround(std::floor(px2)), j2 = std::lround(std::floor(py2));
  // Stepping along the longer axis moves at most one pixel on the other, so the line has no gaps.
  // When both ends share a pixel, steps is 0 and the loop draws that pixel once, in the first
  // colour.
  const long steps = std::max(std::labs(i2 - i1), std::labs(j2 - j1));
  for (long k = 0; k <= steps; ++k) {
    const double t = steps ? static_cast<double>(k) / steps : 0;
    // Each position is worked out from the start rather than added up, so no error builds and the
    // last step lands on the end. From (0, 0) to (4, 2) there are 4 steps and y goes 0, 1, 1, 2,
    // 2.
    const long x = i1 + (steps ? std::lround(static_cast<double>((i2 - i1) * k) / steps) : 0);
    const long y = j1 + (steps ? std::lround(static_cast<double>((j2 - j1) * k) / steps) : 0);
    // The clipping margin reaches two pixels beyond the image, and a line with both ends inside
    // the margin isn't clipped at all, so each pixel still needs this test.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
    auto mix = [t](std::uint32_t a, std::uint32_t b) {
      return static_cast<std::uint32_t>(std::lround(a + (static_cast<double>(b) - a) * t));
    };
    const Pixel src = pack(mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b), mix(c1.a, c2.a));
    Pixel& d = img.at(static_cast<int>(x), static_cast<int>(y));
    d = blend_pixel(d, src, pipe);
  }
}

// The colours and alphas of v1 and v2 go to the two ends; their positions are unused.
void line(double x1, double y1, double x2, double y2, double width, const Vertex& v1,
          const Vertex& v2) {
  Image* img = target_image();
  if (!img) return;
  const Affine m = current_transform();
  // Moves from pixel names to pixel centres, before the transform so that it scales with the view.
  x1 += 0.5, y1 += 0.5, x2 += 0.5, y2 += 0.5;
  // A one-pixel line stays one target pixel thick unless the view zooms (then it scales like
  // everything else drawn in the room).
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (width <= 1 && std::fabs(sx - 1) < 1e-6 && std::fabs(sy - 1) < 1e-6) {
    double ax, ay, bx, by;
    m.apply(x1, y1, ax, ay);
    m.apply(x2, y2, bx, by);
    thin_line(*img, ax, ay, bx, by, v1, v2, plain_pipe());
    return;
  }
  double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  if (len > 0) {
    dx /= len;
    dy /= len;
  } else {
    // A line of no length has no direction, so it is given a horizontal one. The half pixel added
    // at each end then still leaves something to draw.
    dx = 1;
    dy = 0;
  }
  const double hw = std::max(width, 1.0) / 2;
  // The line's direction turned a quarter turn and scaled to half the width, which leads from the
  // middle of the line to either side.
  const double nx = -dy * hw, ny = dx * hw;
  // Half a pixel past each end, so both end pixels are covered as a thin line covers them.
  const double ex = dx * 0.5, ey = dy * 0.5;
  // Copying the vertices gives each end its colour; only the positions are replaced, in order
  // around the quad. From (0, 0) to (9, 0) at width 3 it spans x 0 to 10 and y -1 to 2, so rows
  // -1, 0 and 1.
  Vertex q[4] = {v1, v1, v2, v2};
  q[0].x = x1 - ex + nx, q[0].y = y1 - ey + ny;
  q[1].x = x1 - ex - nx, q[1].y = y1 - ey - ny;
  q[2].x = x2 + ex - nx, q[2].y = y2 + ey - ny;
  q[3].x = x2 + ex + nx, q[3].y = y2 + ey + ny;
  fill_drawn(q, 4);
}

// Takes each target pixel in the circle's bounds back to drawing coordinates and tests its
// distance from the centre there, so a stretched or sheared view gives a proper ellipse without
// building a polygon.
void circle(double x, double y, double r, Colour centre, Colour edge, bool outline) {
  Image* img = target_image();
  // Written so that a NaN radius fails too. The upper bound keeps the squares and bounds within
  // reason.
  if (!img || !(r >= 0 && r < 1e7) || !std::isfinite(x) || !std::isfinite(y)) return;
  const Affine m = current_transform();
  Affine inv;
  // A transform that flattens the plane has no inverse, and the circle would have no area to fill.
  if (!invert(m, inv)) return;
  const double cx = x + 0.5, cy = y + 0.5;
  // The transformed square around the circle bounds it whatever the transform.
  double xs[4], ys[4];
  m.apply(cx - r - 1, cy - r - 1, xs[0], ys[0]);
  m.apply(cx + r + 1, cy - r - 1, xs[1], ys[1]);
  m.apply(cx - r - 1, cy + r + 1, xs[2], ys[2]);
  m.apply(cx + r + 1, cy + r + 1, xs[3], ys[3]);
  const int px0 = static_cast<int>(
      std::clamp(std::floor(*std::min_element(xs, xs + 4)), 0.0, double(img->width)));
  const int px1 = static_cast<int>(
      std::clamp(std::ceil(*std::max_element(xs, xs + 4)), 0.0, double(img->width)));
  const int py0 = static_cast<int>(
      std::clamp(std::floor(*std::min_element(ys, ys + 4)), 0.0, double(img->height)));
  const int py1 = static_cast<int>(
      std::clamp(std::ceil(*std::max_element(ys, ys + 4)), 0.0, double(img->height)));
  const Pipe pipe = plain_pipe();
  const std::uint32_t a = static_cast<std::uint32_t>(alpha_byte(draw_get_alpha()));
  const bool flat = centre == edge;
  const Pixel flat_px = make_pixel(centre, static_cast<int>(a));
  // Half a pixel of slack on the radius, so the rim has no lone pixels at the four tips.
  const double outer = r + 0.5, inner = r - 0.5;
  // Squared so the test in the loop needs no root. For r = 2 the limits are 6.25 and 2.25: a pixel
  // offset by (2, 1) has d2 = 5 and is on the rim, (1, 1) with 2 is drawn only when filled, and
  // (2, 2) with 8 is outside.
  const double r2 = outer * outer, inner2 = inner * inner;
  for (int py = py0; py < py1; ++py) {
    Pixel* row = img->pixels.data() + static_cast<size_t>(py) * img->width;
    for (int px = px0; px < px1; ++px) {
      double qx, qy;
      inv.apply(px + 0.5, py + 0.5, qx, qy);
      const double d2 = (qx - cx) * (qx - cx) + (qy - cy) * (qy - cy);
      // The outline is the filled disc's own rim, so both agree on which pixels are the circle.
      if (d2 > r2 || (outline && inner > 0 && d2 <= inner2)) continue;
      Pixel src = flat_px;
      // The root is taken only when the colours differ. The ratio is capped at 1 because the rim
      // reaches half a pixel beyond r, and a radius of 0 takes the edge colour.
      if (!flat)
        src = make_pixel(lerp_colour(centre, edge, r > 0 ? std::min(1.0, std::sqrt(d2) / r) : 1),
                         static_cast<int>(a));
      row[px] = blend_pixel(row[px], src, pipe);
    }
  }
}

// Holds the vertices between draw_primitive_begin and draw_primitive_end; open is true only
// between the two.
struct PrimitiveBuffer {
  bool open = false;
  PrimitiveKind kind = PrimitiveKind::PointList;
  std::vector<Vertex> v;  // drawing coordinates
};

// One buffer for the whole program, so primitives can't be nested. Clearing the vector keeps its
// memory for the next one.
PrimitiveBuffer& prim() {
  static PrimitiveBuffer p;
  return p;
}

// Draws a unit square from (x, y) to (x + 1, y + 1), which is one pixel in a plain view and grows
// with a zoomed one.
void point(const Vertex& v) {
  Vertex q[4] = {v, v, v, v};
  q[1].x += 1;
  q[2].x += 1;
  q[2].y += 1;
  q[3].y += 1;
  fill_drawn(q, 4);
}

// Takes copies, so the shift to pixel centres doesn't touch the caller's vertices. That matters
// for strips and fans, which pass the same vertex several times.
void triangle(Vertex a, Vertex b, Vertex c) {
  for (Vertex* v : {&a, &b, &c}) v->x += 0.5, v->y += 0.5;
  const Vertex t[3] = {a, b, c};
  fill_drawn(t, 3);
}

}  // namespace

void fill_convex(Image& dst, const Vertex* v, int n, const Pipe& base) {
  // Every polygon passes here, so the fill routines below can count on at least three finite
  // vertices and an image with pixels.
  if (n < 3 || dst.empty() || !finite(v, n)) return;
  if (same_colour(v, n)) {
    fill_flat(dst, v, n, base);
    return;
  }
  // Splits the polygon into a fan around the first vertex, so a four-coloured rectangle is shaded
  // as two triangles that meet on the diagonal from its first corner to its third. The shared
  // diagonal is blended once, thanks to the tie rule in edge_x.
  for (int i = 1; i + 1 < n; ++i) fill_shaded_triangle(dst, v[0], v[i], v[i + 1], base);
}

}  // namespace rt::gfx

namespace rt {

using gfx::make_vertex;

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  const Colour c = draw_get_colour();
  gfx::rect_colour(x1, y1, x2, y2, c, c, c, c, outline);
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2,
                           Colour c3, Colour c4, bool outline) {
  gfx::rect_colour(x1, y1, x2, y2, c1, c2, c3, c4, outline);
}

void draw_line(double x1, double y1, double x2, double y2) {
  draw_line_width_colour(x1, y1, x2, y2, 1, draw_get_colour(), draw_get_colour());
}

void draw_line_width(double x1, double y1, double x2, double y2, double width) {
  draw_line_width_colour(x1, y1, x2, y2, width, draw_get_colour(), draw_get_colour());
}

// The other line calls end up here. The two vertices carry only colour and alpha, so their
// position is left at 0, 0.
void draw_line_width_colour(double x1, double y1, double x2, double y2, double width, Colour c1,
                            Colour c2) {
  const double a = draw_get_alpha();
  gfx::line(x1, y1, x2, y2, width, make_vertex(0, 0, c1, a), make_vertex(0, 0, c2, a));
}

void draw_circle(double x, double y, double r, bool outline) {
  gfx::circle(x, y, r, draw_get_colour(), draw_get_colour(), outline);
}

void draw_circle_colour(double x, double y, double r, Colour centre, Colour edge, bool outline) {
  gfx::circle(x, y, r, centre, edge, outline);
}

// The outline is three separate lines, so it follows the rules for one-pixel lines, including how
// they thicken in a zoomed view.
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  if (outline) {
    draw_line(x1, y1, x2, y2);
    draw_line(x2, y2, x3, y3);
    draw_line(x3, y3, x1, y1);
    return;
  }
  const Colour c = draw_get_colour();
  const double a = draw_get_alpha();
  gfx::triangle(make_vertex(x1, y1, c, a), make_vertex(x2, y2, c, a), make_vertex(x3, y3, c, a));
}

void draw_point(double x, double y) {
  gfx::point(make_vertex(x, y, draw_get_colour(), draw_get_alpha()));
}

void draw_healthbar(double x1, double y1, double x2, double y2, double amount, Colour back,
                    Colour min_col, Colour max_col, bool show_back) {
  // An amount that is NaN or infinite counts as 0, and the rest are held to 0..100.
  const double pct = std::clamp(std::isfinite(amount) ? amount : 0.0, 0.0, 100.0);
  const double a = draw_get_alpha();
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (show_back) gfx::fill_rect_inclusive(x1, y1, x2, y2, back, back, back, back, a);
  // Needed because rectangles include both corners: at 0 the bar would still fill the column at
  // x1.
  if (pct <= 0) return;
  const Colour c = gfx::lerp_colour(min_col, max_col, pct / 100);
  // With x from 0 to 99 and an amount of 50, the right corner is 49.5 and the fill ends at 50.5,
  // which covers pixels 0 to 49 in a plain view. The colour is mixed by the same fraction.
  gfx::fill_rect_inclusive(x1, y1, x1 + (x2 - x1) * pct / 100, y2, c, c, c, c, a);
}

// Starting again before the previous primitive was ended logs once and drops its vertices undrawn.
void draw_primitive_begin(PrimitiveKind kind) {
  gfx::PrimitiveBuffer& p = gfx::prim();
  if (p.open) log_once("draw_primitive_begin: the previous primitive was never ended");
  p.open = true;
  p.kind = kind;
  p.v.clear();
}

void draw_vertex(double x, double y) {
  draw_vertex_colour(x, y, draw_get_colour(), draw_get_alpha());
}

// Colour and alpha are fixed here for each vertex, while the transform, target, blend mode and
// shader are those in force at draw_primitive_end.
void draw_vertex_colour(double x, double y, Colour c, double alpha) {
  gfx::PrimitiveBuffer& p = gfx::prim();
  if (!p.open) {
    log_once("draw_vertex: no primitive begun");
    return;
  }
  p.v.push_back(make_vertex(x, y, c, alpha));
}

void draw_primitive_end() {
  gfx::PrimitiveBuffer& p = gfx::prim();
  if (!p.open) {
    log_once("draw_primitive_end: no primitive begun");
    return;
  }
  p.open = false;
  const std::vector<gfx::Vertex>& v = p.v;
  const size_t n = v.size();
  auto seg = [](const gfx::Vertex& a, const gfx::Vertex& b) {
    gfx::line(a.x, a.y, b.x, b.y, 1, a, b);
  };
  switch (p.kind) {
    case PrimitiveKind::PointList:
      for (const gfx::Vertex& q : v) gfx::point(q);
      break;
    case PrimitiveKind::LineList:
      // Vertices left over at the end, here an odd one, are ignored. The bounds in this switch add
      // to i rather than subtract from n, because n is unsigned and would wrap on an empty list.
      for (size_t i = 0; i + 1 < n; i += 2) seg(v[i], v[i + 1]);
      break;
    case PrimitiveKind::LineStrip:
      for (size_t i = 0; i + 1 < n; ++i) seg(v[i], v[i + 1]);
      break;
    case PrimitiveKind::TriangleList:
      for (size_t i = 0; i + 2 < n; i += 3) gfx::triangle(v[i], v[i + 1], v[i + 2]);
      break;
    case PrimitiveKind::TriangleStrip:
      // Each vertex from the third on forms a triangle with the two before it, so 5 vertices give
      // 3 triangles. Their winding alternates, which doesn't matter because the fill accepts both.
      for (size_t i = 0; i + 2 < n; ++i) gfx::triangle(v[i], v[i + 1], v[i + 2]);
      break;
    case PrimitiveKind::TriangleFan:
      for (size_t i = 1; i + 1 < n; ++i) gfx::triangle(v[0], v[i], v[i + 1]);
      break;
  }
  p.v.clear();
}

}  // namespace rt
