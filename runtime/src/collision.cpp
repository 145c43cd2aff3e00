// Collision queries over instance masks.
//
// A mask is the sprite's collision box, placed at the instance's origin, scaled (a negative scale
// mirrors it) and turned with image_angle: an oriented box in room space. Boxes are half-open
// like pixel ranges: a 16-wide box at x = 0 covers [0, 16), so an instance at x = 16 touches it
// without colliding, and its bbox_right is 15.
#include "runtime/collision.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/object.h"

namespace rt {

namespace {

// Boxes that meet within this much are touching, not overlapping: positions reached by adding
// fractional speeds should not collide through rounding noise.
constexpr double kTouchEpsilon = 1e-9;

struct Box {
  bool solid = false;             // false: no mask (or a zero-size one), never collides
  bool aligned = true;            // edges parallel to the axes (angle a multiple of 90)
  double px[4] = {}, py[4] = {};  // corners in room space
  double minx = 0, miny = 0, maxx = 0, maxy = 0;
};

Sprite mask_sprite(const Instance& inst) {
  if (inst.mask_index && sprite_get_def(inst.mask_index)) return inst.mask_index;
  return inst.sprite_index;
}

// Boxes come from the definition alone; only precise masks need the pixels.
const SpriteDef* mask_of(const Instance& inst) {
  return sprite_get_def(mask_sprite(inst));
}

// cos and sin of an angle in degrees, exact at multiples of 90 so that turned boxes stay aligned.
void turn(double angle, double& c, double& s) {
  const double a = angle_wrap(angle);
  if (a == 0)
    c = 1, s = 0;
  else if (a == 90)
    c = 0, s = 1;
  else if (a == 180)
    c = -1, s = 0;
  else if (a == 270)
    c = 0, s = -1;
  else
    c = dcos(a), s = dsin(a);
}

// The mask's corners relative to the origin, scaled: [x0, x1) x [y0, y1) before turning.
void local_extent(const SpriteDef& d, const Instance& inst, double& x0, double& y0, double& x1,
                  double& y1) {
  const double l = d.bbox_left - d.xorigin, r = d.bbox_right + 1 - d.xorigin;
  const double t = d.bbox_top - d.yorigin, b = d.bbox_bottom + 1 - d.yorigin;
  x0 = std::min(l * inst.image_xscale, r * inst.image_xscale);
  x1 = std::max(l * inst.image_xscale, r * inst.image_xscale);
  y0 = std::min(t * inst.image_yscale, b * inst.image_yscale);
  y1 = std::max(t * inst.image_yscale, b * inst.image_yscale);
}

Box box_at(const Instance& inst, double x, double y) {
  Box box;
  box.minx = box.maxx = x;
  box.miny = box.maxy = y;
  const SpriteDef* def = mask_of(inst);
  if (!def) return box;
  double x0, y0, x1, y1;
  local_extent(*def, inst, x0, y0, x1, y1);
  if (!(x1 - x0 > 0) || !(y1 - y0 > 0)) return box;
  double c, s;
  turn(inst.image_angle, c, s);
  box.aligned = (c == 0 || s == 0);
  const double lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
  // Counter-clockwise on screen with y pointing down.
  for (int i = 0; i < 4; ++i) {
    box.px[i] = x + lx[i] * c + ly[i] * s;
    box.py[i] = y - lx[i] * s + ly[i] * c;
  }
  box.minx = *std::min_element(box.px, box.px + 4);
  box.maxx = *std::max_element(box.px, box.px + 4);
  box.miny = *std::min_element(box.py, box.py + 4);
  box.maxy = *std::max_element(box.py, box.py + 4);
  box.solid = true;
  return box;
}

Box rect_box(double x1, double y1, double x2, double y2) {
  // The rectangle's corners are pixels, both included, like a box's bbox values.
  Box box;
  box.solid = true;
  box.minx = std::min(x1, x2);
  box.maxx = std::max(x1, x2) + 1;
  box.miny = std::min(y1, y2);
  box.maxy = std::max(y1, y2) + 1;
  const double px[4] = {box.minx, box.maxx, box.maxx, box.minx};
  const double py[4] = {box.miny, box.miny, box.maxy, box.maxy};
  std::copy(px, px + 4, box.px);
  std::copy(py, py + 4, box.py);
  return box;
}

// True when the projections of both boxes onto the axis (ax, ay) leave a gap.
bool separated_on(const Box& a, const Box& b, double ax, double ay) {
  double amin = INFINITY, amax = -INFINITY, bmin = INFINITY, bmax = -INFINITY;
  for (int i = 0; i < 4; ++i) {
    const double pa = a.px[i] * ax + a.py[i] * ay, pb = b.px[i] * ax + b.py[i] * ay;
    amin = std::min(amin, pa), amax = std::max(amax, pa);
    bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
  }
  const double scale = std::hypot(ax, ay);
  return amax <= bmin + kTouchEpsilon * scale || bmax <= amin + kTouchEpsilon * scale;
}

bool overlap(const Box& a, const Box& b) {
  if (!a.solid || !b.solid) return false;
  const bool bounds_apart = a.maxx <= b.minx + kTouchEpsilon || b.maxx <= a.minx + kTouchEpsilon ||
                            a.maxy <= b.miny + kTouchEpsilon || b.maxy <= a.miny + kTouchEpsilon;
  if (bounds_apart) return false;
  if (a.aligned && b.aligned) return true;
  // Separating axes: the two edge directions of each box.
  for (const Box* box : {&a, &b}) {
    for (int e = 0; e < 2; ++e) {
      const double ax = box->px[e + 1] - box->px[e], ay = box->py[e + 1] - box->py[e];
      if (separated_on(a, b, ax, ay)) return false;
    }
  }
  return true;
}

bool contains(const Instance& inst, double px, double py) {
  const SpriteDef* def = mask_of(inst);
  if (!def) return false;
  const SpriteDef& d = *def;
  double x0, y0, x1, y1;
  local_extent(d, inst, x0, y0, x1, y1);
  if (!(x1 - x0 > 0) || !(y1 - y0 > 0)) return false;
  double c, s;
  turn(inst.image_angle, c, s);
  const double dx = px - inst.x, dy = py - inst.y;
  const double lx = c * dx - s * dy, ly = s * dx + c * dy;  // undo the turn
  if (lx < x0 || lx >= x1 || ly < y0 || ly >= y1) return false;
  switch (d.mask) {
    case MaskKind::Box:
      return true;
    case MaskKind::Ellipse: {
      const double rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
      const double ex = (lx - (x0 + rx)) / rx, ey = (ly - (y0 + ry)) / ry;
      return ex * ex + ey * ey <= 1;
    }
    case MaskKind::Precise: {
      const SpriteData* sd = sprite_data(mask_sprite(inst));
      if (!sd || sd->frames.empty()) return true;
      const int n = static_cast<int>(sd->frames.size());
      int f = static_cast<int>(std::floor(inst.image_index)) % n;
      if (f < 0) f += n;
      const Image& img = sd->frames[static_cast<size_t>(f)];
      const int ix = static_cast<int>(std::floor(lx / inst.image_xscale + d.xorigin));
      const int iy = static_cast<int>(std::floor(ly / inst.image_yscale + d.yorigin));
      if (ix < 0 || iy < 0 || ix >= img.width || iy >= img.height) return false;
      return pixel_alpha(img.at(ix, iy)) > 0;
    }
  }
  return false;
}

// Axis-aligned bounds as continuous edges [minx, maxx] (no mask: the point x, y).
Box bounds(const Instance& inst) {
  return box_at(inst, inst.x, inst.y);
}

// Below this many members a query tests each one; above it, it asks the class's cells.
constexpr size_t kBroadPhaseMembers = 48;

}  // namespace

// --- Broad phase ------------------------------------------------------------------------------

// A uniform grid over the boxes of one class's members. It is made again when the members change;
// a member that moved, turned, scaled or changed its mask since is moved to its new cells. The
// runtime lists the instances whose placement changed (RuntimeCore::moved), so a query reads only
// the moves since the class's last query; when that list was emptied meanwhile, it compares every
// member's pose once. Boxes beyond the grid's edge sit in its edge cells, where queries beyond the
// edge look.
struct BroadPhase {
  struct Pose {
    double x, y, xscale, yscale, angle;
    Sprite mask, sprite;
    bool operator==(const Pose&) const = default;
  };
  static Pose pose_of(const Instance& i) {
    return {i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle, i.mask_index, i.sprite_index};
  }

