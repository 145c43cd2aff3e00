// oCTSBallPit: Rida upside down in the playground's ball pit after the slide. The player grabs her
// with the cursor and pulls her out: balls burst, she lands, comes to herself (the ball-pit scene)
// and the walking Rida takes the figure's place.
#pragma once

#include <string>

#include "runtime/object.h"

class oCTSBallPit : public rt::Instance {
  RT_OBJECT(oCTSBallPit, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "GRAB", "END", then ""
  bool change = false;         // the pull is through: the camera stays on her

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};
