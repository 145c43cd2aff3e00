/*
 * Plays the close of the third fight as a run of short-lived instances, each stage moved on by an
 * animation frame, an alarm or its position. The alert gives way to the cinematic, which ends by
 * opening the boxers' dialogue, while the wipe carries the game into the clash room. There the
 * clash picture spawns the hands, and the hands spawn the ending once the meter is won or raise
 * the failure banner once they drift too far. The cinematic uses its current sprite as its phase,
 * so its handlers test that first.
 */
#include "minigames/fights/oClash.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "dialogue/scenes/boxers/oTextBoxersRing5.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/fight_common.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/shared/draw_helpers.h"
#include "world/transitions/oFadeOut.h"

using namespace fights;

namespace {

constexpr double kAlertPitch = 1.6;
constexpr int kAlertFrames = 60;
constexpr int kSceneAfterFrames = 65;
constexpr int kSlashFrames = 15, kSlash1Frames = 40;
constexpr double kWipeStepPx = 20;
constexpr int kClashHitAfterFrame = 7;
constexpr double kDriftPx = 0.06, kLostPastX = 80;
constexpr double kPressCost = 6.5;
constexpr double kBarFrameStep = 0.15;
constexpr int kEndCueAfterFrame = 4, kBannerFrames = 100, kBannerFade = 80;

struct Cue {
  int frame;
  rt::Sound sound;
};
// Frames are matched by equality with the whole frame number, and each entry is tested separately,
// so two sounds may share a frame.
constexpr Cue kSceneCues[] = {{2, aSlideBed}, {4, aWhistle}, {7, aReverseCymbal2}, {12, aWoosh2}};

void PlayTimes(rt::Sound s, int n) {
  for (int k = 0; k < n; ++k) Play(s);
}

}  // namespace

// --- The alert and the cinematic -----------------------------------------------------------------

void oAlert::on_create() {
  sprite_index = sAlert;
  depth = kInFront;
  rt::instance_destroy_all<oFadeOut>();
  Play(aCinematicHit);
  // The pitch is set before the sound is played, so the hit starts at 1.6 times its normal pitch.
  rt::audio_sound_pitch(aHitRPC4, kAlertPitch);
  Play(aHitRPC4);
  RumbleConstant(0.5, 0, 6);
  alarm[0] = kAlertFrames;
}

void oAlert::on_alarm(int n) {
  if (n != 0) return;
  rt::instance_destroy(this);
  rt::instance_create_depth<oFighter3EndScene>(0, 0, kInFront);
}

// The pitch belongs to the sound itself, so it goes back however the alert ends (its timer, a
// room change, a restart).
void oAlert::on_clean_up() { rt::audio_sound_pitch(aHitRPC4, 1); }

// Freezes on the last frame instead of wrapping to the first: a 10-frame flash would hold frame 9
// until the alarm removes it.
void oAlert::on_animation_end() {
  image_speed = 0;
  image_index = image_number() - 1;
}

void oFighter3EndScene::on_create() { sprite_index = sFighter3EndScene; }

void oFighter3EndScene::on_step() {
  // The later pictures count their frames from zero too, so without this test they would set off
  // the cues of the first.
  if (sprite_index != sFighter3EndScene) return;
  const int f = Frame(*this);
  if (!cue_.Reached(f)) return;
  for (const Cue& c : kSceneCues)
    if (c.frame == f) PlayUnlessPlaying(c.sound);
  if (f == 14) {
    PlayUnlessPlaying(aPunchEpic2);
    PlayUnlessPlaying(aCinematicHit);
    RumbleConstant(0.4, 0, 10);
    Stop(aReverseCymbal2);
  }
}

// The first picture plays once and hands over to the second, which repeats from frame 8 until the
// alarm, 65 steps after the swap, puts up the talking picture. That one has no branch here and so
// loops whole.
void oFighter3EndScene::on_animation_end() {
  if (sprite_index == sFighter3EndScene) {
    image_index = 0;
    state = "END";
    sprite_index = sFighter3EndScene1;
    PlayTimes(aWoosh1, 2);
    PlayTimes(aSlideBed, 3);
    alarm[0] = kSceneAfterFrames;
  } else if (sprite_index == sFighter3EndScene1) {
    image_index = 8;
  }
}

void oFighter3EndScene::on_alarm(int n) {
  if (n != 0) return;
  rt::instance_create_depth<oTextBoxersRing5>(0, 0, kInFront);
  sprite_index = sFighter3EndSceneTalk;
  image_index = 0;
  Play(aScare2);
  state = "";
}

// --- The wipe and the clash ----------------------------------------------------------------------

