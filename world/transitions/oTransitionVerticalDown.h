// oTransitionVerticalDown: the vertical wipe run the other way, from below the screen downward
// out of it. Rooms may place it.
#pragma once

#include "runtime/object.h"

class oTransitionVerticalDown : public rt::Instance {
  RT_OBJECT(oTransitionVerticalDown, rt::Instance)

 public:
  double xx = 0, yy = 681, spd = 20;

  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};
