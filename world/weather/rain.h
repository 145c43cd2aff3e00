// Rain: perspective streaks that fall toward their landing point around the view and burst into
// splashes (with ripples on the lake), the sources that scatter them, and the drops and ripples
// rooms place on the ground.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

/// One streak. It lands (a splash) once its height is spent, after 15 frames at the usual speed.
class obj_rain : public rt::Instance {
  RT_OBJECT(obj_rain, rt::Instance)
 public:
  double height = 10;
  double spd = 0.7;
  double a = 0.8;
  rt::Colour c = rt::c_white;
  /// Upward lean of the streak's direction.
  double mid = 1.4;
  /// Given by the well's drip; nothing reads it.
  double splash = 0;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

/// A rain source: t streaks per frame over the view widened by 100 pixels on every side.
class oRain : public rt::Instance {
  RT_OBJECT(oRain, rt::Instance)
 public:
  rt::Colour c = rt::c_white;
  int t = 3;
  void on_create() override;
  void on_step() override;
  void on_draw() override {}
};

/// A heavier source: 20 streaks per frame.
class obj_rain_generator : public rt::Instance {
  RT_OBJECT(obj_rain_generator, rt::Instance)
 public:
  void on_step() override;
  void on_draw() override {}
};

/// Placed in no room and made by no code; where it turns up it is one more ordinary source (it
/// used to add sources every frame without end).
class oRainGenerator : public oRain {
  RT_OBJECT(oRainGenerator, oRain)
};

/// Scatters n streaks of colour c over the view widened by 100 pixels; returns the last one.
obj_rain* ScatterRain(int n, rt::Colour c);

class obj_splash : public rt::Instance {
  RT_OBJECT(obj_splash, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
};

class oRainDrop : public rt::Instance {
  RT_OBJECT(oRainDrop, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

class oRainDrop1 : public rt::Instance {
  RT_OBJECT(oRainDrop1, rt::Instance)
 public:
  bool respawn = false;
  void on_create() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oRainDropWater : public rt::Instance {
  RT_OBJECT(oRainDropWater, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

class oRainDropWater1 : public rt::Instance {
  RT_OBJECT(oRainDropWater1, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};