  std::uint64_t version = 0;
  bool made = false;
  std::uint64_t moves_read = 0;  // RuntimeCore::moved is read up to here
  std::vector<Pose> poses;       // by member index
  std::vector<Box> boxes;        // by member index
  double cell = 64, ox = 0, oy = 0;
  int cols = 0, rows = 0;
  std::vector<std::vector<std::uint32_t>> cells;  // member indices, ascending

  void bring_up_to_date(const ClassMembers& m, const ObjectType& type) {
    const RuntimeCore& c = core();
    if (!made || version != m.version) {
      make(m);
      moves_read = c.moved_end();
      return;
    }
    // More moves to read than members (or some already forgotten): comparing every member's pose
    // is the cheaper way, and as exact.
    if (moves_read < c.moved_base || c.moved_end() - moves_read > m.live.size()) {
      for (size_t k = 0; k < m.live.size(); ++k) follow(k, *m.live[k]);
    } else {
      for (size_t e = moves_read - c.moved_base; e < c.moved.size() && made; ++e) {
        Instance* i = c.slot_instance(c.moved[e]);
        if (!i || !i->is(type)) continue;
        // live is in list order, so the member (if it is one) is found by its place in the list.
        const auto at = std::lower_bound(m.live.begin(), m.live.end(), i,
                                         [](const Instance* a, const Instance* b) {
                                           return RuntimeCore::seq(a) < RuntimeCore::seq(b);
                                         });
        if (at != m.live.end() && *at == i) follow(static_cast<size_t>(at - m.live.begin()), *i);
      }
    }
    moves_read = c.moved_end();
  }

