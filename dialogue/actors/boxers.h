// The Boxers in the real world: oBoxers (a talker of the well and labyrinth scenes that keeps its
// depth in front of or behind the Hand, can stand in the dark, shows off and walks away), and
// beside it the Boxers who run off, their shadow in the garden, the Boxers carried into the
// portal, the watcher of the three page quests and the labyrinth entrance's Fingertaker.
#pragma once

#include <string>

#include "runtime/object.h"

class oBoxers : public rt::Instance {
  RT_OBJECT(oBoxers, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "SHOW", "UP", or "" when a scene has it
  bool dark = false;
  double aa = 0.85;
  bool depthCheck = true;
  double spd = 2;
  bool shadow = true;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
};

class oBoxersRun : public rt::Instance {
  RT_OBJECT(oBoxersRun, rt::Instance)

 public:
  bool run = false, fade = false, dark = false;

  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
};

class oBoxersShadow : public rt::Instance {
  RT_OBJECT(oBoxersShadow, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

class oBoxersHeld : public rt::Instance {
  RT_OBJECT(oBoxersHeld, rt::Instance)

 public:
  double scale = 1;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

class oBoxersPages : public rt::Instance {
  RT_OBJECT(oBoxersPages, rt::Instance)

 public:
  int page = 0;
  int hide = 0;

  void on_step() override;
  void on_draw() override {}
};

class oFingertaker : public rt::Instance {
  RT_OBJECT(oFingertaker, rt::Instance)

 public:
  bool snd = true;

  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};
