// oPointHTML: an anchor that shakes like the camera and eases after the playground encounter's
// director, so a camera following it gets both the chase and the shake.
#pragma once

#include "runtime/object.h"
#include "world/camera/oCamera.h"

class oPointHTML : public rt::Instance {
  RT_OBJECT(oPointHTML, rt::Instance)

 public:
  CameraTarget follow;
  double shakeMagnitude = 0, shakeRemain = 0, shakeLength = 0;

  void on_create() override { visible = false; }
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;
};
