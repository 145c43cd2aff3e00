// oZizCrawl: Ziz crawling beside the Hand past the gardener at her piano. He mirrors the player's
// left and right (faster while "run" is held), hides on any trigger zone, and when the piano stops
// while he is in the open, the gardener's jumpscare comes 20 frames later (timer 0).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "runtime/object.h"

class oZizCrawl : public rt::Instance {
  RT_OBJECT(oZizCrawl, rt::Instance)

 public:
  static constexpr int kCatchTimer = 0;

  std::string state = "MOVE";  // "MOVE", "SCARE", "CUTSCENE" or empty (frozen)
  double spd = 0.25;           // px per frame
  bool hidden = false;         // touching a hide spot (any trigger zone)
  double a = 0;                // alpha of his dark copy

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The piano's stop: scared from frame 0, and caught 20 frames on unless hidden right now.
  void Scare();
};
