// Vortex rings and speed lines: spinning rings that grow and fade (the labyrinth's end, the
// intro's tunnel, the portal fall, the Watcher's scene) and radial lines streaking across the view.
// Purely visual: they take no input and end by themselves or with their room.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oRingLabyrinthEnd : public rt::Instance {
  RT_OBJECT(oRingLabyrinthEnd, rt::Instance)
 public:
  double spd = 0, spd1 = 0, spd2 = 0;  // turning speeds: the ring, the overlay, one nothing draws
  double spdMax = 13;
  bool speedUp = false;
  rt::Colour c = 16711935;  // magenta
  double aa = 0.45;
  bool white = false;
  double awhite = 0;
  double ia = 0;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

/// A ring tunnel: a ring every `spd` frames, walking around eight spawn points.
class RingTunnel : public rt::Instance {
 public:
  int spd = 26;
  int point = 0;
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}

 protected:
  virtual void Ring(double x, double y) = 0;
};

class oRingManager : public RingTunnel {
  RT_OBJECT(oRingManager, RingTunnel)

 protected:
  void Ring(double x, double y) override;
};

class oRingManagerBG : public RingTunnel {
  RT_OBJECT(oRingManagerBG, RingTunnel)
 public:
  void on_create() override;
  void on_step() override;

 protected:
  void Ring(double x, double y) override;
};

/// A ring's turn and growth in one frame: spun by `spin` degrees, grown by `grow` on both axes.
void SpinAndGrow(rt::Instance& ring, double spin, double grow);

class oRingTransition : public rt::Instance {
  RT_OBJECT(oRingTransition, rt::Instance)
 public:
  double spd = 10, s = 0.05;
  void on_create() override;
  void on_step() override;
};

class oRingTransition1 : public rt::Instance {
  RT_OBJECT(oRingTransition1, rt::Instance)
 public:
  double spd = 10, s = 0.02;
  void on_create() override;
  void on_step() override;
};

class oRingTransitionBG : public rt::Instance {
  RT_OBJECT(oRingTransitionBG, rt::Instance)
 public:
  double spd = 5, s = 0.015, a = 0.005, aa = 0.45;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

class oSpeedLines : public rt::Instance {
  RT_OBJECT(oSpeedLines, rt::Instance)
 public:
  rt::Colour c = rt::c_white;
  int t = 5;
  double xx = 0, yy = 0.6;
  double spd = 0.7;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};

class oSpeedLine : public rt::Instance {
  RT_OBJECT(oSpeedLine, rt::Instance)
 public:
  double height = 15;
  rt::Colour c = rt::c_white;
  double a = 0.5;
  double spd = 0.7, xx = 0, yy = 0.6;
  void on_step() override;
  void on_draw() override;
};
