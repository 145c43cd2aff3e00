// oControlMoveKey: the older movement picture: W A S D, the arrow keys, or a gamepad.
#pragma once

#include "runtime/object.h"

class oControlMoveKey : public rt::Instance {
  RT_OBJECT(oControlMoveKey, rt::Instance)

 public:
  static constexpr int kWasd = 0, kArrows = 1, kGamepad = 2;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};
