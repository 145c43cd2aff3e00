// Drawing a rectangle of an image through an affine transform: sprites, surfaces and glyphs.
//
// Sampling is nearest-neighbour at pixel centres: target pixel (px, py) shows the texel under
// the point (px + 0.5, py + 0.5) mapped back into the image. Axis-aligned transforms (any
// scale, mirrored or not) take a path that works out the source column of each target column
// once. Rotated and sheared ones solve, per target row, the run of pixels whose centres land in
// the source rectangle, then step the source position across it in fixed point. Either way a
// magnified image (a texel over several pixels of a row) is drawn as runs of one texel, each a
// constant fill, a draw whose texels all show one colour through its tint is drawn as fills,
// and a cover (a solid turned frame announced as drawn later, on top) lets the draws before it
// leave out the pixels it will replace. Every path gives the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "gfx/raster.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace rt::gfx {

namespace {

std::vector<int>& column_buffer() {
  static std::vector<int> cols;
  return cols;
}

std::vector<int>& near_buffer() {
  static std::vector<int> near;
  return near;
}

std::vector<Pixel>& row_buffer() {
  static std::vector<Pixel> row;
  return row;
}

// A magnified draw (at least this many target pixels to a texel along a row) is drawn as runs
// of one texel each; below it the per-pixel loops are cheaper than a run's set-up.
constexpr double kMinRunPx = 4;

struct ColumnRun {
  int at, n, col;  // target pixels [at, at + n) of the row all show source column col
};

std::vector<ColumnRun>& run_buffer() {
  static std::vector<ColumnRun> runs;
  return runs;
}

// Whether every texel of the draw shows the same colour through the tint, and which texel stands
// for them all: a frame of one colour, or a solid frame tinted black (opaque black through the
// tint). Such a draw is drawn as fills, and its texels are never read.
bool constant_source(const ImageDraw& d, const Pipe& p, Pixel& texel) {
  if (d.uniform) {
    texel = d.image->pixels[static_cast<size_t>(d.sy) * d.image->width + d.sx];
    return true;
  }
  texel = 0xFF000000u;
  return d.solid && p.tint && p.tr == 0 && p.tg == 0 && p.tb == 0;
}

// A solid frame drawn untinted and unshaded in the normal mode replaces every pixel it lands on:
// its texels can go straight onto the target.
bool copied_source(const ImageDraw& d, const Pipe& p) {
  return d.solid && !p.tint && p.shader == Shader::None && p.mode == BlendMode::Normal;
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
  // Magnified: a texel spans several target columns. Each row is then a few runs of one texel
  // each, blended as constant fills (the same bytes, without a gather and a tint per pixel).
  std::vector<ColumnRun>& runs = run_buffer();
  runs.clear();
  if (cols && std::fabs(t.a) >= kMinRunPx) {
    for (int i = 0; i < n; ++i) {
      if (!runs.empty() && runs.back().col == cols[i])
        ++runs.back().n;
      else
        runs.push_back({i, 1, cols[i]});
    }
  }
  const SpanFn span = span_function(pipe, false);
  // Scaled rows read their texels through the columns into one row of source pixels, kept for
  // the target rows after it that show the same source row (every row but one of each texel's
  // height when magnified), then blended as a straight row.
  std::vector<Pixel>& expanded = row_buffer();
  if (cols && expanded.size() < static_cast<size_t>(n)) expanded.resize(static_cast<size_t>(n));
  int expanded_row = -1;
  // Unscaled rows step one texel row per target row; no division per row then.
  const int row_step = d.tiled ? 0 : t.d == 1 ? 1 : t.d == -1 ? -1 : 0;
  const int v0 = source_row(py0);
  Pixel texel = 0;
  const bool constant = constant_source(d, pipe, texel);
  const Pixel shaded = shaded_pixel(texel, pipe);
  const Pipe fill = blend_only(pipe);
  const bool copied = copied_source(d, pipe);
  // Multiply darkens by a clear texel's colour too; every other mode leaves it out.
  const bool visible = contiguous && d.runs &&
                       d.runs->first.size() == static_cast<size_t>(img.height) + 1 &&
                       pipe.mode != BlendMode::Multiply;
  for (int py = py0; py < py1; ++py) {
    Pixel* out = dst.pixels.data() + static_cast<size_t>(py) * dst.width + px0;
    if (constant) {
      fill_span(out, shaded, n, fill);
      continue;
    }
    const int v =
        row_step ? std::clamp(v0 + row_step * (py - py0), d.sy, d.sy + d.sh - 1) : source_row(py);
    const Pixel* src = img.pixels.data() + static_cast<size_t>(v) * img.width;
    if (!runs.empty()) {
      for (const ColumnRun& r : runs) fill_span(out + r.at, src[r.col], r.n, pipe);
      continue;
    }
    if (cols) {
      if (v != expanded_row) {
        for (int i = 0; i < n; ++i) expanded[static_cast<size_t>(i)] = src[cols[i]];
        expanded_row = v;
      }
      if (copied)
        std::copy(expanded.data(), expanded.data() + n, out);
      else
        span(out, expanded.data(), nullptr, n, pipe);
      continue;
    }
    if (copied) {
      std::copy(src + u0, src + u0 + n, out);
    } else if (visible) {
      // Only the runs that are not clear: a clear texel changes nothing in these modes.
      const auto* r = d.runs->runs.data();
      for (std::uint32_t k = d.runs->first[static_cast<size_t>(v)],
                         end = d.runs->first[static_cast<size_t>(v) + 1];
           k < end; ++k) {
        const int x0 = std::max<int>(r[k].first, u0), x1 = std::min<int>(r[k].second, u0 + n);
        if (x0 < x1) span(out + (x0 - u0), src + x0, nullptr, x1 - x0, pipe);
      }
    } else {
      span(out, src + u0, nullptr, n, pipe);
    }
  }
}

// Fixed point with 32 fractional bits: a whole row of 320 steps drifts by under 1e-7 texel, and
// texel coordinates up to 2^30 fit.
constexpr double kFixedOne = 4294967296.0;
constexpr double kFixedLimit = 1073741824.0;
// Within this many 2^-32 texels of a texel edge (2^-20 texel: more than a row of 8,192 steps can
// drift) a sample is taken again the direct way, so a centre that lands on an edge exactly (a
// right angle at a scale of 3) picks the texel the direct mapping picks.
constexpr std::int64_t kEdgeGuard = std::int64_t{1} << 12;
inline bool near_edge(std::int64_t fu, std::int64_t fv) {
  // One test for both: the smaller of the two guarded fractions.
  return std::min(static_cast<std::uint32_t>(fu + kEdgeGuard),
                  static_cast<std::uint32_t>(fv + kEdgeGuard)) <
         static_cast<std::uint32_t>(2 * kEdgeGuard);
}

// From f (a fixed-point coordinate clear of its texel's edge guard), stepping by s: how many
// pixels, f's own included, stay in f's texel and clear of the guard.
inline std::int64_t plain_steps(std::int64_t f, std::int64_t s) {
  const std::int64_t cell = (f >> 32) * (std::int64_t{1} << 32);
  if (s > 0) return (cell + (std::int64_t{1} << 32) - kEdgeGuard - f + s - 1) / s;
  if (s < 0) return (f - cell - kEdgeGuard) / -s + 1;
  return INT64_MAX;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define RT_HAVE_WIDE_SAMPLER 1
// The steps of eight pixels along a row, k * su and k * sv for k = 0..7, as the 32-bit halves the
// sampler adds: worked out once a draw.
struct LaneSteps {
  alignas(32) std::int32_t ul[8], ul_flipped[8], uh[8], vl[8], vl_flipped[8], vh[8];
  LaneSteps(std::int64_t su, std::int64_t sv) {
    for (int k = 0; k < 8; ++k) {
      const std::int64_t u = k * su, v = k * sv;
      ul[k] = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
      ul_flipped[k] = static_cast<std::int32_t>(static_cast<std::uint32_t>(u) ^ 0x80000000u);
      uh[k] = static_cast<std::int32_t>(u >> 32);
      vl[k] = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
      vl_flipped[k] = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) ^ 0x80000000u);
      vh[k] = static_cast<std::int32_t>(v >> 32);
    }
  }
};

