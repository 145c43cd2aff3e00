// Particle systems, types and emitters.
//
// Particles live in one flat array per system, compacted in place as they die, so thousands per
// frame cost no allocation. Ids are never reused: a stale id held by an object whose system has
// gone does nothing rather than reach a newer system.
//
// A system draws itself through a small internal instance at its depth, so the frame's depth
// sorting places it among the layers and instances. The drawer belongs to the room; when a room
// is left it goes with the room and the system gets a new drawer in the next room.
#include "runtime/particles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core.h"
#include "gfx/raster.h"
#include "particles/particles_system.h"
#include "particles/shapes.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

// Wiggle sways a value back and forth once over this many frames (each particle at its own phase).
constexpr double kWigglePeriodFrames = 12;

// One, Two and Three are worked out from the type while drawing; PerParticle means the colour was
// fixed at spawn.
enum class ColourMode { One, Two, Three, PerParticle };

// Looks and behaviour shared by all particles of a type. They are read afresh on each update and
// draw, so a change to speed_incr or the alphas also affects particles already in flight, while
// the min/max pairs matter only at spawn.
struct TypeData {
  bool alive = true;
  bool use_sprite = false;
  ParticleShape shape = ParticleShape::Pixel;
  Sprite sprite;
  bool animate = false, stretch = false, random_frame = false;
  double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
  double xscale = 1, yscale = 1;
  double speed_min = 0, speed_max = 0, speed_incr = 0, speed_wiggle = 0;
  double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
  double grav_amount = 0, grav_dir = 270;
  double ang_min = 0, ang_max = 0, ang_incr = 0, ang_wiggle = 0;
  bool ang_relative = false;
  ColourMode colour_mode = ColourMode::One;
  Colour c1 = c_white, c2 = c_white, c3 = c_white;
  enum class Random { None, Mix, Rgb, Hsv } colour_random = Random::None;
  // Three min/max pairs in channel order: red, green, blue or hue, saturation, value.
  double rnd[6] = {0, 0, 0, 0, 0, 0};  // channel ranges of the random colour modes
  double a1 = 1, a2 = 1, a3 = 1;
  bool additive = false;
  double life_min = 100, life_max = 100;
  int step_n = 0, death_n = 0;
  ParticleType step_type, death_type;
};

// The fields have no defaults; spawn has to fill every one, including any added later.
struct Particle {
  double x, y;
  double speed, direction;
  double angle, size;
  double phase;  // wiggle phase, 0..1
  int age, life;
  int type;
  double frame;   // starting frame of a sprite
  Colour colour;  // random colour, or the tint of create_colour
};

struct EmitterData {
  bool alive = true;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  EmitterShape shape = EmitterShape::Rectangle;
  EmitterDistribution distribution = EmitterDistribution::Linear;
  ParticleType stream_type;
  int stream_n = 0;
};

struct SystemData {
  double depth = 0;
  std::string layer;  // when drawn with a layer: its name (the depth follows it in each room)
  double ox = 0, oy = 0;
  bool auto_update = true, auto_draw = true, old_to_new = true;
  std::vector<Particle> particles;
  // Emitters of all systems share one table, and this list says which of them belong here.
  std::vector<int> emitters;  // ids into the emitter table
  Handle drawer = noone;
};

// Systems sit behind pointers, so a SystemData keeps its address as the table grows. Types and
// emitters are stored by value: a pointer to one may dangle after the next create. Destroyed
// entries keep their place, which is what keeps old ids from naming something new.
struct Tables {
  std::vector<std::unique_ptr<SystemData>> systems;
  std::vector<TypeData> types;
  std::vector<EmitterData> emitters;
};
Tables g;

// Null for an id out of range and for a destroyed system, whose slot holds an empty pointer.
SystemData* sys_at(ParticleSystem ps) {
  if (ps.index < 0 || static_cast<size_t>(ps.index) >= g.systems.size()) return nullptr;
  return g.systems[static_cast<size_t>(ps.index)].get();
}

TypeData* type_at(ParticleType t) {
  if (t.index < 0 || static_cast<size_t>(t.index) >= g.types.size()) return nullptr;
  TypeData& d = g.types[static_cast<size_t>(t.index)];
  return d.alive ? &d : nullptr;
}

