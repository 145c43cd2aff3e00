/*
 * Runs a grab-and-pull sequence on two tracks that start with the same click. Timers play the
 * sounds, turn the camera back to the figure and burst the balls, while animation ends move
 * `state` on from GRAB to END and then to the empty string. Nothing in the code ties the two
 * together, so changing a sprite's length or a frame count shifts one against the other. At the
 * end an oPlayer is created where the figure lies.
 */
#include "flashlight/directors/oCTSBallPit.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "cursor/oMouse.h"
#include "flashlight/oBalls.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"

namespace {

constexpr int kSoundPriority = 10;
enum Timer { kTimerPulled = 0, kTimerBurst = 1, kTimerWoosh = 3, kTimerWhistle = 4, kTimerFall = 5 };
constexpr int kWooshFrames = 70, kWhistleFrames = 70, kFallFrames = 40;
constexpr int kPulledFrames = 180, kBurstFrames = 25;
constexpr double kBurstDepth = -150;
constexpr double kLandPx = 30;
constexpr double kSceneDepth = -9999;

void play(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, kSoundPriority, false);
}

void follow(const rt::Instance* who) {
  if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = who;
}

}  // namespace

void oCTSBallPit::on_create() {
  sprite_index = sPlayerUpsideDown;
}

void oCTSBallPit::on_step() {
  // The figure gives way to the walking one from the first step that finds an oPlayer.
  visible = !rt::instance_exists<oPlayer>();
  if (state == "IDLE") {
    follow(this);
    // A click or a tap grabs her as well as "interact": the cursor is the player's hand here.
    oMouse* cursor = rt::instance_first<oMouse>();
    const bool grab = rt::verb_check_pressed("interact") || global.mouseClickPressed;
    if (cursor && grab && rt::instance_overlaps(*this, *cursor)) {
      play(aBalls);
      // Destroyed only once the overlap test has passed, so a click that misses leaves the cursor
      // in place for another try.
      rt::instance_destroy(cursor);
      sprite_index = sPlayerUpsideDownGrab;
      image_index = 0;
      state = "GRAB";
      // Counted from the grab, the woosh comes at about frame 70, the whistle at 140 and the fall
      // at 180, just as the pull ends; the burst follows at 205.
      alarm[kTimerWoosh] = kWooshFrames;
      alarm[kTimerPulled] = kPulledFrames;
    }
  } else if (state == "GRAB") {
    // The camera waits at oPoint until kTimerPulled sets `change`. Past GRAB this step no longer
    // sets a target, so the camera keeps the last one.
    if (change)
      follow(this);
    else
      follow(rt::instance_first<oPoint>());
  }
}

void oCTSBallPit::on_alarm(int n) {
  switch (n) {
    case kTimerWoosh:
      play(aWoosh1);
      alarm[kTimerWhistle] = kWhistleFrames;
      break;
    case kTimerWhistle:
      play(aWhistle);
      alarm[kTimerFall] = kFallFrames;
      break;
    case kTimerFall: play(aFall); break;
    case kTimerPulled:
      change = true;
      alarm[kTimerBurst] = kBurstFrames;
      break;
    case kTimerBurst: rt::instance_create_depth<oBallsExplode>(x, y, kBurstDepth); break;
    default: break;
  }
}

void oCTSBallPit::on_animation_end() {
  if (sprite_index == sPlayerUpsideDownGrab) {
    // The shift is kept: the text scene and oPlayer are later placed at this lowered y.
    y += kLandPx;
    play(aBalls);
    state = "END";
    sprite_index = sPlayerUpsideDownEnd;
    image_index = 0;
    // oPlayer is created with this depth when the next animation ends.
    depth = 0;
  } else if (sprite_index == sPlayerUpsideDownEnd) {
    strand::OpenScene("oTextBallPit", x, y, kSceneDepth);
    if (!rt::instance_exists<oPlayer>()) rt::instance_create_depth<oPlayer>(x, y, depth);
    sprite_index = sPlayerShocked;
    image_index = rt::sprite_get_number(sPlayerShocked) - 1;
    image_speed = 0;
    // An empty state matches no branch in on_step, so only the visibility is still updated.
    state.clear();
  }
}

void oCTSBallPit::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["change"] = change;
}

RT_DEFINE_OBJECT(oCTSBallPit)