// The texels of a run, eight pixels at a time: pixel i reads the texel under
// (fu + i * su, fv + i * sv). Each coordinate is kept as its whole part and its
// fraction in 32-bit lanes, carried by hand, so the sums are the 64-bit ones exactly. Pixels
// within the edge guard are listed in `near` for the caller to take the direct way. The last few
// pixels go through the same lanes, those past the run reading the first texel and kept nowhere.
__attribute__((target("avx2"))) void sample_x8(const Pixel* pixels, std::int64_t fu,
                                              std::int64_t fv, std::int64_t su, std::int64_t sv,
                                              const LaneSteps& lanes, int stride, int n,
                                              Pixel* out, std::vector<int>& near) {
  const __m256i sign = _mm256_set1_epi32(INT32_MIN);
  // Lane k starts at fu + k * su: the low halves added (a carry where the sum wraps below the
  // step's own low half), then the high halves. Fractions are held offset by 2^31, so signed
  // compares order them as unsigned.
  auto start = [&](std::int64_t f, const std::int32_t* lo, const std::int32_t* lo_flipped,
                   const std::int32_t* hi, __m256i& f_lo,
                   __m256i& f_hi) __attribute__((target("avx2"))) {
    const __m256i sum = _mm256_add_epi32(
        _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(f))),
        _mm256_load_si256(reinterpret_cast<const __m256i*>(lo)));
    f_lo = _mm256_xor_si256(sum, sign);
    const __m256i carry =
        _mm256_cmpgt_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(lo_flipped)), f_lo);
    const __m256i whole = _mm256_add_epi32(
        _mm256_set1_epi32(static_cast<std::int32_t>(f >> 32)),
        _mm256_load_si256(reinterpret_cast<const __m256i*>(hi)));
    f_hi = _mm256_sub_epi32(whole, carry);
  };
  __m256i u_lo, u_hi, v_lo, v_hi;
  start(fu, lanes.ul, lanes.ul_flipped, lanes.uh, u_lo, u_hi);
  start(fv, lanes.vl, lanes.vl_flipped, lanes.vh, v_lo, v_hi);
  const std::int64_t su8 = 8 * su, sv8 = 8 * sv;
  const __m256i su_lo = _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(su8)));
  const __m256i su_hi = _mm256_set1_epi32(static_cast<std::int32_t>(su8 >> 32));
  const __m256i sv_lo = _mm256_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint32_t>(sv8)));
  const __m256i sv_hi = _mm256_set1_epi32(static_cast<std::int32_t>(sv8 >> 32));
  const __m256i guard = _mm256_set1_epi32(static_cast<std::int32_t>(kEdgeGuard));
  const __m256i guard_top =
      _mm256_set1_epi32(INT32_MIN + static_cast<std::int32_t>(2 * kEdgeGuard));
  const __m256i stride8 = _mm256_set1_epi32(stride);
  auto near_mask = [&] __attribute__((target("avx2"))) {
    // Near an edge: the fraction plus the guard, wrapped, falls below twice the guard.
    const __m256i near_u = _mm256_cmpgt_epi32(guard_top, _mm256_add_epi32(u_lo, guard));
    const __m256i near_v = _mm256_cmpgt_epi32(guard_top, _mm256_add_epi32(v_lo, guard));
    return _mm256_or_si256(near_u, near_v);
  };
  auto note_near = [&](int mask, int at) {
    for (int k = 0; k < 8; ++k)
      if (mask & (1 << k)) near.push_back(at + k);
  };
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    // Loaded one by one: a vector gather is slower than eight plain loads on many processors.
    alignas(32) std::int32_t offs[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(offs),
                       _mm256_add_epi32(_mm256_mullo_epi32(v_hi, stride8), u_hi));
    for (int k = 0; k < 8; ++k) out[i + k] = pixels[offs[k]];
    if (const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(near_mask()))) [[unlikely]]
      note_near(mask, i);
    const __m256i u_next = _mm256_add_epi32(u_lo, su_lo);
    u_hi = _mm256_sub_epi32(_mm256_add_epi32(u_hi, su_hi), _mm256_cmpgt_epi32(u_lo, u_next));
    u_lo = u_next;
    const __m256i v_next = _mm256_add_epi32(v_lo, sv_lo);
    v_hi = _mm256_sub_epi32(_mm256_add_epi32(v_hi, sv_hi), _mm256_cmpgt_epi32(v_lo, v_next));
    v_lo = v_next;
  }
  if (i < n) {
    const int rest = n - i;
    const __m256i in_run =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    alignas(32) std::int32_t offs[8];
    _mm256_store_si256(
        reinterpret_cast<__m256i*>(offs),
        _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(v_hi, stride8), u_hi), in_run));
    const __m256i texels = _mm256_setr_epi32(
        static_cast<int>(pixels[offs[0]]), static_cast<int>(pixels[offs[1]]),
        static_cast<int>(pixels[offs[2]]), static_cast<int>(pixels[offs[3]]),
        static_cast<int>(pixels[offs[4]]), static_cast<int>(pixels[offs[5]]),
        static_cast<int>(pixels[offs[6]]), static_cast<int>(pixels[offs[7]]));
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), in_run, texels);
    if (const int mask =
            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(near_mask(), in_run))))
        [[unlikely]]
      note_near(mask, i);
  }
}
#endif

