// Placed pieces that only choose their depth, frame or alpha: the roof over the lake's water, the
// well's fence, the lost cabin's pillars, the tent, the phone post and the garden entrance light.
#pragma once

#include <string>

#include "runtime/object.h"

class oLakeWaterHouse : public rt::Instance {
  RT_OBJECT(oLakeWaterHouse, rt::Instance)
 public:
  std::string state = "SHOW";
  double a = 1;
  void on_create() override;
  void on_step() override;
};

class oFenceWell : public rt::Instance {
  RT_OBJECT(oFenceWell, rt::Instance)
 public:
  void on_create() override;
};

class oLostCabinPillar : public rt::Instance {
  RT_OBJECT(oLostCabinPillar, rt::Instance)
 public:
  void on_create() override;
};

class oTent : public rt::Instance {
  RT_OBJECT(oTent, rt::Instance)
 public:
  void on_create() override;
};

class oPhonePost : public rt::Instance {
  RT_OBJECT(oPhonePost, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

class oEntranceTopLight : public rt::Instance {
  RT_OBJECT(oEntranceTopLight, rt::Instance)
 public:
  void on_step() override;
};
