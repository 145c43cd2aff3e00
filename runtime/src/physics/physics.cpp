// Box2D worlds for rooms and bodies for instances.
//
// Bodies are keyed by the instance's run-unique id and remember its handle, never its address:
// instances may be freed at any end of frame without telling us, and the handle's generation
// shows that. User code (contact handlers) runs only after the step, never inside it, so it may
// destroy bodies and instances freely.
#include "runtime/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "core.h"
#include "physics/physics_system.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace rt {
namespace {

constexpr float kTimeStep = 1.0f / kFrameRate;
// Box2D's recommended iteration counts; fixed so that runs repeat exactly.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Smallest box side, circle radius or polygon edge in pixels: Box2D welds points closer than
// half its linear slop (0.08 px at our scale) and would turn the shape into a default box.
constexpr double kMinShapePx = 0.1;

constexpr double kDegToRad = std::numbers::pi / 180.0;

float to_m(double px) {
  return static_cast<float>(px / kPhysicsPixelsPerMetre);
}
double to_px(float m) {
  return static_cast<double>(m) * kPhysicsPixelsPerMetre;
}
// image_angle turns counter-clockwise on a y-down screen; Box2D's angle, in the same y-down
// coordinates, turns the other way.
float to_body_angle(double degrees) {
  return static_cast<float>(-degrees * kDegToRad);
}
double to_game_angle(float radians) {
  return -static_cast<double>(radians) / kDegToRad;
}

struct BodyRecord {
  Handle handle;
  b2Body* body = nullptr;
  BodyKind kind = BodyKind::Dynamic;
  bool enabled = true;
  // The instance's fields and the body's transform at the last sync: a difference in the
  // instance means game code moved it, a difference in the body means the step did.
  double inst_x = 0, inst_y = 0, inst_angle = 0;
  b2Vec2 body_pos{0, 0};
  float body_angle = 0;
  PhysicsContactFn on_contact;
  std::vector<Handle> touching;
};

class ContactRecorder : public b2ContactListener {
 public:
  // Pairs of instance ids whose contact began during the step (it may have ended again).
  std::vector<std::pair<std::int64_t, std::int64_t>> began;
  void BeginContact(b2Contact* c) override {
    began.emplace_back(
        static_cast<std::int64_t>(c->GetFixtureA()->GetBody()->GetUserData().pointer),
        static_cast<std::int64_t>(c->GetFixtureB()->GetBody()->GetUserData().pointer));
  }
};

struct World {
  World(Room r, b2Vec2 gravity) : room(r), world(gravity) { world.SetContactListener(&recorder); }
  Room room;
  ContactRecorder recorder;  // declared before the world, so it outlives it
  b2World world;
  std::map<std::int64_t, BodyRecord> bodies;  // by instance id: creation order
  bool paused = false;
};

struct System {
  std::unique_ptr<World> current;
  std::map<int, std::unique_ptr<World>> kept;  // by room index, for persistent rooms left
  std::int64_t last_step_frame = -1;
};
System g_sys;

// The instance in the handle's slot if it is still the same one (possibly destroyed this frame,
// deactivated or kept in a room the player left), or null once it has been freed.
Instance* slot_instance(Handle h) {
  return core().slot_instance(h);
}

void drop_body(World& w, std::map<std::int64_t, BodyRecord>::iterator it) {
  w.world.DestroyBody(it->second.body);
  w.bodies.erase(it);
}

// Leaves the current world: keeps the bodies of instances that stay in the room (when keep),
// drops the rest, and stashes the world when anything is left in it.
void leave_world(bool keep) {
  if (!g_sys.current) return;
  World& w = *g_sys.current;
  for (auto it = w.bodies.begin(); it != w.bodies.end();) {
    Instance* i = slot_instance(it->second.handle);
    const bool stays = keep && i && i->alive() && !i->persistent;
    if (stays) {
      ++it;
    } else {
      auto next = std::next(it);
      drop_body(w, it);
      it = next;
    }
  }
  if (keep && !w.bodies.empty()) g_sys.kept[w.room.index] = std::move(g_sys.current);
  g_sys.current.reset();
}

// Takes back the world a persistent room kept, if its instances are back in the room.
void restore_world(Room r) {
  auto it = g_sys.kept.find(r.index);
  if (it == g_sys.kept.end()) return;
  std::unique_ptr<World> w = std::move(it->second);
  g_sys.kept.erase(it);
  for (auto b = w->bodies.begin(); b != w->bodies.end();) {
    Instance* i = slot_instance(b->second.handle);
    if (i && RuntimeCore::present(i)) {
      ++b;
    } else {
      // The room was reset while away: its instances are gone, and with them this world.
      auto next = std::next(b);
      drop_body(*w, b);
      b = next;
    }
  }
  if (!w->bodies.empty()) g_sys.current = std::move(w);
}

// Makes the current world match the current room (a room change since the last use).
void sync_room() {
  const Room cur = core().current;
  if (g_sys.current && g_sys.current->room != cur) leave_world(true);
  if (!g_sys.current) restore_world(cur);
}

World& ensure_world() {
  sync_room();
  if (!g_sys.current) {
    const Room r = core().current;
    b2Vec2 gravity(0, 0);
    if (const RoomDef* d = room_def(r)) gravity.Set(to_m(d->gravity_x), to_m(d->gravity_y));
    g_sys.current = std::make_unique<World>(r, gravity);
  }
  return *g_sys.current;
}

BodyRecord* record_of(const Instance& inst) {
  if (!runtime_exists()) return nullptr;
  sync_room();
  if (!g_sys.current) return nullptr;
  auto it = g_sys.current->bodies.find(inst.id());
  if (it == g_sys.current->bodies.end() || !(it->second.handle == inst.handle())) return nullptr;
  return &it->second;
}

void note_missing(const Instance& inst, const char* fn) {
  log_once(std::string(fn) + ": " + inst.object_name() + " has no physics body");
}

// Records the instance and body as in step, so the next sync sees no write by game code.
void mark_synced(BodyRecord& r, const Instance& inst) {
  r.inst_x = inst.x;
  r.inst_y = inst.y;
  r.inst_angle = inst.image_angle;
  r.body_pos = r.body->GetPosition();
  r.body_angle = r.body->GetAngle();
}

// --- Shapes --------------------------------------------------------------------------------------

struct BuiltShape {
  b2PolygonShape polygon;
  b2CircleShape circle;
  bool is_circle = false;
  double density_scale = 1;  // keeps the mass of the drawn size when the shape is inset
  const b2Shape* shape() const {
    return is_circle ? static_cast<const b2Shape*>(&circle) : static_cast<const b2Shape*>(&polygon);
  }
};

bool build_box(double l, double t, double r, double b, BuiltShape& out) {
  const double w = r - l, h = b - t;
  if (!(w >= kMinShapePx) || !(h >= kMinShapePx)) return false;
  // Box2D pads every polygon with a skin; without taking it off, two boxes come to rest 0.64 px
  // apart, which shows at our pixel size as a floating crate. Inset, the skin is the mask's edge.
  const double skin = static_cast<double>(b2_polygonRadius) * kPhysicsPixelsPerMetre;
  const double hw = std::max(w / 2 - skin, kMinShapePx / 2),
               hh = std::max(h / 2 - skin, kMinShapePx / 2);
  out.polygon.SetAsBox(to_m(hw), to_m(hh), b2Vec2(to_m((l + r) / 2), to_m((t + b) / 2)), 0);
  out.density_scale = (w * h) / (4 * hw * hh);
  return true;
}

// Box2D makes a convex hull of whatever it is given and quietly replaces a degenerate one with a
// default box, so a polygon is checked here: distinct points, convex, a real area.
bool build_polygon(const std::vector<std::pair<double, double>>& pts, BuiltShape& out) {
  const size_t n = pts.size();
  if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  double area2 = 0;
  int turn_sign = 0;
  for (size_t i = 0; i < n; ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % n];
    const auto& c = pts[(i + 2) % n];
    if (std::hypot(b.first - a.first, b.second - a.second) < kMinShapePx) return false;
    area2 += a.first * b.second - b.first * a.second;
    const double cross =
        (b.first - a.first) * (c.second - b.second) - (b.second - a.second) * (c.first - b.first);
    const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    if (s == 0) return false;  // collinear points would be dropped from the hull
    if (turn_sign == 0)
      turn_sign = s;
    else if (s != turn_sign)
      return false;
  }
  if (std::abs(area2) / 2 < kMinShapePx * kMinShapePx) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < n; ++i) v[i].Set(to_m(pts[i].first), to_m(pts[i].second));
  out.polygon.Set(v, static_cast<int32>(n));
  return true;
}