// The source coordinate under the centre of target pixel px on the row whose centres lie at cy,
// computed the one way every test of the span uses, so the span and the samples agree.
struct RowMap {
  Affine inv;
  double cy;
  double u(int px) const { return inv.a * (px + 0.5) + inv.c * cy + inv.tx; }
  double v(int px) const { return inv.b * (px + 0.5) + inv.d * cy + inv.ty; }
};

// Integer pixels [lo, hi) of [px0, px1) where lo_bound <= base + k * px < hi_bound, from real
// arithmetic (r is 1 / k): within a pixel of the exact span (almost always on it, so the caller,
// settling each end pixel by pixel in whichever direction it is off, mostly tests just the two
// pixels either side of it). Called twice a row, so no division and no library ceil.
inline __attribute__((always_inline)) void estimate_span(double base, double k, double r,
                                                        double lo_bound, double hi_bound,
                                                        int px0, int px1, int& lo, int& hi) {
  auto ceil_clipped = [&](double p) {
    const double c = std::clamp(p, px0 - 2.0, px1 + 2.0);
    const int i = static_cast<int>(c);
    return i < c ? i + 1 : i;
  };
  if (k == 0) {
    if (!(base >= lo_bound && base < hi_bound)) hi = lo;
    return;
  }
  double a = (lo_bound - base) * r, b = (hi_bound - base) * r;
  if (k < 0) std::swap(a, b);
  lo = std::max(lo, ceil_clipped(a));
  hi = std::min(hi, ceil_clipped(b));
  if (hi < lo) hi = lo;
}