void oClashTransition::on_create() {
  sprite_index = sClashTransition;
  alarm[0] = kSlashFrames;
  alarm[1] = kSlash1Frames;
}

// Moves 20 px a step and changes room once x reaches 0. The second slash comes 40 steps in, so the
// wipe has to start about 800 px left of zero or further for it to be heard first.
void oClashTransition::on_step() {
  x += kWipeStepPx;
  if (x > -1) rt::room_goto(RoomNamed("lvFight3Clash"));
}

void oClashTransition::on_alarm(int n) {
  if (n == 0) Play(aSlash);
  if (n == 1) Play(aSlash1);
}

void oClash::on_create() { sprite_index = sClash; }

// The flag makes this a single event, although the frame test stays true for the rest of the
// animation. The hands take over the clash's position and depth, and they outlive it when its
// animation ends.
void oClash::on_step() {
  if (hit || image_index <= kClashHitAfterFrame) return;
  hit = true;
  RumbleConstant(0.5, 0, 10);
  PlayTimes(aCinematicHit, 2);
  Play(aShine2);
  rt::instance_create_depth<oClashHands>(x, y, depth);
  LoopUnlessPlaying(aFight3End);
}

void oClash::on_animation_end() { rt::instance_destroy(this); }

void oClashHands::on_create() { sprite_index = sClashHands; }

void oClashHands::on_step() {
  // Cleared each step, so the meter is drawn as pressed only for the step in which the key went
  // down.
  pressed_ = false;
  if (!start) return;
  // From x 0 the hands need about 1334 steps at 0.06 px to pass 80, which is the player's time
  // limit.
  x += kDriftPx;
  if (x > kLostPastX) {
    // Clearing start ends both the step and the screen drawing, while the hands stay in the room
    // as a still picture. The sound is stopped before the banner is raised, so anything the banner
    // plays is not cut off.
    start = false;
    rt::audio_stop_all();
    image_speed = 0;
    FailureBanner("lvFight3ClashStart");
    return;
  }
  // Refill, press and win test run in this order, so a press that fills the goal wins in its own
  // step. The loss test above comes first and ignores a press made in the losing step.
  meter.Refill();
  if (rt::verb_check_pressed("interact")) {
    pressed_ = true;
    meter.Press(kPressCost);
    RumbleConstant(0.45, 0, 3);
    PlayTimes(aHitButton, 4);
  }
  if (meter.Won()) {
    start = false;
    meter.run = -1;
    rt::instance_create_depth<oClashEnd>(0, 0, kInFront);
    rt::instance_destroy(this);
  }
}

void oClashHands::on_draw_gui() {
  if (!start) return;
  ii += kBarFrameStep;
  meter.Draw(sRunBar2, sRunBarTop, ii, pressed_);
  rt::draw_set_font(global.fontMenu);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  const std::string line = Text("textBeatFingertaker");
  // Each axis flips its own coin on every draw, so the line trembles among four positions one
  // pixel apart.
  const double x0 = rt::irandom(1) == 0 ? 160 : 161;
  const double y0 = rt::irandom(1) == 0 ? 26 : 27;
  draw_text_outline(x0, y0, line, 2, rt::c_black, 8);
  draw_text_outline(x0, y0 - 1, line, 2, rt::c_black, 8);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oClashHands::dump_fields(nlohmann::json& out) const {
  out["run"] = meter.run;
  out["start"] = start;
}

void oClashEnd::on_create() {
  sprite_index = sClashEnd;
  RumbleConstant(0.7, 0, 3);
  // Ends the looping fight music that the clash started. It must come before the two hits below,
  // or it would silence them as well.
  rt::audio_stop_all();
  Play(aPunchEpic);
  Play(aCinematicHit);
}

// One-shot: clearing start keeps the later frames from replaying the cue and from pushing the
// banner alarm back another 100 steps.
void oClashEnd::on_step() {
  if (!start || image_index <= kEndCueAfterFrame) return;
  start = false;
  Play(aFight3End2);
  RumbleConstant(0.45, 0, 3);
  alarm[0] = kBannerFrames;
}

void oClashEnd::on_alarm(int n) {
  if (n == 0) SuccessBanner("qmrBoxers1", kBannerFade);
}

void oClashEnd::on_animation_end() {
  image_speed = 0;
  image_index = image_number() - 1;
}

RT_DEFINE_OBJECT(oAlert)
RT_DEFINE_OBJECT(oFighter3EndScene)
RT_DEFINE_OBJECT(oClashTransition)
RT_DEFINE_OBJECT(oClash)
RT_DEFINE_OBJECT(oClashHands)
RT_DEFINE_OBJECT(oClashEnd)