bool build_mask_box(const Instance& inst, BuiltShape& out) {
  const SpriteDef* def = nullptr;
  if (inst.mask_index) def = sprite_get_def(inst.mask_index);
  if (!def) def = sprite_get_def(inst.sprite_index);
  if (!def) return false;
  const SpriteDef& d = *def;
  // The mask box relative to the origin, scaled; image_angle becomes the body's angle.
  const double l = d.bbox_left - d.xorigin, r = d.bbox_right + 1 - d.xorigin;
  const double t = d.bbox_top - d.yorigin, b = d.bbox_bottom + 1 - d.yorigin;
  const double sx = inst.image_xscale, sy = inst.image_yscale;
  return build_box(std::min(l * sx, r * sx), std::min(t * sy, b * sy), std::max(l * sx, r * sx),
                   std::max(t * sy, b * sy), out);
}

}  // namespace

// --- Shapes (public) -----------------------------------------------------------------------------

PhysicsShape PhysicsShape::box(double left, double top, double right, double bottom) {
  PhysicsShape s;
  s.kind = Kind::Box;
  s.left = left, s.top = top, s.right = right, s.bottom = bottom;
  return s;
}

PhysicsShape PhysicsShape::circle(double radius, double cx, double cy) {
  PhysicsShape s;
  s.kind = Kind::Circle;
  s.radius = radius, s.cx = cx, s.cy = cy;
  return s;
}

