// oCamera: the room's view follows it. It eases toward `follow` (or per axis toward a fixed point),
// shakes on request (screenshake), and eases the view's size and angle. oPoint is the anchor rooms
// and scenes point it at.
#pragma once

#include <algorithm>

#include "runtime/object.h"
#include "runtime/rng.h"

/// What the camera eases toward: one instance, or an object standing for its first instance.
struct CameraTarget {
  rt::Handle instance = rt::noone;
  const rt::ObjectType* object = nullptr;

  CameraTarget() = default;
  CameraTarget(const rt::Instance* inst) : instance(inst ? inst->handle() : rt::noone) {}  // NOLINT
  CameraTarget(const rt::ObjectType& type) : object(&type) {}                              // NOLINT
  /// The instance it stands for now, or null (no one, gone, or no instance of the object).
  rt::Instance* get() const;
  bool is(const rt::ObjectType& type) const;
};

class oCamera : public rt::Instance {
  RT_OBJECT(oCamera, rt::Instance)

 public:
  CameraTarget follow;
  double xTo = 0, yTo = 0;
  double a = 0.1;
  double spd = 0.06;
  double offsetx = 0, offsety = 10;
  double shakeMagnitude = 0, shakeRemain = 0, shakeLength = 0;
  double zoom_level = 1;
  double zoomRate = 0.4;
  double default_zoom_width = 320, default_zoom_height = 180;
  double camAngle = 0;
  double camAngleSpd = 0.4;
  double camAngleGet = 0;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_room_start() override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;

  /// Centres the room's view on the camera, kept inside the room.
  void ApplyView() const;
};

class oPoint : public rt::Instance {
  RT_OBJECT(oPoint, rt::Instance)
 public:
  void on_create() override { visible = false; }
  void on_step() override;
};

/// One shake step of something that shakes like the camera (its x, y and the three shake
/// fields): random moves within the remaining strength, which then dies out linearly; nothing
/// moves while no shake was ever started.
template <class T>
void shake_step(T& self) {
  if (self.shakeLength <= 0) return;
  self.x += rt::random_range(-self.shakeRemain, self.shakeRemain);
  self.y += rt::random_range(-self.shakeRemain, self.shakeRemain);
  self.shakeRemain = std::max(0.0, self.shakeRemain - self.shakeMagnitude / self.shakeLength);
}

/// Starts a shake of `magnitude` pixels over `length` frames on every camera whose running shake
/// is weaker; a weaker request during a stronger shake is ignored.
void screenshake(double magnitude, double length);
