// oHandFightCrush: the Hand in the third boxer's fist. The Hand loses health slowly while the
// player mashes the directions to break free; running out of health in the grip is a knock-down
// like any other, or on the losing one the end of the fight.
#pragma once

#include <string>

#include "minigames/fights/HandGetUp.h"

class oHandFightCrush : public HandGetUp {
  RT_OBJECT(oHandFightCrush, HandGetUp)

 public:
  oHandFightCrush();
  std::string state = "PC";

  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void OnPictureEnd() override;
  void OnTimer(int n) override;
  void OnHandUp() override;
  void OnResume() override;
  void Floored();
};
