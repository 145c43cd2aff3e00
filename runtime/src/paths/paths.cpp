// Path assets and the instances that follow them.
//
// Followers are kept here, keyed by instance id, holding the instance's handle, never its address:
// instances are freed at the end of a frame without telling us, and the handle's generation shows
// that. A follower whose instance is deactivated, or kept in a persistent room the player left,
// waits; it is forgotten only once the instance is freed.
#include "runtime/paths.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "asker.h"
#include "assets/manifest.h"
#include "core.h"
#include "paths/paths_system.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

constexpr int kDefaultPrecision = 4;
constexpr int kMaxPrecision = 8;
// Fraction of a path's length that counts as being at its end.
constexpr double kArriveEpsilon = 1e-9;

struct PathPoint {
  double x = 0, y = 0, speed = 100;
};

struct PathData {
  std::string name;
  std::vector<PathPoint> points;
  bool closed = false;
  bool smooth = false;
  int precision = kDefaultPrecision;
  // The walked polyline (corners rounded, closing edge added) and the length up to each point.
  mutable bool dirty = true;
  mutable std::vector<PathPoint> walk;
  mutable std::vector<double> cum;
};

std::vector<PathData>& paths() {
  static std::vector<PathData> table;
  return table;
}

PathData* path_at(Path p) {
  if (p.index < 0 || static_cast<size_t>(p.index) >= paths().size()) return nullptr;
  return &paths()[static_cast<size_t>(p.index)];
}

PathPoint mid(const PathPoint& a, const PathPoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.speed + b.speed) / 2};
}

// Adds the quadratic piece from a (excluded) to b (included) bent toward the control point c.
void add_piece(std::vector<PathPoint>& out, const PathPoint& a, const PathPoint& c,
               const PathPoint& b, int precision) {
  const int n = 1 << precision;
  for (int k = 1; k <= n; ++k) {
    const double t = static_cast<double>(k) / n, u = 1 - t;
    out.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                   u * u * a.y + 2 * u * t * c.y + t * t * b.y,
                   u * u * a.speed + 2 * u * t * c.speed + t * t * b.speed});
  }
}

void build_walk(const PathData& d) {
  if (!d.dirty) return;
  d.dirty = false;
  auto& w = d.walk;
  w.clear();
  const auto& p = d.points;
  const size_t n = p.size();
  if (n == 0) {
  } else if (!d.smooth || n < 3) {
    w = p;
    if (d.closed && n > 1) w.push_back(p.front());
  } else if (!d.closed) {
    // Corners at the inner points; the ends stay where they were put.
    w.push_back(p[0]);
    for (size_t i = 1; i + 1 < n; ++i) {
      const PathPoint a = i == 1 ? p[0] : mid(p[i - 1], p[i]);
      const PathPoint b = i + 2 == n ? p[n - 1] : mid(p[i], p[i + 1]);
      add_piece(w, a, p[i], b, d.precision);
    }
  } else {
    // Every point is a corner; the walk starts halfway along the closing edge, just before p[0].
    w.push_back(mid(p[n - 1], p[0]));
    for (size_t i = 0; i < n; ++i)
      add_piece(w, mid(p[(i + n - 1) % n], p[i]), p[i], mid(p[i], p[(i + 1) % n]), d.precision);
  }
  d.cum.assign(w.size(), 0.0);
  for (size_t i = 1; i < w.size(); ++i)
    d.cum[i] = d.cum[i - 1] + point_distance(w[i - 1].x, w[i - 1].y, w[i].x, w[i].y);
}

PathPoint sample(const PathData& d, double pos) {
  build_walk(d);
  const auto& w = d.walk;
  if (w.empty()) return {};
  const double total = d.cum.back();
  if (w.size() == 1 || total <= 0) return w.front();
  const double at = clamp(pos, 0.0, 1.0) * total;
  size_t k = static_cast<size_t>(std::upper_bound(d.cum.begin(), d.cum.end(), at) - d.cum.begin());
  if (k >= w.size()) return w.back();
  if (k == 0) k = 1;
  const double seg = d.cum[k] - d.cum[k - 1];
  const double t = seg > 0 ? (at - d.cum[k - 1]) / seg : 0;
  return {lerp(w[k - 1].x, w[k].x, t), lerp(w[k - 1].y, w[k].y, t),
          lerp(w[k - 1].speed, w[k].speed, t)};
}

double total_length(const PathData& d) {
  build_walk(d);
  return d.cum.empty() ? 0 : d.cum.back();
}