EmitterData* emitter_at(ParticleSystem ps, ParticleEmitter em) {
  SystemData* s = sys_at(ps);
  if (!s || em.index < 0 || static_cast<size_t>(em.index) >= g.emitters.size()) return nullptr;
  // An emitter answers only through the system that owns it, so a valid id paired with another
  // system finds nothing.
  if (std::find(s->emitters.begin(), s->emitters.end(), em.index) == s->emitters.end())
    return nullptr;
  EmitterData& e = g.emitters[static_cast<size_t>(em.index)];
  return e.alive ? &e : nullptr;
}

// Triangle wave in -1..1.
double wiggle(const Particle& p) {
  // With phase 0 the wave is -1 at age 0, 0 at age 3, 1 at age 6 and 0 again at age 9.
  double t = p.phase + p.age / kWigglePeriodFrames;
  t -= std::floor(t);
  return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
}

// Scales each channel by the other's share of 255, so white changes nothing and black gives black.
Colour multiply(Colour a, Colour b) {
  return make_colour_rgb(colour_get_red(a) * colour_get_red(b) / 255,
                         colour_get_green(a) * colour_get_green(b) / 255,
                         colour_get_blue(a) * colour_get_blue(b) / 255);
}

double life_fraction(const Particle& p) {
  // Runs from 0 to 1; a life of 0 counts as fully spent, which avoids dividing by zero.
  return p.life > 0 ? clamp(static_cast<double>(p.age) / p.life, 0.0, 1.0) : 1.0;
}

Colour colour_of(const TypeData& t, const Particle& p) {
  const double f = life_fraction(p);
  Colour base;
  switch (t.colour_mode) {
    case ColourMode::Two:
      base = merge_colour(t.c1, t.c2, f);
      break;
    case ColourMode::Three:
      // Each half of the life covers one blend: at a quarter of the life the colour is midway
      // between c1 and c2, at half it is c2.
      base = f < 0.5 ? merge_colour(t.c1, t.c2, f * 2) : merge_colour(t.c2, t.c3, (f - 0.5) * 2);
      break;
    case ColourMode::PerParticle:
      // spawn has already multiplied any tint into this colour; going on would apply it twice.
      return p.colour;
    default:
      base = t.c1;
      break;
  }
  return p.colour == c_white ? base : multiply(base, p.colour);
}

double alpha_of(const TypeData& t, const Particle& p) {
  const double f = life_fraction(p);
  // Same halves as the three-colour blend, with a2 reached at mid-life.
  return f < 0.5 ? lerp(t.a1, t.a2, f * 2) : lerp(t.a2, t.a3, (f - 0.5) * 2);
}

// A value drawn between two bounds in either order.
double between(double a, double b) {
  return a + (b - a) * random_unit();
}

// type_index is used unchecked, so callers test it with type_at first. The tint of white means no
// tint.
void spawn(SystemData& s, double x, double y, int type_index, Colour tint, int n) {
  const TypeData& t = g.types[static_cast<size_t>(type_index)];
  for (int k = 0; k < n; ++k) {
    Particle p;
    p.x = x;
    p.y = y;
    p.type = type_index;
    // Rounded to whole updates, so a drawn life of 0.4 becomes 0 and the particle is dropped
    // below.
    p.life = static_cast<int>(std::lround(between(t.life_min, t.life_max)));
    p.speed = between(t.speed_min, t.speed_max);
    p.direction = between(t.dir_min, t.dir_max);
    p.angle = between(t.ang_min, t.ang_max);
    p.size = between(t.size_min, t.size_max);
    p.phase = random_unit();
    p.age = 0;
    p.frame = 0;
    if (t.use_sprite && t.random_frame)
      p.frame = static_cast<double>(irandom(std::max(0, sprite_get_number(t.sprite) - 1)));
    p.colour = tint;
    switch (t.colour_random) {
      case TypeData::Random::Mix:
        p.colour = merge_colour(t.c1, t.c2, random_unit());
        break;
      case TypeData::Random::Rgb:
        p.colour = make_colour_rgb(static_cast<int>(std::lround(between(t.rnd[0], t.rnd[1]))),
                                   static_cast<int>(std::lround(between(t.rnd[2], t.rnd[3]))),
                                   static_cast<int>(std::lround(between(t.rnd[4], t.rnd[5]))));
        break;
      case TypeData::Random::Hsv:
        p.colour = make_colour_hsv(between(t.rnd[0], t.rnd[1]), between(t.rnd[2], t.rnd[3]),
                                   between(t.rnd[4], t.rnd[5]));
        break;
      case TypeData::Random::None:
        break;
    }
    // Tinted here because colour_of returns a random colour as it stands; for the other modes it
    // applies the tint itself.
    if (t.colour_random != TypeData::Random::None && tint != c_white)
      p.colour = multiply(p.colour, tint);
    // Drawn lives often come out at 0 or below (streams thinned that way); those never appear.
    if (p.life <= 0) continue;
    s.particles.push_back(p);
  }
}

