// Vertex buffers and their textured triangles, with the depth and alpha tests they alone use.
//
// A triangle is mapped into target pixels once; texture coordinates, z and colour are affine in
// the pixel position over a triangle, so each is stepped along a row by one addition.
#include "runtime/vertex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gfx/raster.h"
#include "runtime/assets.h"
#include "runtime/log.h"

namespace rt {

namespace {

// The defaults stand for any attribute the caller never sets, so a vertex given only a position is
// drawn white, opaque and with texture coordinate 0, 0.
struct VertexData {
  double x = 0, y = 0, z = 0;
  double u = 0, v = 0;
  Colour colour = c_white;
  double alpha = 1;
};

// The attributes are kept in declared order because attribute_slot uses the front one to tell
// where a new vertex begins.
struct FormatData {
  bool alive = false;
  std::vector<VertexAttribute> attributes;
};

/// Six vertices of a triangle list that cover an axis-aligned rectangle (found at freezing).
struct RectGroup {
  // The other fields count only while this is true: as_rectangle may have filled some of them
  // before it rejected the group.
  bool rect = false;
  double left = 0, top = 0, right = 0, bottom = 0;
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// The index of a slot is its public handle. Deleting resets the slot in place and creating
// appends, so handles of other buffers stay right and a deleted handle keeps failing until
// vertex_reset empties the list.
struct BufferData {
  bool alive = false;
  bool frozen = false;
  bool filling = false;
  VertexFormat format;
  std::vector<VertexData> vertices;
  std::vector<RectGroup> rects;  // one per six vertices, once frozen
};

// All frames of one sprite side by side in a single image. The frame width and count are kept to
// notice when the sprite's shape no longer matches.
struct Page {
  Image image;
  int frame_width = 0;
  int frames = 0;
};

struct Tests {
  bool ztest = false, zwrite = true, alphatest = false;
  int alpharef = 0;
};

std::vector<FormatData>& formats() {
  static std::vector<FormatData> v;
  return v;
}
std::vector<BufferData>& buffers() {
  static std::vector<BufferData> v;
  return v;
}
std::vector<Page>& pages() {  // by sprite index
  static std::vector<Page> v;
  return v;
}
Tests& tests() {
  static Tests t;
  return t;
}

// Depth values for one target at a time, row by row like its pixels. The owner is compared by
// address only and is never read through.
struct DepthStore {
  const Image* owner = nullptr;
  int width = 0, height = 0;
  std::vector<float> z;
};
DepthStore& depth_store() {
  static DepthStore d;
  return d;
}

FormatData* format_of(VertexFormat f) {
  if (!f.valid() || static_cast<size_t>(f.index) >= formats().size()) return nullptr;
  FormatData& d = formats()[static_cast<size_t>(f.index)];
  return d.alive ? &d : nullptr;
}

// The pointer leads into a vector, so it must not be held across vertex_create_buffer, which may
// move the slots.
BufferData* buffer_of(VertexBuffer b) {
  if (!b.valid() || static_cast<size_t>(b.index) >= buffers().size()) return nullptr;
  BufferData& d = buffers()[static_cast<size_t>(b.index)];
  return d.alive ? &d : nullptr;
}

// The buffer being filled, or null (logged once) when it cannot take a vertex attribute now.
BufferData* writable(VertexBuffer b, const char* call) {
  BufferData* d = buffer_of(b);
  if (!d) {
    log_once(std::string(call) + ": no such vertex buffer");
    return nullptr;
  }
  if (d->frozen || !d->filling) {
    log_once(std::string(call) + ": vertex buffer " + std::to_string(b.index) +
             (d->frozen ? " is frozen" : " is not being filled"));
    return nullptr;
  }
  return d;
}

// The vertex an attribute belongs to: the format's first attribute opens a new vertex.
VertexData& attribute_slot(BufferData& d, VertexAttribute a) {
  // A format that was deleted or never valid falls back to the 3D position as the opening
  // attribute.
  const FormatData* f = format_of(d.format);
  const VertexAttribute first =
      f && !f->attributes.empty() ? f->attributes.front() : VertexAttribute::Position3D;
  // With a format of position, texcoord, colour, each position call appends a vertex and the next
  // two calls fill it in. The buffer is also checked for empty so that back() has a vertex to
  // return when another attribute comes first.
  if (d.vertices.empty() || a == first) d.vertices.emplace_back();
  return d.vertices.back();
}

// Null makes the draw functions use plain white texels, so geometry without a usable texture shows
// in its vertex colours.
const Page* page_of(Texture t) {
  if (!t.valid() || static_cast<size_t>(t.index) >= pages().size()) return nullptr;
  const Page& p = pages()[static_cast<size_t>(t.index)];
  return p.image.empty() ? nullptr : &p;
}

// Drawing to another target, or to one whose size changed, starts afresh at infinity, where any
// finite z passes. Depth is therefore not remembered when drawing switches between two targets.
float* depth_for(Image& target) {
  DepthStore& d = depth_store();
  if (d.owner != &target || d.width != target.width || d.height != target.height) {
    d.owner = &target;
    d.width = target.width;
    d.height = target.height;
    d.z.assign(static_cast<size_t>(target.width) * target.height,
               std::numeric_limits<float>::infinity());
  }
  return d.z.data();
}

// ceil for the pixel ranges of a draw, kept to int range (the library's ceil is a call here).
inline int ceil_int(double v) {
  // Written as a negated comparison so that NaN also ends here and never reaches the int
  // conversion, which is undefined for it.
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  // The conversion cuts toward zero, so only a positive fraction needs the extra one: 2.3 gives 2
  // and then 3, while -2.3 gives -2, already its ceiling.
  const int i = static_cast<int>(v);
  return i + (v > i ? 1 : 0);
}

// The texel under a coordinate in texel units, clamped to the page (also for NaN or far off).
inline int texel(double t, int n) {
  if (!(t >= 0)) return 0;
  if (t >= n) return n - 1;
  return static_cast<int>(t);
}

// One scratch row shared by all draws, which grows but never shrinks. It still holds the previous
// row's pixels, so a caller has to write all n entries before blending them.
Pixel* span_buffer(int n) {
  static std::vector<Pixel> buf;
  if (buf.size() < static_cast<size_t>(n)) buf.resize(static_cast<size_t>(n));
  return buf.data();
}

struct Corner {
  double x, y;  // target pixels
  double z, u, v;
  double r, g, b, a;  // 0..255
};

// Plane through three corners' values: value(px, py) = c0 + cx * px + cy * py.
struct Plane {
  double c0 = 0, cx = 0, cy = 0;
};
// Solves for the two gradients from the edges leaving p0; inv_area is one over the signed cross
// product of those edges. For corners (0,0), (10,0), (0,10) with values 0, 1, 0 it is 0.01, which
// gives cx = 1 * 10 * 0.01 = 0.1 and cy = 0.
Plane plane(const Corner& p0, const Corner& p1, const Corner& p2, double f0, double f1, double f2,
            double inv_area) {
  Plane pl;
  const double e1x = p1.x - p0.x, e1y = p1.y - p0.y, e2x = p2.x - p0.x, e2y = p2.y - p0.y;
  const double d1 = f1 - f0, d2 = f2 - f0;
  pl.cx = (d1 * e2y - d2 * e1y) * inv_area;
  pl.cy = (d2 * e1x - d1 * e2x) * inv_area;
  pl.c0 = f0 - pl.cx * p0.x - pl.cy * p0.y;
  return pl;
}

void draw_triangle(Image& dst, const Corner& a, const Corner& b, const Corner& c, const Page* page,
                   const gfx::Pipe& pipe) {
  // Twice the signed area. Both windings are drawn, since the sign carries through inv into every
  // plane and cancels there; slivers near zero and NaN corners are dropped before the division.
  const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (!(std::fabs(area) > 1e-12)) return;
  const double inv = 1.0 / area;
  const Plane pu = plane(a, b, c, a.u, b.u, c.u, inv), pv = plane(a, b, c, a.v, b.v, c.v, inv);
  const Plane pz = plane(a, b, c, a.z, b.z, c.z, inv);
  // One colour over the whole triangle is the common cheap case: it needs no colour planes, and if
  // it is also opaque white the per-pixel multiply is skipped through shaded.
  const bool flat = a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b &&
                    a.b == c.b && a.a == b.a && a.a == c.a;
  Plane pr, pg, pb, pa;
  if (!flat) {
    pr = plane(a, b, c, a.r, b.r, c.r, inv);
    pg = plane(a, b, c, a.g, b.g, c.g, inv);
    pb = plane(a, b, c, a.b, b.b, c.b, inv);
    pa = plane(a, b, c, a.a, b.a, c.a, inv);
  }
  // A row belongs to the triangle when its centre py + 0.5 lies from the top edge up to but not
  // including the bottom. With a top of 2.5 the first row is 2, and a shape ending at 2.5 stops
  // before row 2, so neighbours neither overlap nor leave a gap.
  const int y0 = std::max(0, ceil_int(std::min({a.y, b.y, c.y}) - 0.5));
  const int y1 = std::min(dst.height, ceil_int(std::max({a.y, b.y, c.y}) - 0.5));
  if (y0 >= y1) return;
  // Each edge once: the x where it crosses a row's centre line is its x at y 0 plus slope times y.
  struct Edge {
    double ylo, yhi, x_at_0, slope;
  };
  Edge edges[3];
  int edge_count = 0;
  const Corner* p[3] = {&a, &b, &c};
  for (int e = 0; e < 3; ++e) {
    const Corner& s0 = *p[e];
    const Corner& s1 = *p[(e + 1) % 3];
    // A level edge has no slope, and it is not needed: the other two edges already bound each row.
    if (s0.y == s1.y) continue;
    // Ordering the ends by y makes two triangles that share an edge compute the same x for it
    // whichever way each one runs along it, so no seam opens between them.
    const Corner& lo = s0.y < s1.y ? s0 : s1;
    const Corner& hi = s0.y < s1.y ? s1 : s0;
    const double slope = (hi.x - lo.x) / (hi.y - lo.y);
    edges[edge_count++] = {lo.y, hi.y, lo.x - lo.y * slope, slope};
  }
  const Tests& t = tests();
  float* depth = t.ztest ? depth_for(dst) : nullptr;
  const int tw = page ? page->image.width : 0, th = page ? page->image.height : 0;
  const bool shaded = !flat || a.r < 255 || a.g < 255 || a.b < 255 || a.a < 255;
  for (int py = y0; py < y1; ++py) {
    const double cy = py + 0.5;
    // Reversed limits, so that a row no edge crosses leaves xl above xr and is skipped.
    double xl = 1e18, xr = -1e18;
    for (int e = 0; e < edge_count; ++e) {
      const Edge& ed = edges[e];
      // Half open, so where a row centre passes exactly through the middle corner, the edge ending
      // there is left out and the one starting there counts.
      if (ed.ylo <= cy && ed.yhi > cy) {
        const double x = ed.x_at_0 + cy * ed.slope;
        xl = std::min(xl, x);
        xr = std::max(xr, x);
      }
    }
    if (xl > xr) continue;
    const int x0 = std::max(0, ceil_int(xl - 0.5));
    const int x1 = std::min(dst.width, ceil_int(xr - 0.5));
    if (x0 >= x1) continue;
    // Values are taken at the centre of the first pixel left after clipping, not at the triangle's
    // own edge, so a partly hidden triangle keeps its texture in place.
    const double cx0 = x0 + 0.5;
    double u = pu.c0 + pu.cx * cx0 + pu.cy * cy, v = pv.c0 + pv.cx * cx0 + pv.cy * cy;
    double z = pz.c0 + pz.cx * cx0 + pz.cy * cy;
    Pixel* row = dst.pixels.data() + static_cast<size_t>(py) * dst.width;
    float* zrow = depth ? depth + static_cast<size_t>(py) * dst.width : nullptr;
    const int n = x1 - x0;
    Pixel* out = span_buffer(n);
    // Texels in texel units, stepped along the row; a row of an axis-aligned triangle reads one
    // texel row only.
    const double du = pu.cx * tw, dv = pv.cx * th;
    double tu = u * tw, tv = v * th;
    const Pixel* texel_row = nullptr;
    // The page has to be tested too, because without one th is 0 and dv is 0 as well.
    if (page && dv == 0)
      texel_row = page->image.pixels.data() + static_cast<size_t>(texel(tv, th)) * tw;
    for (int i = 0; i < n; ++i, tu += du, tv += dv) {
      Pixel src = make_pixel(c_white, 255);
      if (texel_row) {
        src = texel_row[texel(tu, tw)];
      } else if (page) {
        const int tx = texel(tu, tw);
        const int ty = texel(tv, th);
        src = page->image.pixels[static_cast<size_t>(ty) * tw + tx];
      }
      if (shaded) {
        double r = a.r, g = a.g, bb = a.b, al = a.a;
        if (!flat) {
          // Colour is worked out from the plane at each pixel instead of being stepped, so no
          // rounding error builds up along the row.
          const double ccx = x0 + i + 0.5;
          r = pr.c0 + pr.cx * ccx + pr.cy * cy;
          g = pg.c0 + pg.cx * ccx + pg.cy * cy;
          bb = pb.c0 + pb.cx * ccx + pb.cy * cy;
          al = pa.c0 + pa.cx * ccx + pa.cy * cy;
        }
        auto mul = [](std::uint32_t ch, double k) {
          // Scales a channel by k / 255 and rounds: 200 with k = 128 gives 100.39 + 0.5, cut to
          // 100. The clamp keeps the result within eight bits, so it cannot spill into the next
          // channel when shifted.
          return static_cast<std::uint32_t>(std::clamp(ch * k / 255.0 + 0.5, 0.0, 255.0));
        };
        src = (mul(src & 255u, r)) | (mul((src >> 8) & 255u, g) << 8) |
              (mul((src >> 16) & 255u, bb) << 16) | (mul(src >> 24, al) << 24);
      }
      // The test sees alpha after the vertex alpha was multiplied in. Equal to the reference
      // fails, so a reference of 0 drops just the fully transparent pixels.
      bool keep = !(t.alphatest && static_cast<int>(src >> 24) <= t.alpharef);
      if (keep && zrow) {
        const float zz = static_cast<float>(z + pz.cx * i);
        // Equal depth passes, so of two things at the same z the later one is drawn over the
        // earlier; a NaN depth fails. Pixels already dropped by the alpha test never get here and
        // so leave no depth behind.
        if (!(zz <= zrow[x0 + i])) keep = false;
        else if (t.zwrite) zrow[x0 + i] = zz;
      }
      // A pixel that fails a test blends as fully transparent: it leaves the target alone.
      out[i] = keep ? src : src & 0x00FFFFFFu;
    }
    if (pipe.mode == BlendMode::Multiply) {
      // Multiply changes the target even through a transparent source; skip those one by one.
      for (int i = 0; i < n; ++i)
        if (out[i] >> 24) row[x0 + i] = gfx::blend_pixel(row[x0 + i], out[i], pipe);
    } else {
      gfx::blend_span(row + x0, out, nullptr, n, pipe);
    }
  }
}

// Two triangles that cover an axis-aligned rectangle with texture coordinates along its axes (a
// sprite frame drawn unturned, as the grass field's blades are) are drawn as that rectangle: one
// pass over its rows instead of two half-covered ones.
bool as_rectangle(const Corner* v, double& left, double& top, double& right, double& bottom,
                  double& u0, double& v0, double& u1, double& v1) {
  // The bounds are copies of the corners' own values, which is why the exact comparisons below are
  // sound and need no tolerance.
  left = std::min({v[0].x, v[1].x, v[2].x, v[3].x, v[4].x, v[5].x});
  right = std::max({v[0].x, v[1].x, v[2].x, v[3].x, v[4].x, v[5].x});
  top = std::min({v[0].y, v[1].y, v[2].y, v[3].y, v[4].y, v[5].y});
  bottom = std::max({v[0].y, v[1].y, v[2].y, v[3].y, v[4].y, v[5].y});
  if (!(right > left) || !(bottom > top)) return false;
  int corners[2] = {0, 0};  // bit k: corner k (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right)
  for (int i = 0; i < 6; ++i) {
    const bool l = v[i].x == left, r = v[i].x == right, t = v[i].y == top, b = v[i].y == bottom;
    if (!(l || r) || !(t || b)) return false;
    // The right side adds 1 and the bottom adds 2 to the bit number, so a bottom-right corner sets
    // bit 3, value 8.
    corners[i / 3] |= 1 << ((r ? 1 : 0) + (b ? 2 : 0));
    // draw_rectangle takes z and colour from a single corner, so all six must agree.
    if (v[i].z != v[0].z || v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b ||
        v[i].a != v[0].a)
      return false;
  }
  // Each triangle holds three corners and misses the one opposite the other's missing corner.
  const int miss0 = 15 & ~corners[0], miss1 = 15 & ~corners[1];
  // Top-left, top-right, bottom-left set 1 + 2 + 4 = 7 and miss 8; top-right, bottom-right,
  // bottom-left set 14 and miss 1, which is accepted. A triangle that repeats a corner misses two
  // bits and matches none of the pairs.
  if ((miss0 != 1 || miss1 != 8) && (miss0 != 8 || miss1 != 1) && (miss0 != 2 || miss1 != 4) &&
      (miss0 != 4 || miss1 != 2))
    return false;
  // u may depend only on the left or right side and v only on the top or bottom. The first vertex
  // on a side sets its value and later ones must equal it; the corner check above ensures that
  // every side is met.
  bool have_u0 = false, have_u1 = false, have_v0 = false, have_v1 = false;
  for (int i = 0; i < 6; ++i) {
    auto same = [](bool& have, double& slot, double value) {
      if (!have) {
        have = true;
        slot = value;
        return true;
      }
      return slot == value;
    };
    if (!same(v[i].x == left ? have_u0 : have_u1, v[i].x == left ? u0 : u1, v[i].u)) return false;
    if (!same(v[i].y == top ? have_v0 : have_v1, v[i].y == top ? v0 : v1, v[i].v)) return false;
  }
  return true;
}

// Uses the same pixel-centre rule, tests and rounding as draw_triangle, so a rectangle meets
// neighbouring triangles without a seam. Only z and colour are read from c0.
void draw_rectangle(Image& dst, const Corner& c0, double left, double top, double right,
                    double bottom, double u0, double v0, double u1, double v1, const Page* page,
                    const gfx::Pipe& pipe) {
  const int x0 = std::max(0, ceil_int(left - 0.5)), x1 = std::min(dst.width, ceil_int(right - 0.5));
  const int y0 = std::max(0, ceil_int(top - 0.5)), y1 = std::min(dst.height, ceil_int(bottom - 0.5));
  if (x0 >= x1 || y0 >= y1) return;
  const Tests& t = tests();
  float* depth = t.ztest ? depth_for(dst) : nullptr;
  const float z = static_cast<float>(c0.z);
  const int tw = page ? page->image.width : 0, th = page ? page->image.height : 0;
  const bool shaded = c0.r < 255 || c0.g < 255 || c0.b < 255 || c0.a < 255;
  // Getting past the return above means right > left and bottom > top, so neither division is by
  // zero. A mirrored rectangle has u1 below u0 and simply steps backwards.
  const double du = (u1 - u0) * tw / (right - left), dv = (v1 - v0) * th / (bottom - top);
  // Includes the part cut off at the left: 16 texels over -3 to 13 give du = 1 and a start of 0.5
  // + 3 = 3.5, so the first visible pixel shows texel 3.
  const double tu0 = u0 * tw + (x0 + 0.5 - left) * du;
  const int n = x1 - x0;
  Pixel* out = span_buffer(n);
  for (int py = y0; py < y1; ++py) {
    const int ty = page ? texel(v0 * th + (py + 0.5 - top) * dv, th) : 0;
    const Pixel* texels = page ? page->image.pixels.data() + static_cast<size_t>(ty) * tw : nullptr;
    double tu = tu0;
    // This pointer already includes x0, unlike the one in draw_triangle, so it is indexed by i
    // alone.
    float* zrow = depth ? depth + static_cast<size_t>(py) * dst.width + x0 : nullptr;
    for (int i = 0; i < n; ++i, tu += du) {
      Pixel src = texels ? texels[texel(tu, tw)] : make_pixel(c_white, 255);
      if (shaded) {
        auto mul = [](std::uint32_t ch, double k) {
          return static_cast<std::uint32_t>(std::clamp(ch * k / 255.0 + 0.5, 0.0, 255.0));
        };
        src = mul(src & 255u, c0.r) | (mul((src >> 8) & 255u, c0.g) << 8) |
              (mul((src >> 16) & 255u, c0.b) << 16) | (mul(src >> 24, c0.a) << 24);
      }
      bool keep = !(t.alphatest && static_cast<int>(src >> 24) <= t.alpharef);
      if (keep && zrow) {
        if (!(z <= zrow[i])) keep = false;
        else if (t.zwrite) zrow[i] = z;
      }
      out[i] = keep ? src : src & 0x00FFFFFFu;
    }
    Pixel* row = dst.pixels.data() + static_cast<size_t>(py) * dst.width + x0;
    if (pipe.mode == BlendMode::Multiply) {
      // Transparent pixels are skipped for Multiply here for the same reason as in draw_triangle.
      for (int i = 0; i < n; ++i)
        if (out[i] >> 24) row[i] = gfx::blend_pixel(row[i], out[i], pipe);
    } else {
      gfx::blend_span(row, out, nullptr, n, pipe);
    }
  }
}

}  // namespace

namespace gfx {
// Forgetting the owner is enough to clear: the next depth-tested draw finds a mismatch in
// depth_for and refills the store with infinity.
void depth_reset() { depth_store().owner = nullptr; }
// Numbering starts again from 0 afterwards, so a handle kept from before can come to name a new
// buffer or format.
void vertex_reset() {
  formats().clear();
  buffers().clear();
  pages().clear();
  tests() = Tests{};
  depth_store() = DepthStore{};
}
}  // namespace gfx

VertexFormat vertex_format_create(std::initializer_list<VertexAttribute> attributes) {
  FormatData d;
  d.alive = true;
  // A repeated attribute is kept once, at its first place, since the order decides which one opens
  // a vertex.
  for (VertexAttribute a : attributes)
    if (std::find(d.attributes.begin(), d.attributes.end(), a) == d.attributes.end())
      d.attributes.push_back(a);
  formats().push_back(std::move(d));
  return VertexFormat{static_cast<std::int32_t>(formats().size() - 1)};
}

void vertex_format_delete(VertexFormat f) {
  if (FormatData* d = format_of(f)) *d = FormatData{};
}

bool vertex_format_exists(VertexFormat f) { return format_of(f) != nullptr; }

VertexBuffer vertex_create_buffer() {
  BufferData d;
  d.alive = true;
  buffers().push_back(std::move(d));
  return VertexBuffer{static_cast<std::int32_t>(buffers().size() - 1)};
}

void vertex_delete_buffer(VertexBuffer b) {
  if (BufferData* d = buffer_of(b)) *d = BufferData{};
}

bool vertex_buffer_exists(VertexBuffer b) { return buffer_of(b) != nullptr; }

// Starting again discards the earlier vertices, so a buffer can be refilled as often as needed
// until it is frozen.
void vertex_begin(VertexBuffer b, VertexFormat f) {
  BufferData* d = buffer_of(b);
  if (!d) return log_once("vertex_begin: no such vertex buffer");
  if (d->frozen) return log_once("vertex_begin: vertex buffer is frozen");
  d->format = f;
  d->vertices.clear();
  d->filling = true;
}

void vertex_position_3d(VertexBuffer b, double x, double y, double z) {
  if (BufferData* d = writable(b, "vertex_position_3d")) {
    VertexData& v = attribute_slot(*d, VertexAttribute::Position3D);
    v.x = x, v.y = y, v.z = z;
  }
}

void vertex_colour(VertexBuffer b, Colour c, double alpha) {
  if (BufferData* d = writable(b, "vertex_colour")) {
    VertexData& v = attribute_slot(*d, VertexAttribute::Colour);
    v.colour = c & 0xFFFFFFu, v.alpha = alpha;
  }
}

void vertex_texcoord(VertexBuffer b, double u, double v) {
  if (BufferData* d = writable(b, "vertex_texcoord")) {
    VertexData& vd = attribute_slot(*d, VertexAttribute::TexCoord);
    vd.u = u, vd.v = v;
  }
}

void vertex_end(VertexBuffer b) {
  if (BufferData* d = buffer_of(b)) d->filling = false;
}

// Nothing but deletion undoes freezing; vertex_begin refuses the buffer from then on, which keeps
// the rectangles found here in step with the vertices.
void vertex_freeze(VertexBuffer b) {
  BufferData* d = buffer_of(b);
  if (!d) return;
  d->filling = false;
  d->frozen = true;
  d->vertices.shrink_to_fit();
  // A frozen buffer is drawn many times: which groups are plain rectangles is found once.
  d->rects.assign(d->vertices.size() / 6, RectGroup{});
  // Groups are counted from vertex 0 in the buffer's own coordinates: 21 vertices give 3 groups,
  // and the last 3 vertices are left for vertex_submit to draw as a plain triangle.
  for (size_t g = 0; g < d->rects.size(); ++g) {
    Corner six[6];
    for (size_t k = 0; k < 6; ++k) {
      const VertexData& v = d->vertices[g * 6 + k];
      six[k] = Corner{v.x, v.y, v.z, v.u, v.v, double(colour_get_red(v.colour)),
                      double(colour_get_green(v.colour)), double(colour_get_blue(v.colour)),
                      std::clamp(v.alpha, 0.0, 1.0) * 255.0};
    }
    RectGroup& r = d->rects[g];
    r.rect = as_rectangle(six, r.left, r.top, r.right, r.bottom, r.u0, r.v0, r.u1, r.v1);
  }
}

bool vertex_is_frozen(VertexBuffer b) {
  const BufferData* d = buffer_of(b);
  return d && d->frozen;
}

int vertex_get_number(VertexBuffer b) {
  const BufferData* d = buffer_of(b);
  return d ? static_cast<int>(d->vertices.size()) : 0;
}

void vertex_submit(VertexBuffer b, PrimitiveKind kind, Texture tex) {
  const BufferData* d = buffer_of(b);
  if (!d) return log_once("vertex_submit: no such vertex buffer");
  if (kind != PrimitiveKind::TriangleList && kind != PrimitiveKind::TriangleStrip)
    return log_once("vertex_submit: only triangle lists and strips are drawn");
  const gfx::Target* target = gfx::current_target();
  if (!target || !target->image) return;
  Image& dst = *target->image;
  const gfx::Affine m = gfx::current_transform();
  const Page* page = page_of(tex);
  // White at full alpha is passed here because the vertex colours are multiplied in while each row
  // is built.
  const gfx::Pipe pipe = gfx::make_pipe(c_white, 1);
  auto corner = [&](const VertexData& v) {
    Corner c;
    m.apply(v.x, v.y, c.x, c.y);
    c.z = v.z, c.u = v.u, c.v = v.v;
    c.r = colour_get_red(v.colour), c.g = colour_get_green(v.colour),
    c.b = colour_get_blue(v.colour);
    c.a = std::clamp(v.alpha, 0.0, 1.0) * 255.0;
    return c;
  };
  const auto& vs = d->vertices;
  const double w = dst.width, h = dst.height;
  // Compares bounding boxes only, so a triangle that passes may still miss the target; the
  // clipping in draw_triangle deals with that.
  auto off_target = [&](const Corner& a, const Corner& bb, const Corner& c) {
    return std::max({a.x, bb.x, c.x}) < 0 || std::min({a.x, bb.x, c.x}) > w ||
           std::max({a.y, bb.y, c.y}) < 0 || std::min({a.y, bb.y, c.y}) > h;
  };
  // Through a transform without turn, the rectangles found at freezing stay rectangles.
  const bool upright = m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0;
  if (kind == PrimitiveKind::TriangleList && upright && d->frozen && !d->rects.empty()) {
    size_t i = 0;
    for (const RectGroup& g : d->rects) {
      if (g.rect) {
        double l = m.a * g.left + m.tx, r = m.a * g.right + m.tx;
        double t = m.d * g.top + m.ty, b = m.d * g.bottom + m.ty;
        double u0 = g.u0, u1 = g.u1, v0 = g.v0, v1 = g.v1;
        // A negative scale swaps the sides, and the texture coordinates go with them. With m.a =
        // -1 and m.tx = 100, a rectangle from 10 to 30 lands at 90 and 70, is reordered to 70 and
        // 90, and is drawn mirrored.
        if (l > r) std::swap(l, r), std::swap(u0, u1);
        if (t > b) std::swap(t, b), std::swap(v0, v1);
        if (r >= 0 && l <= w && b >= 0 && t <= h)
          draw_rectangle(dst, corner(vs[i]), l, t, r, b, u0, v0, u1, v1, page, pipe);
      } else {
        for (size_t k = i; k < i + 6; k += 3) {
          const Corner a = corner(vs[k]), bb = corner(vs[k + 1]), c = corner(vs[k + 2]);
          if (!off_target(a, bb, c)) draw_triangle(dst, a, bb, c, page, pipe);
        }
      }
      i += 6;
    }
    // i now stands just past the last whole group, so this draws the one triangle that may remain
    // and ignores one or two stray vertices.
    for (; i + 2 < vs.size(); i += 3) {
      const Corner a = corner(vs[i]), bb = corner(vs[i + 1]), c = corner(vs[i + 2]);
      if (!off_target(a, bb, c)) draw_triangle(dst, a, bb, c, page, pipe);
    }
  } else if (kind == PrimitiveKind::TriangleList) {
    for (size_t i = 0; i + 2 < vs.size(); i += 3) {
      // Without frozen groups the search runs on transformed corners for each draw, and a pair may
      // begin at any triangle, not just at multiples of six.
      if (i + 5 < vs.size()) {
        Corner six[6];
        for (int k = 0; k < 6; ++k) six[k] = corner(vs[i + static_cast<size_t>(k)]);
        double l, t, r, b, u0, v0, u1, v1;
        if (as_rectangle(six, l, t, r, b, u0, v0, u1, v1)) {
          if (r >= 0 && l <= w && b >= 0 && t <= h)
            draw_rectangle(dst, six[0], l, t, r, b, u0, v0, u1, v1, page, pipe);
          // Together with the loop's own step this moves past all six vertices.
          i += 3;
          continue;
        }
      }
      const Corner a = corner(vs[i]), bb = corner(vs[i + 1]), c = corner(vs[i + 2]);
      if (!off_target(a, bb, c)) draw_triangle(dst, a, bb, c, page, pipe);
    }
  } else {
    // Each vertex from the third on forms a triangle with the two before it, so 5 vertices give 3.
    // The winding alternates along a strip, which draw_triangle accepts.
    for (size_t i = 0; i + 2 < vs.size(); ++i) {
      const Corner a = corner(vs[i]), bb = corner(vs[i + 1]), c = corner(vs[i + 2]);
      if (!off_target(a, bb, c)) draw_triangle(dst, a, bb, c, page, pipe);
    }
  }
}

// The frame is ignored because one page holds them all; sprite_get_uvs picks the part to show. The
// page must be made here before vertex_submit can find it, and it is stored under the sprite's own
// index.
Texture sprite_get_texture(Sprite s, int /*frame*/) {
  const SpriteData* sd = sprite_data(s);
  if (!sd || sd->frames.empty()) return Texture{};
  auto& ps = pages();
  if (static_cast<size_t>(s.index) >= ps.size()) ps.resize(static_cast<size_t>(s.index) + 1);
  Page& p = ps[static_cast<size_t>(s.index)];
  const int fw = sd->def.width, n = static_cast<int>(sd->frames.size());
  // Made once; made again only when the sprite was replaced by one of another shape.
  if (p.image.empty() || p.frame_width != fw || p.frames != n || p.image.height != sd->def.height) {
    p.image = Image(fw * n, sd->def.height);
    for (int f = 0; f < n; ++f) {
      const Image& img = sd->frames[static_cast<size_t>(f)];
      // Copies only the area that the frame and its cell share, so a frame of another size neither
      // runs into its neighbour nor is read past its end.
      for (int y = 0; y < std::min(img.height, p.image.height); ++y)
        for (int x = 0; x < std::min(img.width, fw); ++x) p.image.at(f * fw + x, y) = img.at(x, y);
    }
    p.frame_width = fw;
    p.frames = n;
  }
  return Texture{s.index};
}

TextureUVs sprite_get_uvs(Sprite s, int frame) {
  const SpriteData* sd = sprite_data(s);
  if (!sd || sd->frames.empty()) return {};
  const int n = static_cast<int>(sd->frames.size());
  // Wraps in both directions: the remainder of a negative number is negative or zero, so with 4
  // frames, frame -1 becomes -1 + 4 = 3 and frame 5 becomes 1.
  const int f = ((frame % n) + n) % n;
  TextureUVs uv;
  // Fractions of the whole strip made by sprite_get_texture: frame 1 of 4 spans 0.25 to 0.5.
  uv.left = static_cast<double>(f) / n;
  uv.right = static_cast<double>(f + 1) / n;
  uv.top = 0;
  uv.bottom = 1;
  return uv;
}

// These switches are shared by all vertex buffers and read when a triangle or rectangle is drawn,
// so they must be set before vertex_submit. Depth is written only while the depth test is on,
// whatever the write switch says.
void gpu_set_ztestenable(bool on) { tests().ztest = on; }
bool gpu_get_ztestenable() { return tests().ztest; }
void gpu_set_zwriteenable(bool on) { tests().zwrite = on; }
bool gpu_get_zwriteenable() { return tests().zwrite; }
void gpu_set_alphatestenable(bool on) { tests().alphatest = on; }
bool gpu_get_alphatestenable() { return tests().alphatest; }
// Kept to the range of an alpha channel; at 255 the enabled test rejects every pixel.
void gpu_set_alphatestref(int ref) { tests().alpharef = std::clamp(ref, 0, 255); }
int gpu_get_alphatestref() { return tests().alpharef; }

}  // namespace rt