// One target row through the per-pixel mapping, for coordinates too large for fixed point (a
// tiled image slid millions of texels away).
void sample_row_exact(const RowMap& m, const ImageDraw& d, int px0, int px1, Pixel* out) {
  const Image& img = *d.image;
  for (int px = px0; px < px1; ++px) {
    const int iu = d.sx + wrap(floor_int(m.u(px)) - d.sx, d.sw);
    const int iv = d.sy + wrap(floor_int(m.v(px)) - d.sy, d.sh);
    *out++ = img.pixels[static_cast<size_t>(iv) * img.width + iu];
  }
}

// Where a rotated or sheared rectangle lands on a target: its box of rows and columns, and per row
// the run of pixels whose centres map inside it. A draw finds its runs here, and so does a cover
// (below), so the two agree pixel for pixel.
struct RowSpans {
  Affine inv;
  double ra = 0, rb = 0;  // 1 / inv.a, 1 / inv.b (0 where those are 0)
  int sx = 0, sy = 0;
  double u_end = 0, v_end = 0;
  int px0 = 0, px1 = 0, py0 = 0, py1 = 0;

  // False when nothing lands (or the transform is singular). Tiled draws cover the whole target.
  bool place(const Image& dst, const Affine& t, const ImageDraw& d) {
    if (!invert(t, inv)) return false;
    ra = inv.a != 0 ? 1 / inv.a : 0;
    rb = inv.b != 0 ? 1 / inv.b : 0;
    sx = d.sx, sy = d.sy;
    u_end = d.sx + d.sw, v_end = d.sy + d.sh;
    px0 = 0, px1 = dst.width, py0 = 0, py1 = dst.height;
    if (!d.tiled) {
      double xs[4], ys[4];
      t.apply(d.sx, d.sy, xs[0], ys[0]);
      t.apply(d.sx + d.sw, d.sy, xs[1], ys[1]);
      t.apply(d.sx, d.sy + d.sh, xs[2], ys[2]);
      t.apply(d.sx + d.sw, d.sy + d.sh, xs[3], ys[3]);
      centre_range(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), dst.width, px0,
                   px1);
      centre_range(*std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), dst.height, py0,
                   py1);
    }
    return px0 < px1 && py0 < py1;
  }

  // The pixels of row py whose centres map inside the source rectangle: an unbroken run, as each
  // coordinate moves one way along the row. Solve the four edges, then settle the ends with the
  // same test a pixel-by-pixel walk would make.
  __attribute__((always_inline)) void row(int py, int& lo, int& hi) const {
    lo = hi = px0;
    if (py < py0 || py >= py1) return;
    const RowMap m{inv, py + 0.5};
    hi = px1;
    estimate_span(m.u(0), inv.a, ra, sx, u_end, px0, px1, lo, hi);
    estimate_span(m.v(0), inv.b, rb, sy, v_end, px0, px1, lo, hi);
    auto inside = [&](int px) {
      const double u = m.u(px), v = m.v(px);
      return (u >= sx) & (u < u_end) & (v >= sy) & (v < v_end);
    };
    while (lo > px0 && inside(lo - 1)) --lo;
    while (lo < hi && !inside(lo)) ++lo;
    while (hi < px1 && inside(hi)) ++hi;
    while (hi > lo && !inside(hi - 1)) --hi;
  }
};