// A negative count is a chance of one particle: -4 yields one about every fourth time and
// otherwise none.
int spawn_count(int n) {
  if (n >= 0) return n;
  return random_unit() * -n < 1 ? 1 : 0;
}

// 0..1 across the region's span, spread as the distribution says.
double spread(EmitterDistribution d) {
  switch (d) {
    case EmitterDistribution::Linear:
      return random_unit();
    case EmitterDistribution::Gaussian:
      // The mean of three even draws gathers around 0.5, the middle of the region.
      return (random_unit() + random_unit() + random_unit()) / 3;
    case EmitterDistribution::InvGaussian: {
      const double v = (random_unit() + random_unit() + random_unit()) / 3;
      // Swaps the two halves so that the crowded middle moves to the ends: 0.5 becomes 0 and 0.49
      // becomes 0.99.
      return v < 0.5 ? v + 0.5 : v - 0.5;
    }
  }
  return random_unit();
}

void emit(SystemData& s, const EmitterData& e, ParticleType type, int n) {
  if (!type_at(type)) return;
  for (int k = 0; k < n; ++k) {
    // For a line both axes share one draw, so points run from (xmin, ymin) to (xmax, ymax) instead
    // of filling the box.
    double u = spread(e.distribution), v = u;
    if (e.shape != EmitterShape::Line) {
      v = spread(e.distribution);
      // Ellipse and diamond: draw again until inside (few tries on average).
      for (int tries = 0; tries < 16; ++tries) {
        const double dx = u - 0.5, dy = v - 0.5;
        // Tested in a unit square centred on 0.5, where the ellipse is a circle of radius 0.5; the
        // lerp below stretches it to the region. A corner has 0.5 against 0.25 and is drawn again.
        // After 16 redraws the last point is used untested, so the loop always ends.
        const bool in = e.shape == EmitterShape::Ellipse   ? dx * dx + dy * dy <= 0.25
                        : e.shape == EmitterShape::Diamond ? std::fabs(dx) + std::fabs(dy) <= 0.5
                                                           : true;
        if (in) break;
        u = spread(e.distribution);
        v = spread(e.distribution);
      }
    }
    // Spawned one at a time because each particle needs its own position.
    spawn(s, lerp(e.xmin, e.xmax, u), lerp(e.ymin, e.ymax, v), type.index, c_white, 1);
  }
}

// A spawn asked for by a particle during update, held back until the walk over the array is done.
struct Pending {
  double x, y;
  int type, n;
};