PhysicsShape PhysicsShape::polygon(std::vector<std::pair<double, double>> points) {
  PhysicsShape s;
  s.kind = Kind::Polygon;
  s.points = std::move(points);
  return s;
}

// --- Bodies --------------------------------------------------------------------------------------

bool physics_body_create(Instance& inst, const PhysicsBodyDef& def) {
  std::vector<BuiltShape> shapes;
  if (def.shapes.empty()) {
    BuiltShape s;
    if (!build_mask_box(inst, s)) {
      log(std::string("physics_body_create: ") + inst.object_name() +
          " has no collision mask to make a shape from");
      return false;
    }
    shapes.push_back(s);
  }
  for (size_t k = 0; k < def.shapes.size(); ++k) {
    const PhysicsShape& ps = def.shapes[k];
    BuiltShape s;
    bool ok = false;
    switch (ps.kind) {
      case PhysicsShape::Kind::Box:
        ok = build_box(ps.left, ps.top, ps.right, ps.bottom, s);
        break;
      case PhysicsShape::Kind::Circle:
        ok = ps.radius >= kMinShapePx;
        if (ok) {
          s.is_circle = true;
          s.circle.m_radius = to_m(ps.radius);
          s.circle.m_p.Set(to_m(ps.cx), to_m(ps.cy));
        }
        break;
      case PhysicsShape::Kind::Polygon:
        ok = build_polygon(ps.points, s);
        break;
    }
    if (!ok) {
      log(std::string("physics_body_create: ") + inst.object_name() + ": shape " +
          std::to_string(k) + " is degenerate (too small, not convex or too many points)");
      return false;
    }
    shapes.push_back(s);
  }

  World& w = ensure_world();
  if (auto it = w.bodies.find(inst.id()); it != w.bodies.end()) drop_body(w, it);

  b2BodyDef bd;
  bd.type = def.kind == BodyKind::Static      ? b2_staticBody
            : def.kind == BodyKind::Kinematic ? b2_kinematicBody
                                              : b2_dynamicBody;
  bd.position.Set(to_m(inst.x), to_m(inst.y));
  bd.angle = to_body_angle(inst.image_angle);
  bd.fixedRotation = def.fixed_rotation;
  bd.linearDamping = static_cast<float>(def.linear_damping);
  bd.angularDamping = static_cast<float>(def.angular_damping);
  bd.userData.pointer = static_cast<uintptr_t>(inst.id());
  bd.enabled = inst.active();
  b2Body* body = w.world.CreateBody(&bd);
  for (const BuiltShape& s : shapes) {
    b2FixtureDef fd;
    fd.shape = s.shape();
    fd.density = static_cast<float>(def.density * s.density_scale);
    fd.friction = static_cast<float>(def.friction);
    fd.restitution = static_cast<float>(def.restitution);
    fd.isSensor = def.sensor;
    body->CreateFixture(&fd);
  }

  BodyRecord& r = w.bodies[inst.id()];
  r = BodyRecord{};
  r.handle = inst.handle();
  r.body = body;
  r.kind = def.kind;
  r.enabled = inst.active();
  mark_synced(r, inst);
  return true;
}