// A turned rectangle placed on a target with the run of each row it reaches worked out, kept for
// the draws that land the same way: a cover, the frame drawn over it later, and other covers
// announcing that frame again.
struct PlacedRuns {
  // What the runs depend on, and nothing else.
  Affine t;
  int sx = 0, sy = 0, sw = 0, sh = 0, width = 0, height = 0;
  RowSpans spans;
  std::vector<std::pair<int, int>> rows;  // from spans.py0 on

  bool same_place(const Image& dst, const Affine& at, const ImageDraw& d) const {
    return at.a == t.a && at.b == t.b && at.c == t.c && at.d == t.d && at.tx == t.tx &&
           at.ty == t.ty && d.sx == sx && d.sy == sy && d.sw == sw && d.sh == sh &&
           dst.width == width && dst.height == height;
  }
  void row(int py, int& lo, int& hi) const {
    const auto i = static_cast<size_t>(py - spans.py0);
    if (py < spans.py0 || i >= rows.size()) {
      lo = hi = 0;
      return;
    }
    lo = rows[i].first, hi = rows[i].second;
  }
};
using Runs = std::shared_ptr<const PlacedRuns>;

// The runs worked out most recently, newest last.
constexpr size_t kKeptRuns = 16;
std::vector<Runs>& kept_runs() {
  static std::vector<Runs> kept;
  return kept;
}

Runs find_runs(const Image& dst, const Affine& t, const ImageDraw& d) {
  const std::vector<Runs>& kept = kept_runs();
  for (auto it = kept.rbegin(); it != kept.rend(); ++it)
    if ((*it)->same_place(dst, t, d)) return *it;
  return nullptr;
}

// The runs of an untiled rectangle, found or worked out and kept; null when nothing lands.
Runs place_runs(const Image& dst, const Affine& t, const ImageDraw& d) {
  if (Runs r = find_runs(dst, t, d)) return r;
  auto r = std::make_shared<PlacedRuns>();
  r->t = t;
  r->sx = d.sx, r->sy = d.sy, r->sw = d.sw, r->sh = d.sh;
  r->width = dst.width, r->height = dst.height;
  if (!r->spans.place(dst, t, d)) return nullptr;
  r->rows.resize(static_cast<size_t>(r->spans.py1 - r->spans.py0));
  for (int py = r->spans.py0; py < r->spans.py1; ++py) {
    auto& [lo, hi] = r->rows[static_cast<size_t>(py - r->spans.py0)];
    r->spans.row(py, lo, hi);
  }
  std::vector<Runs>& kept = kept_runs();
  kept.push_back(r);
  if (kept.size() > kKeptRuns) kept.erase(kept.begin());
  return r;
}

// Solid turned images still to be drawn this frame over what is drawn now (a ring over its own
// offset copies, and over the rings before it): until the covers end, turned draws onto their
// target leave out the pixels they will cover.
constexpr size_t kMaxCovers = 8;
struct Covers {
  const Image* target = nullptr;
  std::vector<Runs> list;
  long left_out = 0;  // pixels not drawn because of a cover, since the start (tests)
};

Covers& covers() {
  static Covers c;
  return c;
}

