// oColCamera: a camera zone. While the Hand stands in it the zone gives the camera its own target,
// fixed point and offsets; it gives the camera back when the Hand leaves or a scene begins.
#pragma once

#include <string>

#include "runtime/object.h"
#include "world/camera/oCamera.h"

class oColCamera : public rt::Instance {
  RT_OBJECT(oColCamera, rt::Instance)

 public:
  CameraTarget follow;
  double xTo = 0, yTo = 0;
  double offsetx = 0, offsety = 10;
  double offsetyDefault = 10;
  std::string state = "START";

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}

 private:
  void Push() const;
  void GiveBack() const;
};
