/*
 * Stages an encounter in which the current sprite is the main state: it picks the frame to loop
 * from, the red flashlight and the strobing screen. Creation opens the first text scene, and the
 * timers then carry the second scene, the transformation, the black-out and the room change. The
 * end timer arms the black one itself, while the other beats are armed by the scenes' ends. Once
 * the black beat sets `finish`, the screen stays covered.
 */
#include "flashlight/directors/oCTSAragor.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"

namespace {

constexpr double kSceneDepth = -9999999999;
constexpr int kFaceUp = 90;
constexpr int kSoundPriority = 10;
constexpr int kBlackFrames = 30;
constexpr rt::Colour kRed = 255, kBlack = 0;
constexpr int kTurnLoop = 3, kTransformLoop = 23, kEndLoop = 5;
constexpr long kStrobeSides = 6, kStrobeBlackOf = 4;  // black on 4 sides of 6
constexpr double kScreenW = 320, kScreenH = 180;

void play(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, kSoundPriority, false);
}

}  // namespace

void oCTSAragor::on_create() {
  sprite_index = sAragor;
  image_speed = 0;
  // The red tint in on_step needs a flashlight to act on, so one is created when none exists.
  if (!rt::instance_exists<oFlashlight>()) rt::instance_create_layer<oFlashlight>(x, y, "Lights");
  strand::OpenScene("oTextAragor", x, y, kSceneDepth);
  if (oPlayer* r = rt::instance_first<oPlayer>()) r->idle = true;
}

void oCTSAragor::on_step() {
  if (follow)
    if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = this;
  if (oPlayer* r = rt::instance_first<oPlayer>()) {
    // Written again each step, so a change made elsewhere to her facing or idling does not last.
    r->face = kFaceUp;
    r->idle = true;
  }
  rt::audio_stop_sound(aAmbienceSlow);
  if (sprite_index == sAragorTransformEnd)
    rt::with<oFlashlight>([](oFlashlight& f) { f.c = kRed; });
}

void oCTSAragor::on_alarm(int n) {
  switch (n) {
    case kTimerSecondScene:
      strand::OpenScene("oTextAragor1", x, y, kSceneDepth);
      follow = true;
      break;
    case kTimerTransformSound: play(aZuzurTransform); break;
    case kTimerEnd:
      sprite_index = sAragorTransformEnd;
      image_index = 0;
      play(aStatic1);
      alarm[kTimerBlack] = kBlackFrames;
      break;
    case kTimerBlack:
      play(aWallBreak);
      play(aJumpscareLow1);
      rt::audio_stop_sound(aStatic1);
      // Leaving sAragorTransformEnd ends the strobe after its 30 frames; `finish` then takes over
      // in on_draw_gui with a steady black.
      sprite_index = sAragorTurn;
      image_index = 0;
      finish = true;
      break;
    case kTimerFlashback: rt::room_goto(rt::room_get_index("lvFlashback")); break;
    default: break;
  }
}

void oCTSAragor::on_animation_end() {
  // The frames before the loop frame play once as a lead-in and only the tail repeats:
  // sAragorTurn, for one, goes on from frame 3.
  if (sprite_index == sAragorTurn) image_index = kTurnLoop;
  if (sprite_index == sAragorTransform) image_index = kTransformLoop;
  if (sprite_index == sAragorTransformEnd) image_index = kEndLoop;
}

void oCTSAragor::on_draw() {
  rt::draw_sprite(sAragorShadow, 0, x, y);
  draw_self();
}

void oCTSAragor::on_draw_gui() {
  // The draw gives 0 to 5, and 0 to 3 mean black, so about two frames in three are covered. Each
  // frame draws anew, which makes the flicker irregular.
  const bool strobe = sprite_index == sAragorTransformEnd && rt::irandom(kStrobeSides - 1) < kStrobeBlackOf;
  if (!strobe && !finish) return;
  rt::draw_set_colour(kBlack);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_colour(rt::c_white);
}

void oCTSAragor::dump_fields(nlohmann::json& out) const {
  out["follow"] = follow;
  out["finish"] = finish;
}

RT_DEFINE_OBJECT(oCTSAragor)
