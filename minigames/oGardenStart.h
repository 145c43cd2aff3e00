// oGardenStart: the START banner. It counts the player in (three count pictures, then the START
// word) and then launches the mini-game of the room it stands in from one table, and goes.
#pragma once

#include "runtime/object.h"

class oGardenStart : public rt::Instance {
  RT_OBJECT(oGardenStart, rt::Instance)

 public:
  int state = 0;  // 0 counting, 1 the START word, 2 launching
  int t = 60;     // frames per count step
  double percent = 0;
  double scale = 0;
  double rot = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void PopIn();
  void Launch();
};
