// oFadeWarp: the flashlight strand's black dip while Rida walks through a warp: darkens, holds
// black, clears, then goes. The room change itself belongs to the warp zone.
#pragma once

#include "runtime/object.h"

class oFadeWarp : public rt::Instance {
  RT_OBJECT(oFadeWarp, rt::Instance)

 public:
  double a = 0;
  int state = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};
