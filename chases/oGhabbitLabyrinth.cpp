// oGhabbitLabyrinth: a figure pacing to and fro between walls. It turns at a wall at most once
// every 20 frames, so it walks clear of the wall it turned at first.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "runtime/collision.h"
#include "world/avatar/oCollision.h"

namespace {
constexpr int kTurnTimer = 0, kTurnFrames = 20;
}  // namespace

class oGhabbitLabyrinth : public rt::Instance {
  RT_OBJECT(oGhabbitLabyrinth, rt::Instance)

 public:
  std::string state = "RIGHT";
  double spd = 1;
  bool change = true;

  void on_create() override { sprite_index = sGhabbitLabyrinth; }
  void on_step() override {
    const bool right = state != "LEFT";
    x += right ? spd : -spd;
    image_xscale = right ? 1 : -1;
    if (change && rt::place_meeting<oCollision>(*this, x, y)) {
      state = right ? "LEFT" : "RIGHT";
      change = false;
      alarm[kTurnTimer] = kTurnFrames;
    }
  }
  void on_alarm(int n) override {
    if (n == kTurnTimer) change = true;
  }
  void dump_fields(nlohmann::json& out) const override {
    out["state"] = state;
    out["change"] = change;
  }
};

RT_DEFINE_OBJECT(oGhabbitLabyrinth)