// Order matters: streams emit first, so their particles age and move in this same update; then the
// array is walked and compacted; then the pending spawns are added, and those wait until the next
// update for their first step.
void update(SystemData& s) {
  for (int id : s.emitters) {
    const EmitterData& e = g.emitters[static_cast<size_t>(id)];
    if (e.alive && e.stream_n != 0) emit(s, e, e.stream_type, spawn_count(e.stream_n));
  }
  // Static so that its storage is reused between calls; it is emptied before each use.
  static std::vector<Pending> pending;
  pending.clear();
  size_t w = 0;
  const size_t n = s.particles.size();
  for (size_t r = 0; r < n; ++r) {
    Particle p = s.particles[r];
    const TypeData& t = g.types[static_cast<size_t>(p.type)];
    // Particles of a destroyed type vanish here without their death spawns.
    if (!t.alive) continue;
    // A particle of life 1 survives its first update at age 1 and dies in the second, at age 2.
    if (++p.age > p.life) {
      // Uses the position from the last step, since a dying particle is not moved again.
      if (t.death_n != 0 && type_at(t.death_type))
        pending.push_back({p.x, p.y, t.death_type.index, spawn_count(t.death_n)});
      continue;
    }
    p.speed = std::max(0.0, p.speed + t.speed_incr);
    p.direction += t.dir_incr;
    p.angle += t.ang_incr;
    p.size = std::max(0.0, p.size + t.size_incr);
    // Gravity is added as a vector and turned back into speed and direction: speed 3 to the right
    // with 4 straight down becomes speed 5, pointing down and right.
    if (t.grav_amount != 0) {
      const double vx = lengthdir_x(p.speed, p.direction) + lengthdir_x(t.grav_amount, t.grav_dir);
      const double vy = lengthdir_y(p.speed, p.direction) + lengthdir_y(t.grav_amount, t.grav_dir);
      p.speed = std::sqrt(vx * vx + vy * vy);
      // A speed of 0 has no direction, so the old one is kept for later acceleration.
      if (p.speed > 0) p.direction = point_direction(0, 0, vx, vy);
    }
    const double wg = wiggle(p);
    // Wiggle bends only this step and is not stored, so it does not build up over time. A wiggle
    // larger than the speed can move the particle backwards for a while.
    const double sp = p.speed + t.speed_wiggle * wg, dir = p.direction + t.dir_wiggle * wg;
    p.x += lengthdir_x(sp, dir);
    p.y += lengthdir_y(sp, dir);
    if (t.step_n != 0 && type_at(t.step_type))
      pending.push_back({p.x, p.y, t.step_type.index, spawn_count(t.step_n)});
    // w never passes r, so survivors slide forward over the dead and keep their order, oldest
    // first.
    s.particles[w++] = p;
  }
  s.particles.resize(w);
  // Must follow the resize: spawn appends to the same array, and cutting it to w afterwards would
  // drop the new particles.
  for (const Pending& q : pending) spawn(s, q.x, q.y, q.type, c_white, q.n);
}

void draw_particle(const SystemData& s, const Particle& p) {
  const TypeData& t = g.types[static_cast<size_t>(p.type)];
  if (!t.alive) return;
  const double wg = wiggle(p);
  const double size = p.size + t.size_wiggle * wg;
  double angle = p.angle + t.ang_wiggle * wg;
  if (t.ang_relative) angle += p.direction;
  const Colour col = colour_of(t, p);
  const double alpha = alpha_of(t, p);
  // The system's offset is added only for display; stored positions stay relative to it.
  const double x = p.x + s.ox, y = p.y + s.oy;
  // Remembered so that an additive particle leaves the blend mode as it found it for whatever is
  // drawn next.
  const BlendMode old = gpu_get_blendmode();
  if (t.additive) gpu_set_blendmode(BlendMode::Add);
  if (t.use_sprite) {
    double frame = p.frame;
    if (t.animate) {
      const int frames = std::max(1, sprite_get_number(t.sprite));
      // Stretch plays the frames once over the life, so 4 frames at half life show frame 2.
      // Otherwise the animation moves one frame per update from the starting frame.
      frame = t.stretch ? life_fraction(p) * frames : p.frame + p.age;
      // At the end of its life the fraction is 1, which would give the frame after the last.
      if (t.stretch) frame = std::min(frame, frames - 1.0);
    }
    draw_sprite_ext(t.sprite, frame, x, y, size * t.xscale, size * t.yscale, angle, col, alpha);
  } else {
    const Image& img = particles::shape_image(t.shape);
    gfx::ImageDraw d;
    d.image = &img;
    d.sw = img.width;
    d.sh = img.height;
    gfx::Affine m = gfx::rotate_scale(angle, size * t.xscale, size * t.yscale);
    const double cx = img.width / 2.0, cy = img.height / 2.0;
    // Moves the rotated and scaled image so that its centre, not its corner, lands on x, y.
    m.tx = x - (m.a * cx + m.c * cy);
    m.ty = y - (m.b * cx + m.d * cy);
    d.place = m;
    d.tint = col;
    d.alpha = alpha;
    gfx::draw_image(d);
  }
  if (t.additive) gpu_set_blendmode(old);
}

