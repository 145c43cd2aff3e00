// The canoe of the lake's surface: it sits on the Hand, shows the canoe and the hand for its eight
// facings and leaves a wake while it moves; by the fishing spot's bubbles it aims, fishes and
// dives into the first contest room.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oCanoePlayer : public rt::Instance {
  RT_OBJECT(oCanoePlayer, rt::Instance)

 public:
  std::string state = "IDLE";
  bool idle = false;
  bool show = true;
  bool top = false;
  double i = 0;
  double dir = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Follow();
  void Aim();
};

/// The fishing picture for an aim `dir` in degrees. The sectors are half-open, so a direction on
/// a boundary takes the sector above it and every direction aims somewhere.
rt::Sprite CanoeFishSprite(double dir);
