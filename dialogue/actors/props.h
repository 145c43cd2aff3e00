// Scene props: small objects scenes, directors and mini-games create or place for one visual or
// sound effect, each with at most one state and no decision of its own.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

// A flash over the screen, removed at the end of its animation.
class oFlash : public rt::Instance {
  RT_OBJECT(oFlash, rt::Instance)
 public:
  void on_create() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_animation_end() override;
};

// A petal spinning up behind the day cards.
class oFlowerBG : public rt::Instance {
  RT_OBJECT(oFlowerBG, rt::Instance)
 public:
  double s = 0, a = 0, aa = 0, spd = 0, size = 1;
  rt::Colour c = rt::c_white;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

// A flower pot that looks up when Ziz's photo asks it to.
class oFlowerPot : public rt::Instance {
  RT_OBJECT(oFlowerPot, rt::Instance)
 public:
  std::string state = "IDLE";
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

// A planted flower that sways.
class oFlowers : public rt::Instance {
  RT_OBJECT(oFlowers, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
};

// A footprint: a step's sound, then it fades (and stays, invisible).
class oFootstep : public rt::Instance {
  RT_OBJECT(oFootstep, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

// A cloud drifting left across the room, round again from the right.
class oGardenClouds : public rt::Instance {
  RT_OBJECT(oGardenClouds, rt::Instance)
 public:
  double spd = 0.4;
  void on_create() override;
  void on_step() override;
};

// The gate the Boxers' pages open.
class oGate : public rt::Instance {
  RT_OBJECT(oGate, rt::Instance)
 public:
  void on_step() override;
};
