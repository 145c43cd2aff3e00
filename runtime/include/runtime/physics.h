// 2D rigid-body physics (Box2D) for instances.
//
// Each room that uses physics has one world, made on first use and dropped when the room is left
// (a persistent room keeps it with its kept instances). The world steps once per frame, 1/60 s,
// between step and end step. Units at this API are the game's: pixels, pixels per second, degrees
// (counter-clockwise on screen, like image_angle), with kPhysicsPixelsPerMetre pixels to a metre
// inside the engine. Densities are kg per square metre, so mass = density * area in m².
//
// After each step, instances with moving (dynamic or kinematic) bodies get x, y (and image_angle,
// unless the body has fixed rotation) from their body. Writing x or y (or image_angle) in game
// code moves the body before the next step, like phy_position_set. An instance that is destroyed,
// or leaves the room, loses its body.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "runtime/object.h"

namespace rt {

inline constexpr double kPhysicsPixelsPerMetre = 32;

enum class BodyKind { Static, Kinematic, Dynamic };

/// One shape of a body, in pixels relative to the instance's origin (before image_angle). Boxes
/// touch at their edges; polygons keep the engine's skin and stop about 0.3 px short.
struct PhysicsShape {
  enum class Kind { Box, Circle, Polygon };
  Kind kind = Kind::Box;
  double left = 0, top = 0, right = 0, bottom = 0;  // Box: right/bottom exclusive, like a mask
  double cx = 0, cy = 0, radius = 0;                // Circle
  std::vector<std::pair<double, double>> points;    // Polygon: convex, 3 to 8 points

  static PhysicsShape box(double left, double top, double right, double bottom);
  static PhysicsShape circle(double radius, double cx = 0, double cy = 0);
  static PhysicsShape polygon(std::vector<std::pair<double, double>> points);
};

struct PhysicsBodyDef {
  BodyKind kind = BodyKind::Dynamic;
  bool fixed_rotation = false;
  double density = 1;
  double friction = 0.2;
  double restitution = 0;
  double linear_damping = 0;
  double angular_damping = 0;
  /// Sensors report contacts but do not push anything.
  bool sensor = false;
  /// Empty: one box from the instance's collision mask (mask_index or sprite, scaled).
  std::vector<PhysicsShape> shapes;
};

/// What a contact handler is told about one touching pair.
struct PhysicsContact {
  /// True on the first step of the contact.
  bool began = false;
  /// A contact point and the normal from this body towards the other (none for sensors).
  bool has_point = false;
  double point_x = 0, point_y = 0;
  double normal_x = 0, normal_y = 0;
};

/// Called after the step once for every body the instance's body touches (every step while
/// touching). Destroying either instance, or any body, inside it is safe.
using PhysicsContactFn =
    std::function<void(Instance& self, Instance& other, const PhysicsContact&)>;

// --- Bodies --------------------------------------------------------------------------------------

/// Gives the instance a body (replacing one it has) at its position and image_angle; false
/// (logged) when no shape can be made, e.g. no mask or a degenerate polygon.
bool physics_body_create(Instance& inst, const PhysicsBodyDef& def = {});
void physics_body_destroy(Instance& inst);
bool physics_body_exists(const Instance& inst);

/// The body's position in room pixels (the instance's x/y when it has no body).
double phy_position_x(const Instance& inst);
double phy_position_y(const Instance& inst);
/// Moves the body (and the instance) there at once; contacts are resolved by the next step.
void phy_position_set(Instance& inst, double x, double y);
/// Body angle in degrees, counter-clockwise like image_angle.
double phy_rotation(const Instance& inst);
void phy_rotation_set(Instance& inst, double degrees);
void phy_fixed_rotation_set(Instance& inst, bool fixed);

/// Linear velocity in pixels per second.
double phy_linear_velocity_x(const Instance& inst);
double phy_linear_velocity_y(const Instance& inst);
void phy_linear_velocity_set(Instance& inst, double vx, double vy);
/// Angular velocity in degrees per second (counter-clockwise).
double phy_angular_velocity(const Instance& inst);
void phy_angular_velocity_set(Instance& inst, double degrees_per_second);
/// Mass in kg (0 for static and kinematic bodies).
double phy_mass(const Instance& inst);
bool phy_awake(const Instance& inst);

/// An impulse (kg * pixels/s) at a point in room pixels: changes velocity by impulse / mass.
void physics_apply_impulse(Instance& inst, double px, double py, double ix, double iy);
/// A force (kg * pixels/s²) at a point in room pixels, for the next step only.
void physics_apply_force(Instance& inst, double px, double py, double fx, double fy);
/// A torque for the next step only (kg * pixels² / s²).
void physics_apply_torque(Instance& inst, double torque);

// --- Contacts ------------------------------------------------------------------------------------

/// Sets (or with an empty function clears) the instance's contact handler.
void physics_contact_handler_set(Instance& inst, PhysicsContactFn fn);
/// The instances the body touched in the last step, in creation order.
std::vector<Instance*> physics_touching(const Instance& inst);

// --- The room's world ----------------------------------------------------------------------------

/// Gravity in pixels per second squared (the room's gravity_x/y until set).
void physics_world_gravity(double gx, double gy);
double physics_world_gravity_x();
double physics_world_gravity_y();
/// Pauses (true) or resumes the current room's simulation; positions may still be written.
void physics_pause_enable(bool pause);
bool physics_paused();

}  // namespace rt
