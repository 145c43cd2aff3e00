// The creatures of the woods' cutscenes: oCTSHandThing walks down after the running Hand and
// takes it when it reaches it; oCTSHandThing1 walks out at the foot of the slope, where the slash
// of light cuts it in two.
#pragma once

#include <nlohmann/json.hpp>

#include "dialogue/directors/CutsceneDirector.h"

class oCTSHandThing : public CutsceneDirector {
  RT_OBJECT(oCTSHandThing, CutsceneDirector)

 public:
  bool walk = true;     // walking down
  double spd = 1.5;     // px per frame
  bool follow = false;  // steering toward the Hand's x

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oCTSHandThing1 : public CutsceneDirector {
  RT_OBJECT(oCTSHandThing1, CutsceneDirector)

 public:
  bool walk = false;
  double spd = 0.15;

  void on_create() override;
  void on_step() override {
    if (walk) y += spd;
  }
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override { out["walk"] = walk; }
};
