// oBasementWall: the close-up of the basement wall (made by a zone of lvRidaBasement1 on the
// layer "Wall"). It covers the view with the wall's picture and an exit button; interact leaves
// it, but not in its first frames, so the press that opened it does not close it at once.
#pragma once

#include <nlohmann/json.hpp>

#include "runtime/object.h"

class oBasementWall : public rt::Instance {
  RT_OBJECT(oBasementWall, rt::Instance)

 public:
  double i = 1;         // the exit button's frame: 1 up, 0 pressed
  bool accept = false;  // interact leaves

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
