// oHandFightCrush: the Hand in the third boxer's fist. The Hand loses health slowly while the
// player mashes the directions to break free; running out of health in the grip is a knock-down
// like any other, or on the losing one the end of the fight.
#pragma once

#include <string>

#include "minigames/fights/HandGetUp.h"
#include "minigames/fights/MashMeter.h"
#include "runtime/object.h"

class oHandFightCrush : public rt::Instance, public HandGetUp {
  RT_OBJECT(oHandFightCrush, rt::Instance)

 public:
  MashMeter meter = MashMeter::Make(115, 0.4, 0, 0);  // not drawn
  bool start = false;
  std::string state = "PC";
  double ii = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  bool lost_ = false;
  void Escape();
  void Floored();
};
