// oWarpPlayer: carries Rida's spawn point across a warp. Made in the room being left (where it
// takes Rida away), it places her, her flashlight and her shadow in the new room's first frames.
#pragma once

#include "runtime/object.h"

class oWarpPlayer : public rt::Instance {
  RT_OBJECT(oWarpPlayer, rt::Instance)

 public:
  double xx = 0, yy = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};