void draw_general(Image& dst, const Affine& t, const ImageDraw& d, const Pipe& pipe) {
  // Runs already worked out for this place (a cover's, for the frame drawn over it), else each
  // row's as it comes.
  const Runs kept = d.tiled ? nullptr : find_runs(dst, t, d);
  RowSpans own;
  if (!kept && !own.place(dst, t, d)) return;
  const RowSpans& spans = kept ? kept->spans : own;
  const Affine& inv = spans.inv;
  const Image& img = *d.image;
  const int px0 = spans.px0, px1 = spans.px1, py0 = spans.py0, py1 = spans.py1;
  Covers* cv = covers().target == &dst && !d.tiled && !covers().list.empty() ? &covers() : nullptr;
  std::vector<Pixel>& buf = row_buffer();
  if (buf.size() < static_cast<size_t>(px1 - px0)) buf.resize(static_cast<size_t>(px1 - px0));
  const SpanFn span = span_function(pipe, false);
  // Steps along a row: the source moves by (inv.a, inv.b) texels per target pixel.
  const auto su = static_cast<std::int64_t>(std::llround(inv.a * kFixedOne));
  const auto sv = static_cast<std::int64_t>(std::llround(inv.b * kFixedOne));
  const std::int64_t u_lo = static_cast<std::int64_t>(d.sx) << 32;
  const std::int64_t v_lo = static_cast<std::int64_t>(d.sy) << 32;
  const std::int64_t u_hi = static_cast<std::int64_t>(d.sx + d.sw) << 32;
  const std::int64_t v_hi = static_cast<std::int64_t>(d.sy + d.sh) << 32;
  const std::int64_t u_period = static_cast<std::int64_t>(d.sw) << 32;
  const std::int64_t v_period = static_cast<std::int64_t>(d.sh) << 32;
  const Pixel* pixels = img.pixels.data();
  const auto stride = static_cast<std::int64_t>(img.width);
  // Runs of one texel pay off once a texel covers a few pixels along the row.
  const bool magnified = std::fabs(inv.a) + std::fabs(inv.b) <= 1.0 / kMinRunPx;
  const bool wide = wide_vectors();
#if defined(RT_HAVE_WIDE_SAMPLER)
  const LaneSteps lane_steps(su, sv);
#endif
  Pixel texel = 0;
  const bool constant = constant_source(d, pipe, texel);
  const Pixel shaded = shaded_pixel(texel, pipe);
  const Pipe fill = blend_only(pipe);
  const bool copied = copied_source(d, pipe);
  // The runs of the covers that reach these rows, straight to hand.
  struct CoverRows {
    int py0, py1;
    const std::pair<int, int>* rows;
  };
  std::array<CoverRows, kMaxCovers> cover_rows;
  size_t covering = 0;
  if (cv)
    for (const Runs& c : cv->list) {
      const int c0 = c->spans.py0, c1 = c0 + static_cast<int>(c->rows.size());
      if (c0 < py1 && c1 > py0) cover_rows[covering++] = {c0, c1, c->rows.data()};
    }

  for (int py = py0; py < py1; ++py) {
    const RowMap m{inv, py + 0.5};
    Pixel* out = dst.pixels.data() + static_cast<size_t>(py) * dst.width;
    if (!d.tiled) {
      int lo, hi;
      if (kept)
        kept->row(py, lo, hi);
      else
        spans.row(py, lo, hi);
      const int n = hi - lo;
      if (n <= 0) continue;
      // The parts of the run to draw, in order along it: all of it, less what the covers will
      // draw over.
      std::array<std::pair<int, int>, kMaxCovers + 1> parts;
      size_t np = 0;
      if (covering == 0) {
        parts[np++] = {lo, hi};
      } else {
        std::array<std::pair<int, int>, kMaxCovers> over;
        size_t no = 0;
        for (size_t k = 0; k < covering; ++k) {
          const CoverRows& c = cover_rows[k];
          // A row the cover does not reach reads its first run, and counts as empty.
          const bool reaches = py >= c.py0 && py < c.py1;
          const auto [r0, r1] = c.rows[reaches ? py - c.py0 : 0];
          const int c0 = std::max(r0, lo), c1 = reaches ? std::min(r1, hi) : lo;
          if (c0 >= c1) continue;
          size_t at = no++;
          for (; at > 0 && over[at - 1].first > c0; --at) over[at] = over[at - 1];
          over[at] = {c0, c1};
        }
        int from = lo;
        for (size_t k = 0; k < no; ++k) {
          const auto [c0, c1] = over[k];
          if (c1 <= from) continue;
          if (c0 > from) parts[np++] = {from, c0};
          cv->left_out += c1 - std::max(c0, from);
          from = c1;
        }
        if (from < hi) parts[np++] = {from, hi};
        if (np == 0) continue;  // all of it covered
      }
      // Both ends are inside in real arithmetic; keep them inside in fixed point too, so the
      // run between them (which moves one way) never reads past the rectangle.
      std::int64_t fu = static_cast<std::int64_t>(m.u(lo) * kFixedOne);
      std::int64_t fv = static_cast<std::int64_t>(m.v(lo) * kFixedOne);
      auto settle = [&](std::int64_t& f, std::int64_t step, std::int64_t flo, std::int64_t fhi) {
        const std::int64_t last = f + step * (n - 1);
        if (last >= fhi) f -= last - fhi + 1;
        if (last < flo) f += flo - last;
        return f >= flo && f < fhi;
      };
      // A run narrower than the drift of its own steps (a hair of a texel) is held in by hand.
      bool held = false;
      if (!settle(fu, su, u_lo, u_hi) || !settle(fv, sv, v_lo, v_hi)) {
        held = true;
        fu = static_cast<std::int64_t>(m.u(lo) * kFixedOne);
        fv = static_cast<std::int64_t>(m.v(lo) * kFixedOne);
      }
      auto edge_texel = [&](int px) {
        const int iu = std::min(floor_int(m.u(px)), d.sx + d.sw - 1);
        const int iv = std::min(floor_int(m.v(px)), d.sy + d.sh - 1);
        return pixels[iv * stride + iu];
      };
      // Pixels [i0, i1) of the run, stepped from the run's own start, so a run drawn in two
      // parts (around a cover) reads the texels the whole run would.
      auto draw_part = [&](int i0, int i1) {
        if (i1 <= i0) return;
        const int k = i1 - i0;
        std::int64_t pu = fu + i0 * su, pv = fv + i0 * sv;
        Pixel* o = out + lo + i0;
        if (constant) {
          fill_span(o, shaded, k, fill);
          return;
        }
        // Copied texels are sampled onto the target itself; the rest through a row to blend.
        Pixel* row = copied ? o : buf.data();
        auto blend_row = [&] {
          if (!copied) span(o, row, nullptr, k, pipe);
        };
        if (held) {
          for (int i = 0; i < k; ++i, pu += su, pv += sv)
            row[i] = pixels[(std::clamp(pv, v_lo, v_hi - 1) >> 32) * stride +
                            (std::clamp(pu, u_lo, u_hi - 1) >> 32)];
          blend_row();
          return;
        }
        if (magnified) {
          // Runs of one texel, each blended as a constant fill; a pixel within the guard of an
          // edge is taken alone, the direct way, as below.
          for (int i = 0; i < k;) {
            if (near_edge(pu, pv)) {
              fill_span(o + i, edge_texel(lo + i0 + i), 1, pipe);
              pu += su, pv += sv, ++i;
              continue;
            }
            const auto r = static_cast<int>(std::min<std::int64_t>(
                {k - i, plain_steps(pu, su), plain_steps(pv, sv)}));
            fill_span(o + i, pixels[(pv >> 32) * stride + (pu >> 32)], r, pipe);
            pu += su * r, pv += sv * r, i += r;
          }
          return;
        }
#if defined(RT_HAVE_WIDE_SAMPLER)
        if (wide) {
          // Eight at a time, then the guarded pixels again the direct way.
          std::vector<int>& near = near_buffer();
          near.clear();
          sample_x8(pixels, pu, pv, su, sv, lane_steps, img.width, k, row, near);
          for (const int i : near) row[i] = edge_texel(lo + i0 + i);
          blend_row();
          return;
        }
#endif
        for (int i = 0; i < k; ++i) {
          if (near_edge(pu, pv)) [[unlikely]] {
            row[i] = edge_texel(lo + i0 + i);
          } else {
            row[i] = pixels[(pv >> 32) * stride + (pu >> 32)];
          }
          pu += su;
          pv += sv;
        }
        blend_row();
      };
      for (size_t k = 0; k < np; ++k) draw_part(parts[k].first - lo, parts[k].second - lo);
    } else {
      const int n = px1 - px0;
      if (constant) {
        fill_span(out + px0, shaded, n, fill);
        continue;
      }
      const double ua = m.u(px0) - d.sx, va = m.v(px0) - d.sy;
      const double ub = m.u(px1 - 1) - d.sx, vb = m.v(px1 - 1) - d.sy;
      if (!(std::fabs(ua) < kFixedLimit && std::fabs(va) < kFixedLimit &&
            std::fabs(ub) < kFixedLimit && std::fabs(vb) < kFixedLimit)) {
        sample_row_exact(m, d, px0, px1, buf.data());
      } else {
        // Positions within one period of the rectangle, stepped by less than a period, wrap
        // back with one subtraction.
        auto start = [](double f, std::int64_t period) {
          const auto x = static_cast<std::int64_t>(std::floor(f * kFixedOne)) % period;
          return x < 0 ? x + period : x;
        };
        std::int64_t fu = start(ua, u_period), fv = start(va, v_period);
        const std::int64_t wu = ((su % u_period) + u_period) % u_period;
        const std::int64_t wv = ((sv % v_period) + v_period) % v_period;
        const Pixel* base = pixels + static_cast<std::int64_t>(d.sy) * stride + d.sx;
        auto edge_texel = [&](int px) {
          const int iu = wrap(floor_int(m.u(px)) - d.sx, d.sw);
          const int iv = wrap(floor_int(m.v(px)) - d.sy, d.sh);
          return base[iv * stride + iu];
        };
        if (magnified) {
          // As in the untiled rows; a run never crosses a texel edge, so never a wrap either.
          auto wrapped = [](std::int64_t f, std::int64_t period) {
            const std::int64_t x = f % period;
            return x < 0 ? x + period : x;
          };
          Pixel* o = out + px0;
          for (int i = 0; i < n;) {
            if (near_edge(fu, fv)) {
              fill_span(o + i, edge_texel(px0 + i), 1, pipe);
              fu = wrapped(fu + wu, u_period), fv = wrapped(fv + wv, v_period), ++i;
              continue;
            }
            const auto k = static_cast<int>(std::min<std::int64_t>(
                {n - i, plain_steps(fu, su), plain_steps(fv, sv)}));
            fill_span(o + i, base[(fv >> 32) * stride + (fu >> 32)], k, pipe);
            fu = wrapped(fu + su * k, u_period), fv = wrapped(fv + sv * k, v_period), i += k;
          }
          continue;
        }
        Pixel* row = buf.data();
        for (int i = 0; i < n; ++i) {
          if (near_edge(fu, fv)) [[unlikely]] {
            row[i] = edge_texel(px0 + i);
          } else {
            row[i] = base[(fv >> 32) * stride + (fu >> 32)];
          }
          fu += wu;
          fu -= fu >= u_period ? u_period : 0;
          fv += wv;
          fv -= fv >= v_period ? v_period : 0;
        }
      }
      span(out + px0, buf.data(), nullptr, n, pipe);
    }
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
  if (pipe_changes_nothing(pipe)) return;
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
      o.solid = o.uniform = false;
      o.runs = nullptr;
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

void cover_begin(const ImageDraw& d) {
  cover_end();
  cover_add(d);
}

bool& covers_allowed() {
  static bool allowed = true;
  return allowed;
}

void set_covers_allowed(bool allowed) {
  covers_allowed() = allowed;
  if (!allowed) cover_end();
}

void cover_add(const ImageDraw& d) {
  if (!covers_allowed()) return;
  const Target* target = current_target();
  if (!target || !target->image || !d.image || d.tiled || d.sw <= 0 || d.sh <= 0) return;
  const Image& img = *d.image;
  if (d.sx < 0 || d.sy < 0 || d.sx + d.sw > img.width || d.sy + d.sh > img.height) return;
  // Only an opaque draw in the normal mode replaces every pixel it lands on; every shader but
  // the outline keeps the source's alpha.
  const DrawState& st = state();
  if (st.blend != BlendMode::Normal || st.shader == Shader::Outline || alpha_byte(d.alpha) != 255 ||
      !d.solid)
    return;
  const Affine t = snapped(compose(current_transform(), d.place));
  // Straight draws end their runs a hair short at times; only rotated covers are exact.
  if (!finite(t) || (t.b == 0 && t.c == 0)) return;
  Covers& c = covers();
  if (c.target != target->image) c.list.clear();
  if (c.list.size() >= kMaxCovers) return;  // the rest is drawn whole: the same picture
  Runs runs = place_runs(*target->image, t, d);
  if (!runs) return;
  c.list.push_back(std::move(runs));
  c.target = target->image;
}

void cover_end() {
  Covers& c = covers();
  c.target = nullptr;
  c.list.clear();
}

long cover_pixels_left_out() {
  return covers().left_out;
}

}  // namespace rt::gfx
