// oFightChoose: the rematch chooser of lvFightChoose. The player steps through the three boxers
// and starts one's fight or leaves to the well.
#pragma once

#include <string>

#include "runtime/object.h"

class oFightChoose : public rt::Instance {
  RT_OBJECT(oFightChoose, rt::Instance)

 public:
  int fight = 1;  // the chosen boxer
  int ii = 1;     // the row: 1 fight, 0 leave, 2 chosen
  bool accept = false;
  int li = 0, ri = 0;
  std::string text;
  bool shown = true;  // drawn until the player leaves

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
