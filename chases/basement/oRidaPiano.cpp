/*
 * Runs a cycle of playing, stopping and turning back. Timer 0 ends the playing, scares the
 * crawlers and starts the timers for the shake and the turn back. The turning-back animation, when
 * it ends, restores "IDLE" and sets timer 0 again, so two stops cannot overlap. on_step reads the
 * warning straight from timer 0's remaining count and builds up the flash and vignette that are
 * drawn from it.
 */
#include "chases/basement/oRidaPiano.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/basement/oHandCrawl.h"
#include "dialogue/actors/oZizCrawl.h"
#include "core/rumble.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kWarningFrames = 200;  // the warning shows while fewer frames are left
constexpr double kFlashCreep = 0.001, kVignetteCreep = 0.01, kFlashFade = 0.01;
constexpr double kFlashAtStop = 1.5;
constexpr int kShakeFrames = 10, kTurnBackFrames = 300;
constexpr double kStopFadeMs = 300, kResumeFadeMs = 500;
constexpr int kLookingUpFrame = 3;  // she keeps looking up from here
// The flash's tint: red 0.9, green 0, blue 1.
constexpr rt::Colour kFlashTint = rt::make_colour_rgb(230, 0, 255);
// The stop's rumble: peak, sustain level, pan, attack, decay, sustain, release.
constexpr double kRumblePeak = 0.8, kRumbleSustainLevel = 0.2, kRumblePan = 0;
constexpr int kRumbleAttack = 0, kRumbleDecay = 30, kRumbleSustain = 60, kRumbleRelease = 100;

}  // namespace

void oRidaPiano::on_create() {
  state = "IDLE";
  sprite_index = sRidaPianoDown;
  if (!rt::audio_is_playing(aSadPiano)) rt::audio_play_sound(aSadPiano, 0, true);
  // Set even if the track was already running, because a stop leaves it playing at gain 0.
  rt::audio_sound_gain(aSadPiano, vMax, 0);
  a = aa = 0;
  StopLater();
}

void oRidaPiano::StopLater() {
  alarm[kStopTimer] = static_cast<int>(rt::irandom_range(kStopLo, kStopHi));
}

void oRidaPiano::on_step() {
  // Both bounds are strict: 200 frames left gives no warning, 199 does, and a timer that has run
  // out gives none.
  const bool warning = alarm[kStopTimer] > 0 && alarm[kStopTimer] < kWarningFrames;
  rt::layer_set_visible("Shake_1", warning);
  if (warning) {
    a += kFlashCreep;
    // At 0.01 a frame the vignette reaches full opacity after 100 frames, about halfway through
    // the warning, while the flash has only gained 0.1.
    aa += kVignetteCreep;
  } else {
    aa = 0;
  }
  // The empty state matches neither branch, which leaves the turning-back sprite in place until
  // its animation ends.
  if (state == "IDLE") {
    sprite_index = sRidaPianoDown;
  } else if (state == "STOP") {
    sprite_index = sRidaPianoUp;
    a = std::max(0.0, a - kFlashFade);
  }
  if (rt::room_get_name(rt::room()) == "lvRidaBasementSneak") {
    if (rt::Layer* flash = rt::layer_get("Flash")) {
      flash->effect.kind = rt::LayerEffect::Kind::Colourise;
      flash->effect.tint = kFlashTint;
      // `a` starts a stop at 1.5, so the clamp holds the flash at full for about 50 frames before
      // it fades over the next 100.
      flash->effect.intensity = std::clamp(a, 0.0, 1.0);
    }
  }
}

void oRidaPiano::on_alarm(int n) {
  switch (n) {
    case kStopTimer:
      state = "STOP";
      rt::audio_play_sound(aSadPianoStop, 0, false);
      rt::audio_sound_gain(aSadPiano, 0, kStopFadeMs);  // it runs on, unheard
      RumbleEnvelope(kRumblePeak, kRumbleSustainLevel, kRumblePan, kRumbleAttack, kRumbleDecay,
                     kRumbleSustain, kRumbleRelease);
      rt::layer_set_visible("Shake_1", false);
      sprite_index = sRidaPianoUp;
      image_index = 0;
      // Each crawler judges itself by the `hidden` it holds at this moment, so the catch is
      // settled here, not when the jumpscare appears.
      rt::with<oHandCrawl>([](oHandCrawl& c) { c.Scare(); });
      rt::with<oZizCrawl>([](oZizCrawl& z) { z.Scare(); });
      rt::layer_set_visible("Shake", true);
      alarm[kShakeTimer] = kShakeFrames;
      a = kFlashAtStop;
      alarm[kTurnBackTimer] = kTurnBackFrames;
      break;
    case kShakeTimer:
      rt::layer_set_visible("Shake", false);
      break;
    case kTurnBackTimer:
      // Must leave "STOP" along with the sprite change: on_step would otherwise put the looking-up
      // sprite back, and the cycle would never return to "IDLE".
      state = "";
      sprite_index = sRidaPianoUpFinished;
      image_index = 0;
      break;
    default:
      break;
  }
}

void oRidaPiano::on_animation_end() {
  if (sprite_index == sRidaPianoUp) {
    // Jumping back to frame 3 at each end loops the tail of the animation until timer 2 changes
    // the sprite.
    image_index = kLookingUpFrame;
  } else if (sprite_index == sRidaPianoUpFinished) {
    state = "IDLE";
    sprite_index = sRidaPianoDown;
    rt::audio_sound_gain(aSadPiano, vMax, kResumeFadeMs);
    StopLater();
  }
}

void oRidaPiano::on_draw_gui() {
  if (aa <= 0) return;
  rt::draw_sprite_ext(sVignetteGame, 0, 0, 0, 1, 1, 0, rt::c_black, aa);
}

void oRidaPiano::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["vMax"] = vMax;
  out["a"] = a;
  out["aa"] = aa;
}

RT_DEFINE_OBJECT(oRidaPiano)