bool parse_path(const std::string& where, const nlohmann::json& j, PathData& d) {
  if (!j.is_object()) {
    log(where + "should be an object");
    return false;
  }
  bool ok = true;
  if (const auto it = j.find("points"); it != j.end()) {
    if (!it->is_array()) {
      log(where + "\"points\" should be an array of [x, y, speed]");
      return false;
    }
    for (const auto& pt : *it) {
      if (!pt.is_array() || pt.size() < 2 || pt.size() > 3 ||
          !std::all_of(pt.begin(), pt.end(),
                       [](const nlohmann::json& v) { return v.is_number(); })) {
        log(where + "a point should be [x, y] or [x, y, speed]");
        ok = false;
        continue;
      }
      d.points.push_back(
          {pt[0].get<double>(), pt[1].get<double>(), pt.size() > 2 ? pt[2].get<double>() : 100.0});
    }
  }
  auto flag = [&](const char* key, bool& out) {
    if (const auto it = j.find(key); it != j.end()) {
      if (it->is_boolean())
        out = it->get<bool>();
      else {
        log(where + "\"" + key + "\" should be true or false");
        ok = false;
      }
    }
  };
  flag("closed", d.closed);
  flag("smooth", d.smooth);
  if (const auto it = j.find("precision"); it != j.end()) {
    if (it->is_number_integer())
      d.precision = std::clamp(it->get<int>(), 1, kMaxPrecision);
    else {
      log(where + "\"precision\" should be a whole number 1..8");
      ok = false;
    }
  }
  manifest_warn_unknown_keys(where, j, {"points", "closed", "smooth", "precision"});
  return ok;
}

// --- Followers ----------------------------------------------------------------------------------

struct Follower {
  Handle handle;
  Path path;
  double pos = 0;
  double speed = 0;
  PathEnd end = PathEnd::Stop;
  double anchor_x = 0, anchor_y = 0;  // where the path's start lies in the room
  double orientation = 0, scale = 1;
  bool following = true;
  bool at_end = false;
  double direction = 0;
};

struct System {
  std::map<std::int64_t, Follower> followers;  // by instance id: creation order
};
System g_sys;

// The instance in the handle's slot while it is still that instance (possibly destroyed this frame,
// deactivated or kept away), or null once it has been freed.
Instance* slot_instance(Handle h) {
  return runtime_exists() ? core().slot_instance(h) : nullptr;
}

Follower* follower_of(const Instance& inst) {
  const auto it = g_sys.followers.find(inst.id());
  return it == g_sys.followers.end() ? nullptr : &it->second;
}

// The room position of a point of the path as this follower sees it (moved, turned, scaled).
void to_room(const Follower& f, const PathData& d, const PathPoint& p, double& x, double& y) {
  const PathPoint s = sample(d, 0);
  const double dx = (p.x - s.x) * f.scale, dy = (p.y - s.y) * f.scale;
  const double c = dcos(f.orientation), sn = dsin(f.orientation);
  // Counter-clockwise on a y-down screen.
  x = f.anchor_x + dx * c + dy * sn;
  y = f.anchor_y - dx * sn + dy * c;
}

void place(Follower& f, Instance& inst) {
  const PathData* d = path_at(f.path);
  if (!d || d->points.empty()) return;
  double x, y;
  to_room(f, *d, sample(*d, f.pos), x, y);
  if (x != inst.x || y != inst.y) f.direction = point_direction(inst.x, inst.y, x, y);
  inst.x = x;
  inst.y = y;
}

void advance(Follower& f, Instance& inst) {
  const PathData* d = path_at(f.path);
  if (!d) return;
  const double len = total_length(*d) * std::fabs(f.scale);
  if (len <= 0) return;
  f.pos += f.speed * (sample(*d, f.pos).speed / 100.0) / len;
  // Steps that add up to the length land a hair short of it; that counts as arriving, so a
  // follower stops on the frame it gets there.
  if (f.end == PathEnd::Stop) {
    if (f.speed > 0 && f.pos > 1 - kArriveEpsilon) f.pos = 1.0 + kArriveEpsilon;
    if (f.speed < 0 && f.pos < kArriveEpsilon) f.pos = -kArriveEpsilon;
  }
  if (f.pos > 1 || f.pos < 0) {
    const bool forward = f.pos > 1;
    switch (f.end) {
      case PathEnd::Stop:
        f.pos = forward ? 1 : 0;
        f.following = false;
        f.at_end = true;
        break;
      case PathEnd::Continue:
        if (!d->closed) {
          // The path is laid again from where it ended, so an open path walks on as a chain.
          double ex, ey, sx, sy;
          to_room(f, *d, sample(*d, 1), ex, ey);
          to_room(f, *d, sample(*d, 0), sx, sy);
          const double k = forward ? 1 : -1;
          f.anchor_x += k * (ex - sx);
          f.anchor_y += k * (ey - sy);
        }
        [[fallthrough]];
      case PathEnd::Restart:
        f.pos -= std::floor(f.pos);
        break;
      case PathEnd::Reverse:
        f.pos = forward ? 2 - f.pos : -f.pos;
        f.pos = clamp(f.pos, 0.0, 1.0);
        f.speed = -f.speed;
        break;
    }
  }
  place(f, inst);
}

}  // namespace