void physics_body_destroy(Instance& inst) {
  if (!record_of(inst)) return;
  World& w = *g_sys.current;
  drop_body(w, w.bodies.find(inst.id()));
}

bool physics_body_exists(const Instance& inst) {
  return record_of(inst) != nullptr;
}

double phy_position_x(const Instance& inst) {
  const BodyRecord* r = record_of(inst);
  return r ? to_px(r->body->GetPosition().x) : inst.x;
}

double phy_position_y(const Instance& inst) {
  const BodyRecord* r = record_of(inst);
  return r ? to_px(r->body->GetPosition().y) : inst.y;
}

void phy_position_set(Instance& inst, double x, double y) {
  inst.x = x;
  inst.y = y;
  BodyRecord* r = record_of(inst);
  if (!r) return note_missing(inst, "phy_position_set");
  r->body->SetTransform(b2Vec2(to_m(x), to_m(y)), r->body->GetAngle());
  // A sleeping body is not solved: wake it so the step pushes it out of whatever it was put into.
  r->body->SetAwake(true);
  mark_synced(*r, inst);
}

double phy_rotation(const Instance& inst) {
  const BodyRecord* r = record_of(inst);
  return r ? to_game_angle(r->body->GetAngle()) : inst.image_angle;
}

void phy_rotation_set(Instance& inst, double degrees) {
  inst.image_angle = degrees;
  BodyRecord* r = record_of(inst);
  if (!r) return note_missing(inst, "phy_rotation_set");
  r->body->SetTransform(r->body->GetPosition(), to_body_angle(degrees));
  r->body->SetAwake(true);
  mark_synced(*r, inst);
}

void phy_fixed_rotation_set(Instance& inst, bool fixed) {
  if (BodyRecord* r = record_of(inst))
    r->body->SetFixedRotation(fixed);
  else
    note_missing(inst, "phy_fixed_rotation_set");
}

double phy_linear_velocity_x(const Instance& inst) {
  const BodyRecord* r = record_of(inst);
  return r ? to_px(r->body->GetLinearVelocity().x) : 0;
}

double phy_linear_velocity_y(const Instance& inst) {
  const BodyRecord* r = record_of(inst);
  return r ? to_px(r->body->GetLinearVelocity().y) : 0;
}

void phy_linear_velocity_set(Instance& inst, double vx, double vy) {
  if (BodyRecord* r = record_of(inst))
    r->body->SetLinearVelocity(b2Vec2(to_m(vx), to_m(vy)));
  else
    note_missing(inst, "phy_linear_velocity_set");
}

double phy_angular_velocity(const Instance& inst) {
  const BodyRecord* r = record_of(inst);
  return r ? to_game_angle(r->body->GetAngularVelocity()) : 0;
}

void phy_angular_velocity_set(Instance& inst, double degrees_per_second) {
  if (BodyRecord* r = record_of(inst))
    r->body->SetAngularVelocity(to_body_angle(degrees_per_second));
  else
    note_missing(inst, "phy_angular_velocity_set");
}

double phy_mass(const Instance& inst) {
  const BodyRecord* r = record_of(inst);
  return r && r->kind == BodyKind::Dynamic ? static_cast<double>(r->body->GetMass()) : 0;
}

bool phy_awake(const Instance& inst) {
  const BodyRecord* r = record_of(inst);
  return r && r->body->IsAwake();
}

void physics_apply_impulse(Instance& inst, double px, double py, double ix, double iy) {
  if (BodyRecord* r = record_of(inst))
    r->body->ApplyLinearImpulse(b2Vec2(to_m(ix), to_m(iy)), b2Vec2(to_m(px), to_m(py)), true);
  else
    note_missing(inst, "physics_apply_impulse");
}

