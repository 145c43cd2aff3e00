/*
 * Drives one strength value, a, from the distance to the nearest evil fish, and uses it both as
 * the alpha of a full-screen sprite and as the gain of a looping sound. The step moves a through
 * four named states, and the draw and sound code clamp it, because it runs slightly past 0 and 1
 * before a state ends.
 */
#include "minigames/lake/oVignetteGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oGamma.h"
#include "minigames/lake/oUnderwaterHUD.h"
#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kNearPx = 90;
constexpr double kRisePerFrame = 0.03;
constexpr double kFallPerFrame = 0.005;
constexpr double kFrozenFadeMs = 100;
constexpr double kRestFadeMs = 1000;
}  // namespace

void oVignetteGame::on_create() {
  audio = rt::audio_play_sound(aAmbienceScary1Low, 0, true, 0);
}

void oVignetteGame::on_step() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  // Outside the contest rooms the fish play no part, and a follows the gamma setting while an
  // oGamma exists.
  if (!hand || FishRoundOfRoom() == 0) {
    if (rt::instance_exists<oGamma>()) a = global.gamma - 1;
    return;
  }
  if (hand->idle)
    rt::audio_sound_gain(audio, 0, kFrozenFadeMs);
  else
    rt::audio_sound_gain(audio, std::clamp(a, 0.0, 1.0), 0);
  const double near = NearestEvilFishPx();
  if (state == "FADEIN") {
    // Rising from 0 takes 34 frames (34 x 0.03 = 1.02); falling back takes about 200. A change of
    // direction spends one frame without moving a.
    if (near <= kNearPx) {
      a += kRisePerFrame;
      if (a > 1) state = "FADEIN_END";
    } else {
      state = "FADEOUT";
    }
  } else if (state == "FADEOUT") {
    if (near > kNearPx) {
      a -= kFallPerFrame;
      if (a < 0) state = "FADEOUT_END";
    } else {
      state = "FADEIN";
    }
  } else if (state == "FADEIN_END") {
    if (near > kNearPx) state = "FADEOUT";
  } else if (state == "FADEOUT_END") {
    if (near <= kNearPx) state = "FADEIN";
    rt::audio_sound_gain(audio, 0, kRestFadeMs);
  }
}

void oVignetteGame::on_draw_gui() {
  rt::draw_sprite_ext(sVignetteGame, 0, 0, 0, 1, 1, 0, rt::c_white, std::clamp(a, 0.0, 1.0));
}

void oVignetteGame::on_clean_up() {
  rt::audio_stop_sound(audio);
}

void oVignetteGame::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["state"] = state;
}

RT_DEFINE_OBJECT(oVignetteGame)
