// The rocks of the portal fall: three kinds that can hit the Hand (from above, from the left,
// from the right), three kinds of background debris that never do, and the dust of a hit. Each
// keeps one random frame and spins; it is drawn, then darkened by a black copy at its `a`.
#pragma once

#include "runtime/object.h"

class PortalRock : public rt::Instance {
 public:
  double size = 1;
  double spin = 0;
  double spd = 0;
  double drift = 0;
  double a = 0.005;
  bool hit = false;  // the rock from above: armed once it passed the Hand's height band

  void on_draw() override;

 protected:
  void Begin(rt::Sprite sprite);
  /// Hitting kinds: plays the hit and takes the health when `can_hit` and it touches the Hand.
  bool HitsHand(bool can_hit);
  virtual bool Hitting() const { return true; }
  virtual double SecondBlack() const { return 0; }
};

class oPortalProjectile : public PortalRock {
  RT_OBJECT(oPortalProjectile, rt::Instance)
 public:
  double fall = 1;
  void on_create() override;
  void on_step() override;
};

class oPortalProjectileSide : public PortalRock {
  RT_OBJECT(oPortalProjectileSide, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

class oPortalProjectileSide1 : public PortalRock {
  RT_OBJECT(oPortalProjectileSide1, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

class oPortalProjectileBG : public PortalRock {
  RT_OBJECT(oPortalProjectileBG, rt::Instance)
 public:
  double fall = 1;
  void on_create() override;
  void on_step() override;

 protected:
  bool Hitting() const override { return false; }
  double SecondBlack() const override;
};

class oPortalProjectileSideBG : public PortalRock {
  RT_OBJECT(oPortalProjectileSideBG, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;

 protected:
  bool Hitting() const override { return false; }
};

class oPortalProjectileSideBG1 : public PortalRock {
  RT_OBJECT(oPortalProjectileSideBG1, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;

 protected:
  bool Hitting() const override { return false; }
};

class oPortalDust : public rt::Instance {
  RT_OBJECT(oPortalDust, rt::Instance)
 public:
  double spin = 0;
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};
