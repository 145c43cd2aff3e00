// The Hand's own scripted moments: oHandFall (falling into a room, five presses to get up, then
// the playable Hand), oHandDeath (the transformation death) and the hand thing's two appearances
// in the woods, oHandThingWoods and oHandThingWoods1.
#pragma once

#include <string>

#include "runtime/object.h"

class oHandFall : public rt::Instance {
  RT_OBJECT(oHandFall, rt::Instance)

 public:
  std::string state = "FALL";
  double spd = 1;  // px per frame, growing while it falls
  int move = 0;    // get-up presses so far
  int press = 0;   // 1 while the press prompt is drawn
  double i = 0;    // frame of the prompt
  double a = 1;    // alpha of the prompt

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oHandDeath : public rt::Instance {
  RT_OBJECT(oHandDeath, rt::Instance)

 public:
  bool change = false;
  int vibrations = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oHandThingWoods : public rt::Instance {
  RT_OBJECT(oHandThingWoods, rt::Instance)

 public:
  bool start = false, move = false, leave = false, fadeout = false;
  double spd = 0.25;
  double a = 0;  // the vignette's alpha

  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
};

class oHandThingWoods1 : public rt::Instance {
  RT_OBJECT(oHandThingWoods1, rt::Instance)

 public:
  bool start = false, move = false, show = false;
  double spd = 1.25;

  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
};