void draw_system(const SystemData& s) {
  if (s.old_to_new)
    for (const Particle& p : s.particles) draw_particle(s, p);
  else
    for (auto it = s.particles.rbegin(); it != s.particles.rend(); ++it) draw_particle(s, *it);
}

}  // namespace

// --- The drawer ---------------------------------------------------------------------------------

// Stands in the room at the system's depth; game queries never name it.
class oParticleSystemDrawer : public Instance {
  RT_OBJECT(oParticleSystemDrawer, Instance)
 public:
  int system = -1;
  void on_draw() override {
    const SystemData* s = sys_at(ParticleSystem{system});
    // The handle test lets just one drawer paint the system, so two in the same room cannot draw
    // it twice.
    if (!s || s->drawer != handle()) {
      // Left over from a room the player came back to; its system has a newer drawer (or none).
      instance_destroy(this);
      return;
    }
    // The drawer stays when automatic drawing is off; it simply paints nothing.
    if (s->auto_draw) draw_system(*s);
  }
};
RT_DEFINE_INTERNAL_OBJECT(oParticleSystemDrawer)

namespace {

// Finds the instance by slot and generation alone, without the liveness test in resolve; callers
// judge its state themselves.
Instance* slot_instance(Handle h) {
  return core().slot_instance(h);
}

double depth_for(SystemData& s) {
  if (!s.layer.empty() && runtime_exists())
    if (const Layer* l = layer_get(s.layer)) s.depth = l->depth;
  return s.depth;
}

// Gives the system a drawer in the current room (or moves it to the system's depth).
void ensure_drawer(int index) {
  SystemData& s = *g.systems[static_cast<size_t>(index)];
  if (!runtime_exists() || !s.auto_draw) return;
  Instance* d = slot_instance(s.drawer);
  if (d && RuntimeCore::present(d)) {
    d->depth = depth_for(s);
    return;
  }
  auto* nd = instance_create_depth<oParticleSystemDrawer>(0, 0, depth_for(s));
  nd->system = index;
  // on_draw compares against this handle, so a drawer that is not recorded here would destroy
  // itself.
  s.drawer = nd->handle();
}

void drop_drawer(SystemData& s) {
  if (!runtime_exists()) return;
  if (Instance* d = slot_instance(s.drawer); d && d->alive()) instance_destroy(d);
  s.drawer = noone;
}

}  // namespace

// --- Systems ------------------------------------------------------------------------------------

ParticleSystem part_system_create() {
  g.systems.push_back(std::make_unique<SystemData>());
  const int index = static_cast<int>(g.systems.size() - 1);
  ensure_drawer(index);
  return ParticleSystem{index};
}

void part_system_destroy(ParticleSystem ps) {
  SystemData* s = sys_at(ps);
  if (!s) return;
  drop_drawer(*s);
  // The emitters are only flagged; removing them from the table would shift the ids of the others.
  for (int id : s->emitters) g.emitters[static_cast<size_t>(id)].alive = false;
  g.systems[static_cast<size_t>(ps.index)].reset();
}

bool part_system_exists(ParticleSystem ps) {
  return sys_at(ps) != nullptr;
}

// Takes the emitters along with the particles; part_particles_clear keeps them.
void part_system_clear(ParticleSystem ps) {
  if (SystemData* s = sys_at(ps)) {
    s->particles.clear();
    part_emitter_destroy_all(ps);
  }
}

void part_system_depth(ParticleSystem ps, double depth) {
  if (SystemData* s = sys_at(ps)) {
    // Cleared first, or depth_for would put the layer's depth back over the new value.
    s->layer.clear();
    s->depth = depth;
    ensure_drawer(ps.index);
  }
}

void part_system_layer(ParticleSystem ps, std::string_view layer) {
  SystemData* s = sys_at(ps);
  if (!s || !runtime_exists()) return;
  // An unknown layer changes nothing, so the system keeps its former layer and depth.
  if (!layer_get(layer)) {
    log("part_system_layer: no layer \"" + std::string(layer) + "\" in this room");
    return;
  }
  s->layer = std::string(layer);
  ensure_drawer(ps.index);
}

