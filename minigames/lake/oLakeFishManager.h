// The fish spawner of a contest room: 3 to 8 fish, and a notice once the area has none left.
#pragma once

#include "runtime/object.h"

class oLakeFishManager : public rt::Instance {
  RT_OBJECT(oLakeFishManager, rt::Instance)

 public:
  int t = 3;
  bool start = false;
  bool nofish = false;
  bool fade = false;
  double a = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};
