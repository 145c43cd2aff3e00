// Ziz cries: the film over a black room, his two subtitled scenes, then his footsteps fade away
// under the black, the Hand is put down the path, the room shows again and the Hand is free.
#include "dialogue/directors/oCTSZizCries.h"

#include <algorithm>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/actors/oZiz.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kAboveView = 5;  // px: the film hangs this far above the view's top
constexpr double kCryGain = 0.5;
constexpr double kStepGainFall = 0.1;
constexpr double kStepGainNormal = 1;
constexpr int kStartFrames = 20;        // timer 6: the film starts moving
constexpr int kFirstSceneFrames = 210;  // timer 0
constexpr int kStepFrames = 20;         // timer 5 again
constexpr int kBlackHoldFrames = 300;   // timer 3 -> 2
constexpr int kShowFrames = 240;        // timer 2 -> 4
constexpr double kSceneDepth = -999999;
constexpr double kHandX = 163, kHandY = 1804;
constexpr int kCriesLoopFrame = 9, kCriesEndLoopFrame = 14;
// The grab's pulses: strength, pan, pulses, period.
constexpr double kPulse = 0.1, kPulsePan = 0;
constexpr int kPulses = 2, kPulsePeriod = 10;
}  // namespace

void oCTSZizCries::on_create() {
  state = "1";
  sprite_index = sZizCries;
  image_speed = 0;
  rt::audio_play_sound(aZiz, 1, true, kCryGain);
  if (!rt::audio_is_playing(aNight)) rt::audio_play_sound(aNight, 1, true);
  rt::instance_destroy_all<oZiz>();
  alarm[6] = kStartFrames;
  alarm[0] = kFirstSceneFrames;
}

void oCTSZizCries::Show(rt::Sprite sprite, double frame, double speed) {
  sprite_index = sprite;
  if (frame >= 0) image_index = frame;
  if (speed >= 0) image_speed = speed;
}

void oCTSZizCries::on_step() {
  x = rt::view_x();
  y = rt::view_y() - kAboveView;
  if (state == "1") {
    sprite_index = sZizCries;
  } else if (state == "2") {
    sprite_index = sZizCries1;
  } else if (state == "FADE") {
    a = std::min(1.0, a + s);
  } else if (state == "FADEOUT") {
    a = std::max(0.0, a - s);
  }
}

void oCTSZizCries::on_alarm(int n) {
  switch (n) {
    case 6:
      image_speed = 1;
      rt::audio_play_sound(aFabricGrab, 1, false);
      RumblePulse(kPulse, kPulsePan, kPulses, kPulsePeriod);
      break;
    case 0:
      state = "2";
      image_index = 0;
      cts::OpenSceneAt("oTextZizCries", kSceneDepth);
      break;
    case kFootstepTimer:
      // His steps go quieter each time and stay silent once they are gone: the gain never goes
      // below nothing (the tenth steps would otherwise wander under 0 by rounding, too).
      v = std::max(0.0, v - kStepGainFall);
      if (v < 1e-9) v = 0;
      rt::audio_sound_gain(aFootstepGrass, v, 0);
      rt::audio_play_sound(aFootstepGrass, 1, false);
      alarm[kFootstepTimer] = kStepFrames;
      break;
    case kBlackTimer:
      state = "FADE";
      if (oMousePlayer* h = cts::Hand()) {
        h->Place(kHandX, kHandY);
        h->sprite_index = sHandDown;
      }
      alarm[2] = kBlackHoldFrames;
      break;
    case 2:
      state = "FADEOUT";
      rt::audio_stop_sound(aFootstepGrass);
      rt::audio_stop_sound(aZiz);
      rt::audio_sound_gain(aFootstepGrass, kStepGainNormal, 0);
      alarm[kFootstepTimer] = -1;
      alarm[4] = kShowFrames;
      break;
    case 4:
      cts::ReleaseHand();
      break;
    default:
      break;
  }
}

void oCTSZizCries::on_animation_end() {
  if (sprite_index == sZizCries) image_index = kCriesLoopFrame;
  if (sprite_index == sZizCries3) image_index = kCriesEndLoopFrame;
}

void oCTSZizCries::on_draw() {
  const double w = rt::room_width(), h = rt::room_height();
  rt::draw_set_colour(rt::c_black);
  if (state != "FADEOUT") {
    rt::draw_set_alpha(1);
    rt::draw_rectangle(0, 0, w, h, false);
    rt::draw_set_colour(rt::c_white);
    rt::draw_sprite(sprite_index, image_index, x, y);
    rt::draw_set_colour(rt::c_black);
  }
  rt::draw_set_alpha(a);
  rt::draw_rectangle(0, 0, w, h, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

void oCTSZizCries::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["a"] = a;
  out["s"] = s;
  out["v"] = v;
}

RT_DEFINE_OBJECT(oCTSZizCries)
