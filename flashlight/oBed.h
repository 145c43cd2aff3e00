// The props of the house: Mom's bed, whose animation is her speaking and over which sleeping Zs
// rise while no one talks to her, and the house's placed light.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oBed : public rt::Instance {
  RT_OBJECT(oBed, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};

class oSleepZs : public rt::Instance {
  RT_OBJECT(oSleepZs, rt::Instance)

 public:
  void on_create() override;
};

class oHouseLight : public rt::Instance {
  RT_OBJECT(oHouseLight, rt::Instance)

 public:
  rt::Colour c = 16777215;
  double a = 1;

  void on_create() override;
  void on_draw() override;
};
