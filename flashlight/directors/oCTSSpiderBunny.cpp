/*
 * Presents a figure through timed beats, some armed by scene ends and two armed here: the fade-in
 * leads to the introduction, and the red light to the last words. While `fade` is set, on_step
 * thins a black copy of the figure that on_draw lays over it. Two other beats change the room, one
 * to the victims and one to the credits.
 */
#include "flashlight/directors/oCTSSpiderBunny.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/light/lights.h"

namespace {

constexpr double kClearPerFrame = 0.04;
constexpr int kIntroductionFrames = 200, kLastWordsFrames = 100;
constexpr double kSceneDepth = -999999;
constexpr rt::Colour kRed = 255, kBlack = 0;
constexpr double kScreenW = 320, kScreenH = 180;

void play(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, 1, false);
}

}  // namespace

void oCTSSpiderBunny::on_create() {
  sprite_index = sSpiderBunny;
}

void oCTSSpiderBunny::on_step() {
  if (!fade) return;
  // From 1 the silhouette is gone after about 25 steps, long before the introduction opens at 200
  // frames. The alpha stops just below zero, which on_draw takes as nothing to draw.
  a -= kClearPerFrame;
  if (a < 0) fade = false;
}

void oCTSSpiderBunny::on_alarm(int n) {
  switch (n) {
    case kTimerFadeIn:
      fade = true;
      play(aJumpscareLow1);
      alarm[kTimerIntroduction] = kIntroductionFrames;
      break;
    case kTimerIntroduction: strand::OpenScene("oTextAragorGrab1", x, y, kSceneDepth); break;
    case kTimerVictims: rt::room_goto(rt::room_get_index("lvVictims")); break;
    case kTimerRed:
      play(aZuzurTransform);
      rt::audio_stop_sound(aAragorBG);
      // Applied once, to the light posts that exist at this moment.
      rt::with<oLightPost>([](oLightPost& l) { l.c = kRed; });
      alarm[kTimerLastWords] = kLastWordsFrames;
      break;
    case kTimerLastWords:
      strand::OpenScene("oTextAragorGrab3", x, y, kSceneDepth);
      strand::OpenScene("oFlashBlack", x, y, kSceneDepth);
      break;
    case kTimerCredits: rt::room_goto(rt::room_get_index("CREDITS")); break;
    default: break;
  }
}

void oCTSSpiderBunny::on_animation_end() {
  // This sprite plays once and freezes; others loop. The speed stays 0 afterwards, so a later
  // sprite needs it set again to animate.
  if (sprite_index == sSpiderBunnyPrepare) {
    image_index = rt::sprite_get_number(sprite_index) - 1;
    image_speed = 0;
  }
}

void oCTSSpiderBunny::on_draw() {
  draw_self();
  // Same sprite, frame, scale and angle as the figure, so the black covers its exact outline.
  if (a > 0)
    rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, kBlack, a);
}

void oCTSSpiderBunny::on_draw_gui() {
  if (!hide) return;
  rt::draw_set_colour(kBlack);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_colour(rt::c_white);
}

void oCTSSpiderBunny::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["fade"] = fade;
  out["hide"] = hide;
}

RT_DEFINE_OBJECT(oCTSSpiderBunny)