  void follow(size_t k, const Instance& i) {
    const Pose now = pose_of(i);
    if (!(poses[k] == now)) move(k, i, now);
  }

  void move(size_t k, const Instance& i, const Pose& now) {
    const auto idx = static_cast<std::uint32_t>(k);
    if (boxes[k].solid && cols > 0)
      for_cells(boxes[k], [&](std::vector<std::uint32_t>& c) {
        c.erase(std::lower_bound(c.begin(), c.end(), idx));
      });
    poses[k] = now;
    boxes[k] = box_at(i, i.x, i.y);
    if (!boxes[k].solid) return;
    if (cols == 0) {  // the first solid box of the class: cells for it
      made = false;
      return;
    }
    for_cells(boxes[k], [&](std::vector<std::uint32_t>& c) {
      c.insert(std::lower_bound(c.begin(), c.end(), idx), idx);
    });
  }

  template <class F>
  void for_cells(const Box& b, F&& f) {
    int c0, r0, c1, r1;
    cell_range(b, c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) f(cells[static_cast<size_t>(r * cols + c)]);
  }

  void cell_range(const Box& b, int& c0, int& r0, int& c1, int& r1) const {
    auto col = [&](double v) {
      return std::clamp(static_cast<int>(std::floor((v - ox) / cell)), 0, cols - 1);
    };
    auto row = [&](double v) {
      return std::clamp(static_cast<int>(std::floor((v - oy) / cell)), 0, rows - 1);
    };
    c0 = col(b.minx), c1 = col(b.maxx), r0 = row(b.miny), r1 = row(b.maxy);
  }

  void make(const ClassMembers& m) {
    const size_t n = m.live.size();
    poses.resize(n);
    boxes.resize(n);
    double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY, area = 0;
    for (size_t k = 0; k < n; ++k) {
      const Instance& i = *m.live[k];
      poses[k] = pose_of(i);
      boxes[k] = box_at(i, i.x, i.y);
      const Box& b = boxes[k];
      if (!b.solid) continue;
      minx = std::min(minx, b.minx), miny = std::min(miny, b.miny);
      maxx = std::max(maxx, b.maxx), maxy = std::max(maxy, b.maxy);
      area += (b.maxx - b.minx) * (b.maxy - b.miny);
    }
    version = m.version;
    made = true;
    cells.clear();
    cols = rows = 0;
    if (!(maxx >= minx)) return;  // no member can collide
    // Cells about twice a box's mean size keep most boxes in one to four cells.
    cell = std::max(8.0, 2 * std::sqrt(area / static_cast<double>(n)));
    const int kMaxCells = 1 << 16;
    while (((maxx - minx) / cell + 1) * ((maxy - miny) / cell + 1) > kMaxCells) cell *= 2;
    ox = minx, oy = miny;
    cols = static_cast<int>((maxx - minx) / cell) + 1;
    rows = static_cast<int>((maxy - miny) / cell) + 1;
    cells.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), {});
    for (size_t k = 0; k < n; ++k)
      if (boxes[k].solid)
        for_cells(boxes[k], [&](std::vector<std::uint32_t>& c) {
          c.push_back(static_cast<std::uint32_t>(k));
        });
  }

  // The lowest member index among the candidates of the cells the box meets that pass `hit`:
  // the first in list order, as a walk over every member would find.
  template <class Hit>
  size_t first(const Box& q, Hit&& hit) const {
    size_t best = SIZE_MAX;
    if (cols == 0) return best;
    int c0, r0, c1, r1;
    cell_range(q, c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        for (std::uint32_t k : cells[static_cast<size_t>(r * cols + c)])
          if (k < best && hit(k)) best = k;
    return best;
  }
};

ClassMembers::ClassMembers() = default;
ClassMembers::~ClassMembers() = default;
ClassMembers::ClassMembers(ClassMembers&&) noexcept = default;
ClassMembers& ClassMembers::operator=(ClassMembers&&) noexcept = default;

namespace {

// The class's cells, made again if they are out of date; null for a class small enough to walk.
const BroadPhase* broad_phase(ClassMembers& m, const ObjectType& type) {
  if (m.live.size() < kBroadPhaseMembers) return nullptr;
  if (!m.broad) m.broad = std::make_unique<BroadPhase>();
  m.broad->bring_up_to_date(m, type);
  if (!m.broad->made) m.broad->make(m);
  return m.broad.get();
}

bool is_root(const ObjectType& type) { return &type == &Instance::object_type(); }

}  // namespace

