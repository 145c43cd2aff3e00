// oHandCrawl: the Hand crawling past Rida at her piano. The player crawls left and right (faster
// while "run" is held); on a hide spot (any trigger zone) it counts as hidden and sinks into
// shadow. The piano's stop scares it; one caught in the open gets the gardener's jumpscare 20
// frames later (timer 0).
#pragma once

#include <string>

#include "runtime/object.h"

class oHandCrawl : public rt::Instance {
  RT_OBJECT(oHandCrawl, rt::Instance)

 public:
  static constexpr int kCatchTimer = 0;

  std::string state = "MOVE";  // "MOVE", "SCARE", "CUTSCENE" or empty (does nothing)
  double spd = 0.25;
  bool hidden = false;
  bool idle = false;  // out of play: always hidden
  double a = 0.6;     // the dark copy over the crawler

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The piano's stop: scared from frame 0, and caught 20 frames on unless hidden right now.
  void Scare();
};
