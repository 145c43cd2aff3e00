// oMousePlayer: the Hand, the player's avatar. It reads only the input snapshot (and the run and
// action verbs), moves by shifting its physics position, and is driven by the rest of the game
// through its fields and timers.
#pragma once

#include <string>

#include "runtime/object.h"

class oMousePlayer : public rt::Instance {
  RT_OBJECT(oMousePlayer, rt::Instance)

 public:
  std::string state = "MOVE";
  bool idle = false;
  double spd = 2;
  int face = 90;
  bool move = false;
  int xaxis = 0, yaxis = 0;
  double dir = 0;
  double len = 0, hspd = 0, vspd = 0;
  bool lantern = false;
  bool shovel = false;
  bool show = true;
  bool shadow = true;
  bool question = false;
  bool grass = false;
  bool boost = true;
  bool recharge = false;
  double knockback = 3;
  int knockdir = 0;
  bool hit = false;
  double CTSspd = 1;
  double targetx = 0, targety = 0;
  double aa = 0;
  double i = 0;
  bool run = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Moves the Hand (body and instance) by (dx, dy) pixels.
  void Shift(double dx, double dy);
  /// Places the Hand (body and instance) at (px, py).
  void Place(double px, double py);
  /// The swim boost a caught fish gives: a spent dash at full speed, its wake now and again soon.
  void SwimBoost();

 private:
  void StepMove();
  void StepSwim();
  void StepSwimKnockback();
  void StepPortal();
  void StepRunDown();
  void ReadAxes();
};

/// Sets the calling instance's depth in front of or behind Rida by who stands lower.
void checkDepth(rt::Instance& self);
