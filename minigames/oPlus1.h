// oPlus1: the plus-one pop of a scored basket or a caught fish. It plays its picture once where it
// was made, with a short rumble, and goes. Creators put it in front of the scene (depth -999999).
#pragma once

#include "runtime/object.h"

class oPlus1 : public rt::Instance {
  RT_OBJECT(oPlus1, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};