void physics_apply_force(Instance& inst, double px, double py, double fx, double fy) {
  if (BodyRecord* r = record_of(inst))
    r->body->ApplyForce(b2Vec2(to_m(fx), to_m(fy)), b2Vec2(to_m(px), to_m(py)), true);
  else
    note_missing(inst, "physics_apply_force");
}

void physics_apply_torque(Instance& inst, double torque) {
  // Counter-clockwise on screen is clockwise in the engine's y-down frame, hence the sign.
  if (BodyRecord* r = record_of(inst))
    r->body->ApplyTorque(
        static_cast<float>(-torque / (kPhysicsPixelsPerMetre * kPhysicsPixelsPerMetre)), true);
  else
    note_missing(inst, "physics_apply_torque");
}

// --- Contacts ------------------------------------------------------------------------------------

void physics_contact_handler_set(Instance& inst, PhysicsContactFn fn) {
  if (BodyRecord* r = record_of(inst))
    r->on_contact = std::move(fn);
  else
    note_missing(inst, "physics_contact_handler_set");
}

std::vector<Instance*> physics_touching(const Instance& inst) {
  std::vector<Instance*> out;
  if (const BodyRecord* r = record_of(inst))
    for (Handle h : r->touching)
      if (Instance* o = core().resolve(h)) out.push_back(o);
  return out;
}

// --- World ---------------------------------------------------------------------------------------

void physics_world_gravity(double gx, double gy) {
  ensure_world().world.SetGravity(b2Vec2(to_m(gx), to_m(gy)));
}

double physics_world_gravity_x() {
  return to_px(ensure_world().world.GetGravity().x);
}
double physics_world_gravity_y() {
  return to_px(ensure_world().world.GetGravity().y);
}

void physics_pause_enable(bool pause) {
  ensure_world().paused = pause;
}

bool physics_paused() {
  sync_room();
  return g_sys.current && g_sys.current->paused;
}

// --- The frame loop's side -----------------------------------------------------------------------

