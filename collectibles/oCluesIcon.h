// oCluesIcon: the clue toast. Every place that finds a clue makes one, in front of everything, in
// the step that sets the clue's flag: a jingle, and the toast fading in at the lower right corner
// for two seconds and out again.
#pragma once

#include <string>

#include "runtime/object.h"

class oCluesIcon : public rt::Instance {
  RT_OBJECT(oCluesIcon, rt::Instance)

 public:
  std::string state = "START";
  double a = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// The granting rule every clue site follows: only while the clue's flag is 0, set it and show
/// the toast at (x, y). True when the clue was found now. Saves nothing itself (the toast does).
bool GrantClue(int clue, double x = 0, double y = 0);
