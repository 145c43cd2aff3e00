/*
 * Times the coin pop in three states: 0 sets up a1, 1 holds a at 1 while a1 and the picture fade,
 * and 2 lowers a and then destroys the instance.
 */
#include "minigames/lake/oLakeFish_Bunbuns.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"

namespace {
constexpr double kPlusShown = 4;  // "+" at full strength for 60 frames, fading over 20
constexpr double kFadePerFrame = 0.1;
constexpr double kPlusFadePerFrame = 0.05;
constexpr double kEndBelow = -10;  // 111 frames
constexpr double kCounterFadePerFrame = 0.1;
}  // namespace

void oLakeFish_Bunbuns::on_create() {
  sprite_index = sLakeFish_Bunbuns;
  image_speed = 0;
  image_index = 1;
}

void oLakeFish_Bunbuns::on_step() {
  switch (state) {
    case 0:
      a1 = kPlusShown;
      state = 1;
      break;
    case 1:
      a = 1;
      image_index = 1;
      // The picture's alpha doubles as the clock of this state: it is used up after about 10 steps
      // but counts on below zero, so stopping it at 0 would keep the pop in state 1 for good.
      image_alpha -= kFadePerFrame;
      a1 -= kPlusFadePerFrame;
      if (image_alpha < kEndBelow) state = 2;
      break;
    default:
      a -= kCounterFadePerFrame;
      if (a < 0) rt::instance_destroy(this);
      break;
  }
}

void oLakeFish_Bunbuns::dump_fields(nlohmann::json& out) const {
  out["coinsGain"] = coinsGain;
  out["state"] = state;
  out["a"] = a;
  out["a1"] = a1;
}

RT_DEFINE_OBJECT(oLakeFish_Bunbuns)