double part_system_get_depth(ParticleSystem ps) {
  SystemData* s = sys_at(ps);
  return s ? depth_for(*s) : 0;
}

// Applied when drawing, so particles already in flight shift together with the system.
void part_system_position(ParticleSystem ps, double x, double y) {
  if (SystemData* s = sys_at(ps)) {
    s->ox = x;
    s->oy = y;
  }
}

void part_system_automatic_update(ParticleSystem ps, bool on) {
  if (SystemData* s = sys_at(ps)) s->auto_update = on;
}

void part_system_automatic_draw(ParticleSystem ps, bool on) {
  if (SystemData* s = sys_at(ps)) {
    s->auto_draw = on;
    ensure_drawer(ps.index);
  }
}

void part_system_draw_order(ParticleSystem ps, bool old_to_new) {
  if (SystemData* s = sys_at(ps)) s->old_to_new = old_to_new;
}

// Works whatever auto_update says, so with that left on this step comes on top of the frame's own.
void part_system_update(ParticleSystem ps) {
  if (SystemData* s = sys_at(ps)) update(*s);
}

void part_system_drawit(ParticleSystem ps) {
  if (const SystemData* s = sys_at(ps)) draw_system(*s);
}

void part_particles_create(ParticleSystem ps, double x, double y, ParticleType type, int n) {
  part_particles_create_colour(ps, x, y, type, c_white, n);
}

void part_particles_create_colour(ParticleSystem ps, double x, double y, ParticleType type,
                                  Colour colour, int n) {
  SystemData* s = sys_at(ps);
  // n is a plain count here: a negative one creates nothing, unlike in bursts and streams, where
  // it is a chance.
  if (s && type_at(type)) spawn(*s, x, y, type.index, colour, n);
}

void part_particles_clear(ParticleSystem ps) {
  if (SystemData* s = sys_at(ps)) s->particles.clear();
}

int part_particles_count(ParticleSystem ps) {
  const SystemData* s = sys_at(ps);
  return s ? static_cast<int>(s->particles.size()) : 0;
}

// n counts from the oldest particle, and an index past the end returns false with out untouched.
// The values repeat the formulas of draw_particle, so change both together.
bool part_particles_get(ParticleSystem ps, int n, ParticleInfo& out) {
  const SystemData* s = sys_at(ps);
  if (!s || n < 0 || static_cast<size_t>(n) >= s->particles.size()) return false;
  const Particle& p = s->particles[static_cast<size_t>(n)];
  const TypeData& t = g.types[static_cast<size_t>(p.type)];
  const double wg = wiggle(p);
  out.x = p.x + s->ox;
  out.y = p.y + s->oy;
  out.size = p.size + t.size_wiggle * wg;
  out.angle = p.angle + t.ang_wiggle * wg + (t.ang_relative ? p.direction : 0);
  out.colour = colour_of(t, p);
  out.alpha = alpha_of(t, p);
  out.age = p.age;
  out.life = p.life;
  return true;
}

// --- Types --------------------------------------------------------------------------------------

ParticleType part_type_create() {
  g.types.emplace_back();
  return ParticleType{static_cast<std::int32_t>(g.types.size() - 1)};
}

void part_type_destroy(ParticleType t) {
  // The entry stays in the table because living particles still index it; the next update of their
  // system drops them.
  if (TypeData* d = type_at(t)) d->alive = false;
}

bool part_type_exists(ParticleType t) {
  return type_at(t) != nullptr;
}

void part_type_clear(ParticleType t) {
  // Resets every setting but keeps the id usable, since a fresh TypeData is alive.
  if (TypeData* d = type_at(t)) *d = TypeData{};
}

void part_type_shape(ParticleType t, ParticleShape shape) {
  if (TypeData* d = type_at(t)) {
    d->use_sprite = false;
    d->shape = shape;
  }
}

void part_type_sprite(ParticleType t, Sprite sprite, bool animate, bool stretch, bool random) {
  if (TypeData* d = type_at(t)) {
    // An invalid sprite makes the type fall back to its shape.
    d->use_sprite = sprite.valid();
    d->sprite = sprite;
    d->animate = animate;
    d->stretch = stretch;
    d->random_frame = random;
  }
}

