// The dive tutorial of lvGardenLakeBelowStart: three swim dashes, then three practice fish to
// catch one after another, then on to the first contest room. The practice fish oTrainingFish
// only turns to the Hand; oShineFish is the sparkle it leaves.
#pragma once

#include <string>

#include "core/CheckKeyImage.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

class oCTSTrainingFish : public rt::Instance {
  RT_OBJECT(oCTSTrainingFish, rt::Instance)

 public:
  std::string state = "DASH_CHECK";
  int dodged = 0;
  int catchState = 0;  // the key shown: 0 "action", 1 "interact", -1 none
  double aa = 1;
  KeyImageFrames keys;
  double questionI = 0;
  bool questionPlayed = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  rt::RichText line_;
};

class oTrainingFish : public rt::Instance {
  RT_OBJECT(oTrainingFish, rt::Instance)

 public:
  std::string state = "IDLE";
  bool get = false;
  int dir = 1;

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oShineFish : public rt::Instance {
  RT_OBJECT(oShineFish, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};