// --- Assets -------------------------------------------------------------------------------------

Path path_add(std::string name) {
  paths().emplace_back();
  paths().back().name = std::move(name);
  return Path{static_cast<std::int32_t>(paths().size() - 1)};
}

bool path_manifest_load(const std::filesystem::path& file) {
  const std::string fname = file.string();
  const std::optional<nlohmann::json> read = manifest_read(file, "path");
  if (!read) return false;
  const nlohmann::json& doc = *read;
  bool ok = true;
  // nlohmann's object is a std::map: name order, the order assetgen numbers. A bad entry still
  // takes its index, so the constants after it stay right.
  for (const auto& [name, entry] : doc.items()) {
    PathData d;
    d.name = name;
    if (!parse_path(fname + ": path \"" + name + "\": ", entry, d)) ok = false;
    paths().push_back(std::move(d));
  }
  return ok;
}

namespace {
Path path_lookup(std::string_view name) {
  const auto& t = paths();
  for (size_t i = 0; i < t.size(); ++i)
    if (!t[i].name.empty() && t[i].name == name) return Path{static_cast<std::int32_t>(i)};
  return Path{};
}
}  // namespace

Path path_find(std::string_view name) {
  const Path p = path_lookup(name);
  if (!p.valid()) detail::warn_missing_asset("path", name);
  return p;
}

bool path_exists(std::string_view name) { return !name.empty() && path_lookup(name).valid(); }

bool path_exists(Path p) {
  return path_at(p) != nullptr;
}

const std::string& path_get_name(Path p) {
  static const std::string none = "<undefined>";
  const PathData* d = path_at(p);
  return d ? d->name : none;
}

int path_count() {
  return static_cast<int>(paths().size());
}

void path_delete(Path p) {
  path_clear_points(p);
}

void path_add_point(Path p, double x, double y, double speed) {
  if (PathData* d = path_at(p)) {
    d->points.push_back({x, y, speed});
    d->dirty = true;
  }
}

void path_insert_point(Path p, int n, double x, double y, double speed) {
  if (PathData* d = path_at(p)) {
    const int at = std::clamp(n, 0, static_cast<int>(d->points.size()));
    d->points.insert(d->points.begin() + at, PathPoint{x, y, speed});
    d->dirty = true;
  }
}

void path_change_point(Path p, int n, double x, double y, double speed) {
  PathData* d = path_at(p);
  if (!d || n < 0 || static_cast<size_t>(n) >= d->points.size()) return;
  d->points[static_cast<size_t>(n)] = {x, y, speed};
  d->dirty = true;
}

void path_delete_point(Path p, int n) {
  PathData* d = path_at(p);
  if (!d || n < 0 || static_cast<size_t>(n) >= d->points.size()) return;
  d->points.erase(d->points.begin() + n);
  d->dirty = true;
}

void path_clear_points(Path p) {
  if (PathData* d = path_at(p)) {
    d->points.clear();
    d->dirty = true;
  }
}

void path_reverse(Path p) {
  if (PathData* d = path_at(p)) {
    std::reverse(d->points.begin(), d->points.end());
    d->dirty = true;
  }
}

void path_set_closed(Path p, bool closed) {
  if (PathData* d = path_at(p)) {
    d->closed = closed;
    d->dirty = true;
  }
}

void path_set_kind(Path p, bool smooth) {
  if (PathData* d = path_at(p)) {
    d->smooth = smooth;
    d->dirty = true;
  }
}

void path_set_precision(Path p, int precision) {
  if (PathData* d = path_at(p)) {
    d->precision = std::clamp(precision, 1, kMaxPrecision);
    d->dirty = true;
  }
}

bool path_get_closed(Path p) {
  const PathData* d = path_at(p);
  return d && d->closed;
}
bool path_get_kind(Path p) {
  const PathData* d = path_at(p);
  return d && d->smooth;
}
int path_get_precision(Path p) {
  const PathData* d = path_at(p);
  return d ? d->precision : kDefaultPrecision;
}

int path_get_number(Path p) {
  const PathData* d = path_at(p);
  return d ? static_cast<int>(d->points.size()) : 0;
}

