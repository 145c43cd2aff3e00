// oFishRidaWoods: Rida fishing, in the woods and at Dazoro's cabin (in the cabin the same actor is
// Rida and Dazoro in one picture). She is the talker of the woods' and the cabin's scenes: she
// walks up, fades, opens scenes on her timers, darkens the screen and at last turns into Dazoro
// before the wipe to the in-fiction fishing scene.
#pragma once

#include <nlohmann/json.hpp>

#include "runtime/object.h"

class oFishRidaWoods : public rt::Instance {
  RT_OBJECT(oFishRidaWoods, rt::Instance)

 public:
  static constexpr int kTalkTimer = 0, kGoneTimer = 1, kCabinTalkTimer = 2, kDazoroTimer = 3,
                       kWipeTimer = 4;

  bool move = false;    // walking up by spd
  double spd = 0.2;     // px a frame
  bool shadow = true;   // her shadow under her
  bool fade = false;    // fading out
  bool fadeout = false; // the black over the screen rises
  double aa = 0;        // that black's alpha

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
