// oFadeOutPC: the uncovering fade some rooms place at their start. It plays at once, drawn in the
// world at the view's corner, and keeps the long black hold of the game-over screen.
#pragma once

#include "runtime/object.h"

class oFadeOutPC : public rt::Instance {
  RT_OBJECT(oFadeOutPC, rt::Instance)

 public:
  /// Animation speed of the late start on the game-over screen.
  double spd = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};