namespace {

// Applies what happened to the instances since the last step: gone ones lose their bodies,
// deactivated ones stop taking part, and positions written in game code move the bodies.
void before_step(World& w) {
  for (auto it = w.bodies.begin(); it != w.bodies.end();) {
    BodyRecord& r = it->second;
    Instance* i = slot_instance(r.handle);
    if (!i || !i->alive()) {
      auto next = std::next(it);
      drop_body(w, it);
      it = next;
      continue;
    }
    ++it;
    if (i->active() != r.enabled) {
      r.enabled = i->active();
      r.body->SetEnabled(r.enabled);
    }
    if (!r.enabled) continue;
    if (i->x != r.inst_x || i->y != r.inst_y || i->image_angle != r.inst_angle) {
      r.body->SetTransform(b2Vec2(to_m(i->x), to_m(i->y)), to_body_angle(i->image_angle));
      r.body->SetAwake(true);
      mark_synced(r, *i);
    }
  }
}

constexpr float kSameAngleRad = 1e-6f;
bool same_place(float now, float before) {
  return std::abs(now - before) <= 1e-5f + std::abs(before) * 1e-6f;
}

void after_step(World& w) {
  for (auto& [id, r] : w.bodies) {
    r.touching.clear();
    if (!r.enabled || r.kind == BodyKind::Static) continue;
    Instance* i = slot_instance(r.handle);
    if (!i) continue;
    const b2Vec2 p = r.body->GetPosition();
    const float a = r.body->GetAngle();
    // A body the step left where it was keeps its instance's exact coordinates, so no float
    // noise creeps into resting objects. "Where it was" allows for the rounding of the engine's
    // centre-of-mass round trip; real motion adds up against the last synced position and shows.
    const bool moved = !same_place(p.x, r.body_pos.x) || !same_place(p.y, r.body_pos.y);
    const bool turned = std::abs(a - r.body_angle) > kSameAngleRad;
    if (!moved && !turned) continue;
    if (moved) {
      i->x = to_px(p.x);
      i->y = to_px(p.y);
      r.body_pos = p;
      r.inst_x = i->x;
      r.inst_y = i->y;
    }
    if (turned) {
      if (!r.body->IsFixedRotation()) i->image_angle = to_game_angle(a);
      r.body_angle = a;
      r.inst_angle = i->image_angle;
    }
  }
}

struct Dispatch {
  std::int64_t self_id, other_id;
  Handle self, other;
  PhysicsContact contact;
};

std::vector<Dispatch> collect_contacts(World& w) {
  // Touching pairs after the step, plus pairs that began during it (a fast bounce may begin and
  // end inside one step and must still be heard).
  std::map<std::pair<std::int64_t, std::int64_t>, PhysicsContact> pairs;
  auto key = [](std::int64_t a, std::int64_t b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
  };
  for (b2Contact* c = w.world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    const auto a = static_cast<std::int64_t>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
    const auto b = static_cast<std::int64_t>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
    if (a == b) continue;
    PhysicsContact pc;
    if (c->GetManifold()->pointCount > 0) {
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      pc.has_point = true;
      pc.point_x = to_px(wm.points[0].x);
      pc.point_y = to_px(wm.points[0].y);
      // Stored for the lower id of the pair; the other side gets it reversed.
      const double sign = a < b ? 1 : -1;
      pc.normal_x = sign * wm.normal.x;
      pc.normal_y = sign * wm.normal.y;
    }
    pairs.emplace(key(a, b), pc);
  }
  for (auto [a, b] : w.recorder.began) {
    if (a == b) continue;
    pairs[key(a, b)].began = true;
  }

  std::vector<Dispatch> out;
  for (const auto& [k, pc] : pairs) {
    auto ra = w.bodies.find(k.first), rb = w.bodies.find(k.second);
    if (ra == w.bodies.end() || rb == w.bodies.end()) continue;
    ra->second.touching.push_back(rb->second.handle);
    rb->second.touching.push_back(ra->second.handle);
    PhysicsContact rev = pc;
    rev.normal_x = -pc.normal_x;
    rev.normal_y = -pc.normal_y;
    out.push_back({k.first, k.second, ra->second.handle, rb->second.handle, pc});
    out.push_back({k.second, k.first, rb->second.handle, ra->second.handle, rev});
  }
  std::sort(out.begin(), out.end(), [](const Dispatch& x, const Dispatch& y) {
    return x.self_id != y.self_id ? x.self_id < y.self_id : x.other_id < y.other_id;
  });
  return out;
}

}  // namespace

void physics_system_step() {
  if (!runtime_exists()) return;
  RuntimeCore& c = core();
  if (g_sys.last_step_frame == c.frame_count) return;
  g_sys.last_step_frame = c.frame_count;
  sync_room();
  World* w = g_sys.current.get();
  if (!w) return;
  // Even paused, gone instances leave and written positions reach the bodies.
  before_step(*w);
  if (w->paused) return;
  w->recorder.began.clear();
  w->world.Step(kTimeStep, kVelocityIterations, kPositionIterations);
  after_step(*w);
  const std::vector<Dispatch> contacts = collect_contacts(*w);
  w->recorder.began.clear();

  for (const Dispatch& d : contacts) {
    if (g_sys.current.get() != w) break;  // a handler shut physics down
    auto it = w->bodies.find(d.self_id);
    if (it == w->bodies.end() || !it->second.on_contact) continue;
    Instance* self = c.resolve(d.self);
    Instance* other = c.resolve(d.other);
    if (!self || !other) continue;  // destroyed by an earlier handler
    // A copy: the handler may destroy this body and with it the stored function.
    const PhysicsContactFn fn = it->second.on_contact;
    fn(*self, *other, d.contact);
  }
}

void physics_system_room_left(bool keep) {
  if (!runtime_exists()) return;
  leave_world(keep);
}

void physics_system_room_entered() {
  if (!runtime_exists()) return;
  sync_room();
}

void physics_system_instance_gone(Instance* inst) {
  if (!inst) return;
  const std::int64_t id = inst->id();
  auto drop_from = [&](World& w) {
    auto it = w.bodies.find(id);
    if (it != w.bodies.end() && it->second.handle == inst->handle()) drop_body(w, it);
  };
  if (g_sys.current) drop_from(*g_sys.current);
  for (auto& [room, w] : g_sys.kept) drop_from(*w);
}

void physics_system_shutdown() {
  g_sys = System{};
}

}  // namespace rt
