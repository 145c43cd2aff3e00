// oCTSHandFallWoods: the trunk has broken under the Hand and it falls down the slope. It lands,
// a second creature walks out below, and a slash of light cuts it in two (oCTSRidaSlash); then
// the night scene of lvWoodsLake2CTS.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "dialogue/directors/CutsceneDirector.h"

class oCTSHandFallWoods : public CutsceneDirector {
  RT_OBJECT(oCTSHandFallWoods, CutsceneDirector)

 public:
  double groundY = 3810;    // where it lands
  double grav = 0.1;        // px per frame, each frame
  double jumpHeight = 0.4;  // the first upward kick
  bool isJumping = false;   // falling
  double jumpSpeed = 0;
  bool jump = true;  // start a fall
  std::string state = "IDLE";

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override { draw_self(); }
  void dump_fields(nlohmann::json& out) const override;
};