void part_type_size(ParticleType t, double min, double max, double incr, double wiggle) {
  if (TypeData* d = type_at(t)) {
    d->size_min = min;
    d->size_max = max;
    d->size_incr = incr;
    d->size_wiggle = wiggle;
  }
}

void part_type_scale(ParticleType t, double xscale, double yscale) {
  if (TypeData* d = type_at(t)) {
    d->xscale = xscale;
    d->yscale = yscale;
  }
}

void part_type_speed(ParticleType t, double min, double max, double incr, double wiggle) {
  if (TypeData* d = type_at(t)) {
    d->speed_min = min;
    d->speed_max = max;
    d->speed_incr = incr;
    d->speed_wiggle = wiggle;
  }
}

void part_type_direction(ParticleType t, double min, double max, double incr, double wiggle) {
  if (TypeData* d = type_at(t)) {
    d->dir_min = min;
    d->dir_max = max;
    d->dir_incr = incr;
    d->dir_wiggle = wiggle;
  }
}

void part_type_gravity(ParticleType t, double amount, double direction) {
  if (TypeData* d = type_at(t)) {
    d->grav_amount = amount;
    d->grav_dir = direction;
  }
}

void part_type_orientation(ParticleType t, double min, double max, double incr, double wiggle,
                           bool relative) {
  if (TypeData* d = type_at(t)) {
    d->ang_min = min;
    d->ang_max = max;
    d->ang_incr = incr;
    d->ang_wiggle = wiggle;
    d->ang_relative = relative;
  }
}

void part_type_colour1(ParticleType t, Colour c) {
  part_type_colour3(t, c, c, c);
}

void part_type_colour2(ParticleType t, Colour c1, Colour c2) {
  if (TypeData* d = type_at(t)) {
    d->colour_mode = ColourMode::Two;
    d->colour_random = TypeData::Random::None;
    d->c1 = c1;
    d->c2 = c2;
  }
}

void part_type_colour3(ParticleType t, Colour c1, Colour c2, Colour c3) {
  if (TypeData* d = type_at(t)) {
    // Three equal colours need no blending, so the cheaper single mode is used; part_type_colour1
    // relies on this.
    d->colour_mode = (c1 == c2 && c2 == c3) ? ColourMode::One : ColourMode::Three;
    d->colour_random = TypeData::Random::None;
    d->c1 = c1;
    d->c2 = c2;
    d->c3 = c3;
  }
}

// Each particle gets one random point between the two colours at spawn and keeps it for life.
void part_type_colour_mix(ParticleType t, Colour c1, Colour c2) {
  if (TypeData* d = type_at(t)) {
    d->colour_mode = ColourMode::PerParticle;
    d->colour_random = TypeData::Random::Mix;
    d->c1 = c1;
    d->c2 = c2;
  }
}

void part_type_colour_rgb(ParticleType t, int rmin, int rmax, int gmin, int gmax, int bmin,
                          int bmax) {
  if (TypeData* d = type_at(t)) {
    d->colour_mode = ColourMode::PerParticle;
    d->colour_random = TypeData::Random::Rgb;
    const double r[6] = {double(rmin), double(rmax), double(gmin),
                         double(gmax), double(bmin), double(bmax)};
    std::copy(std::begin(r), std::end(r), d->rnd);
  }
}

void part_type_colour_hsv(ParticleType t, double hmin, double hmax, double smin, double smax,
                          double vmin, double vmax) {
  if (TypeData* d = type_at(t)) {
    d->colour_mode = ColourMode::PerParticle;
    d->colour_random = TypeData::Random::Hsv;
    const double r[6] = {hmin, hmax, smin, smax, vmin, vmax};
    std::copy(std::begin(r), std::end(r), d->rnd);
  }
}

void part_type_alpha1(ParticleType t, double a) {
  part_type_alpha3(t, a, a, a);
}

void part_type_alpha2(ParticleType t, double a1, double a2) {
  // The mean in the middle turns the two halves into one straight fade: 1 to 0 passes through 0.5.
  part_type_alpha3(t, a1, (a1 + a2) / 2, a2);
}

