// o3DCamera: a test camera for trying rooms from a perspective eye. Nothing creates it; a room
// may place it. The eye looks straight at the room from `distance` in front of the view's centre
// with a vertical field of view of `fov` degrees: left and right narrow and widen the field of
// view, up and down move the eye in and out. Looking straight at the flat room, the perspective
// shows exactly the rectangle the view frustum cuts from the room's plane, so it is applied as
// the view's size around its centre (the near and far planes cut nothing from a flat room).
#pragma once

#include "runtime/object.h"

class o3DCamera : public rt::Instance {
  RT_OBJECT(o3DCamera, rt::Instance)

 public:
  double distance = -100;  // the eye's offset from the room's plane (in front of it: negative)
  double fov = 90;         // vertical field of view in degrees
  double aspect = 16.0 / 9;

  void on_create() override;
  void on_step() override;
  void on_draw_begin() override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;

  /// Height of the room the eye sees on the plane.
  double VisibleHeight() const;
};
