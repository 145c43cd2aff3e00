// Particles: systems that hold and draw particles, types that say how a particle looks, moves and
// lives, and emitters that create them over a region, in bursts or in a stream.
//
// A system draws itself in the world pass at its depth (or on a layer) unless automatic drawing is
// turned off, and updates itself once per frame after the step unless automatic updating is off.
// Types are shared by every system. Randomness comes from the game's seeded generator.
//
// Life is counted in frames: a particle with life n is drawn n times and then dies. Its life is
// drawn between the two bounds of the type's range; either bound may be below 0 or the lower above
// the upper, and a particle whose life comes out at 0 or below dies at once, unseen.
#pragma once

#include <string_view>

#include "runtime/types.h"

namespace rt {

struct ParticleSystemTag {};
struct ParticleTypeTag {};
struct ParticleEmitterTag {};
using ParticleSystem = AssetId<ParticleSystemTag>;
using ParticleType = AssetId<ParticleTypeTag>;
using ParticleEmitter = AssetId<ParticleEmitterTag>;

/// Built-in pictures: pixel is one pixel across at size 1, the others 64.
enum class ParticleShape {
  Pixel,
  Disk,
  Square,
  Line,
  Star,
  Sphere,
  Flare,
  Spark,
  Explosion,
  Cloud,
  Smoke,
  Snow,
};

enum class EmitterShape { Rectangle, Ellipse, Diamond, Line };
/// How emitted particles spread over the region: evenly, bunched at the centre, or at the edges.
enum class EmitterDistribution { Linear, Gaussian, InvGaussian };

// --- Systems ------------------------------------------------------------------------------------

/// A new empty system at depth 0 that updates and draws itself.
ParticleSystem part_system_create();
/// Destroys the system with its particles and emitters.
void part_system_destroy(ParticleSystem ps);
bool part_system_exists(ParticleSystem ps);
/// Removes the system's particles and emitters.
void part_system_clear(ParticleSystem ps);
/// Draws the system at this depth in the world pass.
void part_system_depth(ParticleSystem ps, double depth);
/// Draws the system with the named layer of the current room (at its depth).
void part_system_layer(ParticleSystem ps, std::string_view layer);
double part_system_get_depth(ParticleSystem ps);
/// Draws the particles shifted by (x, y).
void part_system_position(ParticleSystem ps, double x, double y);
/// Whether the system updates once per frame by itself (on by default).
void part_system_automatic_update(ParticleSystem ps, bool on);
/// Whether the system draws itself in the world pass (on by default).
void part_system_automatic_draw(ParticleSystem ps, bool on);
/// Oldest particles drawn first (the default) or newest first.
void part_system_draw_order(ParticleSystem ps, bool old_to_new);
/// Advances the system one frame now: streams emit, particles age, move and die.
void part_system_update(ParticleSystem ps);
/// Draws the system now, into the current target.
void part_system_drawit(ParticleSystem ps);

/// Creates n particles of the type at (x, y) in the system.
void part_particles_create(ParticleSystem ps, double x, double y, ParticleType type, int n);
/// Same, with their colour multiplied by colour.
void part_particles_create_colour(ParticleSystem ps, double x, double y, ParticleType type,
                                  Colour colour, int n);
/// Removes every particle of the system (emitters stay).
void part_particles_clear(ParticleSystem ps);
/// Number of live particles in the system.
int part_particles_count(ParticleSystem ps);

/// A particle as it would be drawn now (tests, debugging).
struct ParticleInfo {
  double x = 0, y = 0;
  double size = 0, angle = 0;
  Colour colour = c_white;
  double alpha = 1;
  int age = 0, life = 0;
};
/// The nth particle of the system (0 = oldest); false when there is none.
bool part_particles_get(ParticleSystem ps, int n, ParticleInfo& out);

// --- Types --------------------------------------------------------------------------------------

/// A new type: a white pixel of size 1, no motion, alpha 1, life 100 frames.
ParticleType part_type_create();
/// Destroys the type; its particles vanish at the next update.
void part_type_destroy(ParticleType t);
bool part_type_exists(ParticleType t);
/// Puts the type back to its defaults.
void part_type_clear(ParticleType t);

void part_type_shape(ParticleType t, ParticleShape shape);
/// A sprite instead of a shape: animate plays its frames (stretch: spread over the life),
/// random starts each particle on a random frame.
void part_type_sprite(ParticleType t, Sprite sprite, bool animate, bool stretch, bool random);
/// Size drawn between min and max, growing by incr per frame, swaying by up to wiggle.
void part_type_size(ParticleType t, double min, double max, double incr, double wiggle);
void part_type_scale(ParticleType t, double xscale, double yscale);
/// Speed in pixels per frame.
void part_type_speed(ParticleType t, double min, double max, double incr, double wiggle);
/// Direction of motion in degrees (0 right, 90 up).
void part_type_direction(ParticleType t, double min, double max, double incr, double wiggle);
/// Pull of amount pixels per frame per frame toward direction (270 is down).
void part_type_gravity(ParticleType t, double amount, double direction);
/// Angle of the picture; relative adds the direction of motion.
void part_type_orientation(ParticleType t, double min, double max, double incr, double wiggle,
                           bool relative);
void part_type_colour1(ParticleType t, Colour c);
/// From c1 at birth to c2 at death.
void part_type_colour2(ParticleType t, Colour c1, Colour c2);
/// From c1 through c2 at half of the life to c3.
void part_type_colour3(ParticleType t, Colour c1, Colour c2, Colour c3);
/// Each particle a random mix of the two colours.
void part_type_colour_mix(ParticleType t, Colour c1, Colour c2);
/// Each particle a random colour with channels (0..255) in the ranges.
void part_type_colour_rgb(ParticleType t, int rmin, int rmax, int gmin, int gmax, int bmin,
                          int bmax);
/// Each particle a random colour with hue, saturation and value (0..255) in the ranges.
void part_type_colour_hsv(ParticleType t, double hmin, double hmax, double smin, double smax,
                          double vmin, double vmax);
void part_type_alpha1(ParticleType t, double a);
void part_type_alpha2(ParticleType t, double a1, double a2);
/// Alpha from a1 at birth through a2 at half of the life to a3.
void part_type_alpha3(ParticleType t, double a1, double a2, double a3);
/// Additive blending (glows) instead of normal.
void part_type_blend(ParticleType t, bool additive);
/// Life in frames, drawn between min and max (see the top of this file).
void part_type_life(ParticleType t, double min, double max);
/// Each frame every particle of the type creates n of `type` where it is (n < 0: one with a
/// chance of 1 in -n).
void part_type_step(ParticleType t, int n, ParticleType type);
/// A dying particle of the type creates n of `type` where it dies (n < 0: one, 1 in -n).
void part_type_death(ParticleType t, int n, ParticleType type);

// --- Emitters -----------------------------------------------------------------------------------

/// A new emitter of the system: a point at (0, 0), streaming nothing.
ParticleEmitter part_emitter_create(ParticleSystem ps);
void part_emitter_destroy(ParticleSystem ps, ParticleEmitter em);
void part_emitter_destroy_all(ParticleSystem ps);
bool part_emitter_exists(ParticleSystem ps, ParticleEmitter em);
/// Back to a point at (0, 0), streaming nothing.
void part_emitter_clear(ParticleSystem ps, ParticleEmitter em);
/// The region particles appear in: x from xmin to xmax, y from ymin to ymax (a line runs from
/// (xmin, ymin) to (xmax, ymax)).
void part_emitter_region(ParticleSystem ps, ParticleEmitter em, double xmin, double xmax,
                         double ymin, double ymax, EmitterShape shape,
                         EmitterDistribution distribution);
/// Creates n particles of the type over the region now.
void part_emitter_burst(ParticleSystem ps, ParticleEmitter em, ParticleType type, int n);
/// Creates n particles of the type over the region at every update (n < 0: one particle every
/// -n frames on average; 0 stops the stream).
void part_emitter_stream(ParticleSystem ps, ParticleEmitter em, ParticleType type, int n);

}  // namespace rt