double path_get_point_x(Path p, int n) {
  const PathData* d = path_at(p);
  if (!d || n < 0 || static_cast<size_t>(n) >= d->points.size()) return 0;
  return d->points[static_cast<size_t>(n)].x;
}
double path_get_point_y(Path p, int n) {
  const PathData* d = path_at(p);
  if (!d || n < 0 || static_cast<size_t>(n) >= d->points.size()) return 0;
  return d->points[static_cast<size_t>(n)].y;
}
double path_get_point_speed(Path p, int n) {
  const PathData* d = path_at(p);
  if (!d || n < 0 || static_cast<size_t>(n) >= d->points.size()) return 0;
  return d->points[static_cast<size_t>(n)].speed;
}

double path_get_length(Path p) {
  const PathData* d = path_at(p);
  return d ? total_length(*d) : 0;
}
double path_get_x(Path p, double pos) {
  const PathData* d = path_at(p);
  return d ? sample(*d, pos).x : 0;
}
double path_get_y(Path p, double pos) {
  const PathData* d = path_at(p);
  return d ? sample(*d, pos).y : 0;
}
double path_get_speed(Path p, double pos) {
  const PathData* d = path_at(p);
  return d ? sample(*d, pos).speed : 0;
}

// --- Following ----------------------------------------------------------------------------------

void path_start(Instance& inst, Path p, double speed, PathEnd end_action, bool absolute) {
  const PathData* d = path_at(p);
  if (!d) {
    log(std::string("path_start: ") + inst.object_name() + " was given no path");
    path_end(inst);
    return;
  }
  Follower f;
  f.handle = inst.handle();
  f.path = p;
  f.speed = speed;
  f.end = end_action;
  // Going backwards starts from the far end.
  f.pos = speed < 0 ? 1 : 0;
  const PathPoint s = sample(*d, 0);
  if (absolute) {
    f.anchor_x = s.x;
    f.anchor_y = s.y;
  } else {
    const PathPoint here = sample(*d, f.pos);
    f.anchor_x = inst.x - (here.x - s.x);
    f.anchor_y = inst.y - (here.y - s.y);
  }
  g_sys.followers[inst.id()] = f;
  place(g_sys.followers[inst.id()], inst);
}

void path_end(Instance& inst) {
  g_sys.followers.erase(inst.id());
}

Path path_index(const Instance& inst) {
  const Follower* f = follower_of(inst);
  return f ? f->path : Path{};
}

bool path_is_following(const Instance& inst) {
  const Follower* f = follower_of(inst);
  return f && f->following;
}

bool path_at_end(const Instance& inst) {
  const Follower* f = follower_of(inst);
  return f && f->at_end;
}

double path_position(const Instance& inst) {
  const Follower* f = follower_of(inst);
  return f ? f->pos : 0;
}

void path_set_position(Instance& inst, double pos) {
  Follower* f = follower_of(inst);
  if (!f) return;
  f->pos = clamp(pos, 0.0, 1.0);
  place(*f, inst);
}

double path_speed(const Instance& inst) {
  const Follower* f = follower_of(inst);
  return f ? f->speed : 0;
}

void path_set_speed(Instance& inst, double speed) {
  if (Follower* f = follower_of(inst)) {
    // A follower stopped at an end sets off again when sent back the way it came.
    if (f->at_end && ((f->pos >= 1 && speed < 0) || (f->pos <= 0 && speed > 0))) {
      f->following = true;
      f->at_end = false;
    }
    f->speed = speed;
  }
}

void path_follow_reverse(Instance& inst) {
  if (Follower* f = follower_of(inst)) path_set_speed(inst, -f->speed);
}

void path_set_orientation(Instance& inst, double degrees) {
  if (Follower* f = follower_of(inst)) f->orientation = degrees;
}

void path_set_scale(Instance& inst, double scale) {
  if (Follower* f = follower_of(inst)) f->scale = scale;
}

double path_get_direction(const Instance& inst) {
  const Follower* f = follower_of(inst);
  return f ? f->direction : 0;
}

// --- The frame ----------------------------------------------------------------------------------

void paths_system_frame() {
  if (!runtime_exists()) return;
  for (auto it = g_sys.followers.begin(); it != g_sys.followers.end();) {
    Instance* i = slot_instance(it->second.handle);
    if (!i) {
      it = g_sys.followers.erase(it);
      continue;
    }
    if (RuntimeCore::live(i) && it->second.following) advance(it->second, *i);
    ++it;
  }
}

void paths_system_shutdown() {
  g_sys.followers.clear();
}

}  // namespace rt
