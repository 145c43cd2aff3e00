// oControlsQuit: the controls sub-menu beside the remapping screen: change the controls, the
// cursor speed, back. It owns leaving the controls screens: it saves the settings and the
// bindings, and goes back to the settings menu or, in the first-run setup, on to CURSORSETUP.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"

class oControlsQuit : public rt::Instance {
  RT_OBJECT(oControlsQuit, rt::Instance)

 public:
  static constexpr int kTimerRepeat = 0, kTimerAccept = 1;
  std::array<std::string, 3> option;
  int menu_index = 0;
  bool accept = true;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Saves the settings and the bindings and closes the controls screens.
  void Leave();
};
