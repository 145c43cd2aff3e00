// oBrightnessMenu: the brightness screen. Up and down move global.gamma in steps of 0.01 between
// its bounds, and the brightness pass shows the change at once; confirm or back saves and gives the
// hub the input back through its timer 2.
#pragma once

#include <string>

#include "runtime/object.h"

class oBrightnessMenu : public rt::Instance {
  RT_OBJECT(oBrightnessMenu, rt::Instance)

 public:
  bool accept = false;
  std::string title;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// The brightness as the screen writes it: two decimals, a whole number without any.
std::string BrightnessText(double gamma);