void pose_changed(Instance& inst) {
  RuntimeCore* c = core_if_any();
  // An instance the runtime has not adopted yet is in no class's cells.
  if (!c || inst.handle().is_none()) return;
  // A run of writes to one instance (x then y, a step-by-step move) is one move.
  if (!c->moved.empty() && c->moved.back() == inst.handle()) return;
  // Far more moves than members to follow: the readers compare every member once instead.
  constexpr size_t kMaxMoves = size_t{1} << 14;
  if (c->moved.size() >= kMaxMoves) c->forget_moves();
  c->moved.push_back(inst.handle());
}

bool instance_overlaps(const Instance& a, const Instance& b) {
  return overlap(box_at(a, a.x, a.y), box_at(b, b.x, b.y));
}

bool place_meeting(const Instance& self, double x, double y, const ObjectType& type) {
  return instance_place(self, x, y, type) != nullptr;
}

Instance* instance_place(const Instance& self, double x, double y, const ObjectType& type) {
  const Box me = box_at(self, x, y);
  if (!me.solid) return nullptr;
  Instance* found = nullptr;
  if (is_root(type)) {
    for_each_instance(type, [&](Instance& other) {
      if (found || &other == &self) return;
      if (overlap(me, box_at(other, other.x, other.y))) found = &other;
    });
    return found;
  }
  ClassMembers* m = core().members_of(type);
  if (!m) return nullptr;
  if (const BroadPhase* bp = broad_phase(*m, type)) {
    const size_t k = bp->first(me, [&](std::uint32_t k) {
      return m->live[k] != &self && overlap(me, bp->boxes[k]);
    });
    return k == SIZE_MAX ? nullptr : m->live[k];
  }
  for (Instance* other : m->live)
    if (other != &self && overlap(me, box_at(*other, other->x, other->y))) return other;
  return nullptr;
}

Instance* instance_position(double x, double y, const ObjectType& type) {
  Instance* found = nullptr;
  if (is_root(type)) {
    for_each_instance(type, [&](Instance& inst) {
      if (!found && contains(inst, x, y)) found = &inst;
    });
    return found;
  }
  ClassMembers* m = core().members_of(type);
  if (!m) return nullptr;
  if (const BroadPhase* bp = broad_phase(*m, type)) {
    Box point;
    point.minx = point.maxx = x;
    point.miny = point.maxy = y;
    const size_t k = bp->first(point, [&](std::uint32_t k) { return contains(*m->live[k], x, y); });
    return k == SIZE_MAX ? nullptr : m->live[k];
  }
  for (Instance* inst : m->live)
    if (contains(*inst, x, y)) return inst;
  return nullptr;
}

bool point_in_instance(const Instance& inst, double x, double y) {
  return contains(inst, x, y);
}

double distance_to_object(const Instance& a, const Instance& b) {
  const Box ba = bounds(a), bb = bounds(b);
  const double dx = std::max({0.0, bb.minx - ba.maxx, ba.minx - bb.maxx});
  const double dy = std::max({0.0, bb.miny - ba.maxy, ba.miny - bb.maxy});
  return std::hypot(dx, dy);
}

double distance_to_point(const Instance& a, double x, double y) {
  const Box ba = bounds(a);
  const double dx = std::max({0.0, ba.minx - x, x - ba.maxx});
  const double dy = std::max({0.0, ba.miny - y, y - ba.maxy});
  return std::hypot(dx, dy);
}

bool collision_rectangle(const Instance& inst, double x1, double y1, double x2, double y2) {
  return overlap(box_at(inst, inst.x, inst.y), rect_box(x1, y1, x2, y2));
}

// --- Fields derived from the sprite and the mask ----------------------------------------------

int Instance::image_number() const {
  return sprite_get_number(sprite_index);
}

int Instance::sprite_width() const {
  return static_cast<int>(std::lround(sprite_get_width(sprite_index) * image_xscale));
}

int Instance::sprite_height() const {
  return static_cast<int>(std::lround(sprite_get_height(sprite_index) * image_yscale));
}

// Right and bottom are the last pixel inside (edge - 1), as game code has always compared them.
double Instance::bbox_left() const {
  return bounds(*this).minx;
}
double Instance::bbox_top() const {
  return bounds(*this).miny;
}
double Instance::bbox_right() const {
  const Box b = bounds(*this);
  return b.solid ? b.maxx - 1 : b.maxx;
}
double Instance::bbox_bottom() const {
  const Box b = bounds(*this);
  return b.solid ? b.maxy - 1 : b.maxy;
}

}  // namespace rt