void part_type_alpha3(ParticleType t, double a1, double a2, double a3) {
  if (TypeData* d = type_at(t)) {
    d->a1 = a1;
    d->a2 = a2;
    d->a3 = a3;
  }
}

void part_type_blend(ParticleType t, bool additive) {
  if (TypeData* d = type_at(t)) d->additive = additive;
}

void part_type_life(ParticleType t, double min, double max) {
  if (TypeData* d = type_at(t)) {
    d->life_min = min;
    d->life_max = max;
  }
}

// Applies at every update a particle survives, at its position after the move; a negative n is a
// chance, rolled for each particle.
void part_type_step(ParticleType t, int n, ParticleType type) {
  if (TypeData* d = type_at(t)) {
    d->step_n = n;
    d->step_type = type;
  }
}

void part_type_death(ParticleType t, int n, ParticleType type) {
  if (TypeData* d = type_at(t)) {
    d->death_n = n;
    d->death_type = type;
  }
}

// --- Emitters -----------------------------------------------------------------------------------

ParticleEmitter part_emitter_create(ParticleSystem ps) {
  SystemData* s = sys_at(ps);
  if (!s) return ParticleEmitter{};
  g.emitters.emplace_back();
  const int id = static_cast<int>(g.emitters.size() - 1);
  s->emitters.push_back(id);
  return ParticleEmitter{id};
}

void part_emitter_destroy(ParticleSystem ps, ParticleEmitter em) {
  if (EmitterData* e = emitter_at(ps, em)) {
    e->alive = false;
    auto& list = sys_at(ps)->emitters;
    // Leaves the system's list too, so that update no longer walks over it.
    list.erase(std::remove(list.begin(), list.end(), em.index), list.end());
  }
}

void part_emitter_destroy_all(ParticleSystem ps) {
  if (SystemData* s = sys_at(ps)) {
    for (int id : s->emitters) g.emitters[static_cast<size_t>(id)].alive = false;
    s->emitters.clear();
  }
}

bool part_emitter_exists(ParticleSystem ps, ParticleEmitter em) {
  return emitter_at(ps, em) != nullptr;
}

void part_emitter_clear(ParticleSystem ps, ParticleEmitter em) {
  // Region and stream return to their defaults, so the emitter stops streaming but still exists.
  if (EmitterData* e = emitter_at(ps, em)) *e = EmitterData{};
}

void part_emitter_region(ParticleSystem ps, ParticleEmitter em, double xmin, double xmax,
                         double ymin, double ymax, EmitterShape shape,
                         EmitterDistribution distribution) {
  if (EmitterData* e = emitter_at(ps, em)) {
    e->xmin = xmin;
    e->xmax = xmax;
    e->ymin = ymin;
    e->ymax = ymax;
    e->shape = shape;
    e->distribution = distribution;
  }
}

void part_emitter_burst(ParticleSystem ps, ParticleEmitter em, ParticleType type, int n) {
  // The particles appear at once, outside the update, and nothing about the burst is stored in the
  // emitter.
  if (EmitterData* e = emitter_at(ps, em)) emit(*sys_at(ps), *e, type, spawn_count(n));
}

// Only stores the request; each update of the system then emits it. A count of 0 ends the stream,
// and a negative one emits a particle now and then.
void part_emitter_stream(ParticleSystem ps, ParticleEmitter em, ParticleType type, int n) {
  if (EmitterData* e = emitter_at(ps, em)) {
    e->stream_type = type;
    e->stream_n = n;
  }
}

// --- The frame ----------------------------------------------------------------------------------

void particles_system_frame() {
  for (size_t i = 0; i < g.systems.size(); ++i) {
    SystemData* s = g.systems[i].get();
    // Destroyed systems leave an empty slot behind.
    if (!s) continue;
    if (s->auto_update) update(*s);
    // Also runs for systems with automatic updates off, which still need a drawer in the current
    // room.
    ensure_drawer(static_cast<int>(i));
  }
}

// Empties the tables, so new ids start from 0 again.
void particles_system_shutdown() {
  g.systems.clear();
  g.types.clear();
  g.emitters.clear();
}

}  // namespace rt
