/*
 * Plays a walk-in with a figure in place of oPlayer, ending in a text scene. The timers form one
 * chain of stop, look, pause and think, each arming the next, while on_step moves the figure until
 * `walk` is cleared. The `cutscene` count on the settings object records that the walk-in is over:
 * on_destroy raises it to 2, and a count above 1 makes Seen() end the figure and leave an oPlayer
 * behind.
 */
#include "flashlight/directors/oCTSStreet.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "world/camera/oCamera.h"
#include "world/rooms/room_common.h"

namespace {

constexpr double kWalkPxPerFrame = 1;
constexpr int kStepEveryFrames = 27;  // the countdown from 27 below 0: a step every 28 frames
constexpr int kSoundPriority = 10;
constexpr double kGivenBackX = 160;
constexpr double kThinkUpPx = 2;
constexpr int kFaceThinking = 270;
constexpr int kWalkInSeen = 2;
enum Timer { kTimerStop = 0, kTimerLook = 1, kTimerPause = 2, kTimerThink = 3, kTimerSeen = 4 };
constexpr int kStopFrames = 180, kLookFrames = 160, kPauseFrames = 210, kThinkFrames = 20;
constexpr int kSeenCheckFrames = 4;

// Her flashlight hand over the figure, by the figure's sprite.
rt::Sprite lamp_over(rt::Sprite body) {
  if (body == sPlayerRightWalk) return sPlayerLightRightWalk;
  if (body == sPlayerRight || body == sPlayerLook) return sPlayerLightRight;
  if (body == sPlayerThink || body == sPlayerThinkTalk || body == sPlayerCareless ||
      body == sPlayerCarelessTalk)
    return sPlayerLightDown;
  // A sprite not listed above gets no lamp, since on_draw skips an invalid one; a new body sprite
  // has to be added here to carry it.
  return rt::Sprite{};
}

}  // namespace

void oCTSStreet::on_create() {
  sprite_index = sPlayerRightWalk;
  if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = this;
  alarm[kTimerSeen] = kSeenCheckFrames;
  alarm[kTimerStop] = kStopFrames;
}

bool oCTSStreet::Seen() {
  const oSettings* s = Controller();
  // With no settings object the walk-in counts as unseen and plays. A true result means this
  // instance has been destroyed, so the caller must return at once.
  if (!s || s->cutscene <= 1) return false;
  if (!rt::instance_exists<oPlayer>()) rt::instance_create_depth<oPlayer>(kGivenBackX, y, depth);
  rt::instance_destroy(this);
  return true;
}

void oCTSStreet::on_step() {
  if (Seen()) return;
  // Repeated each step so that an oPlayer created meanwhile does not stand beside the figure. It
  // has to come after Seen(), whose own oPlayer it would otherwise remove.
  rt::instance_destroy_all<oPlayer>();
  if (!walk) return;
  x += kWalkPxPerFrame;
  if (--ft < 0) {
    if (aFootstep.valid()) rt::audio_play_sound(aFootstep, kSoundPriority, false);
    ft = kStepEveryFrames;
  }
}

void oCTSStreet::on_alarm(int n) {
  switch (n) {
    case kTimerSeen: Seen(); break;
    case kTimerStop:
      // At 1 px a step the figure has covered about 180 px by now.
      walk = false;
      rt::audio_stop_sound(aFootstep);
      sprite_index = sPlayerRight;
      image_index = 0;
      alarm[kTimerLook] = kLookFrames;
      break;
    case kTimerLook:
      sprite_index = sPlayerLook;
      image_index = 0;
      alarm[kTimerPause] = kPauseFrames;
      break;
    // The pause is counted from the start of the look, so its 210 frames take in both the look and
    // the standing after it; thinking begins at about frame 570.
    case kTimerPause: alarm[kTimerThink] = kThinkFrames; break;
    case kTimerThink:
      y -= kThinkUpPx;
      face = kFaceThinking;
      sprite_index = sPlayerThink;
      image_index = 0;
      image_speed = 1;
      strand::OpenScene("oTextStreet1", x, y, 0, "Text");
      break;
    default: break;
  }
}

void oCTSStreet::on_animation_end() {
  // The look plays once and returns to standing. If the thinking sprite has already replaced it,
  // this test fails and leaves that alone.
  if (sprite_index == sPlayerLook) {
    sprite_index = sPlayerRight;
    image_index = 0;
  }
}

void oCTSStreet::on_destroy() {
  // The maximum keeps a later count from being lowered; when Seen() destroys the figure the count
  // is already 2 or more and stays as it is.
  if (oSettings* s = Controller()) s->cutscene = std::max(s->cutscene, kWalkInSeen);
}

void oCTSStreet::on_draw() {
  draw_self();
  // The lamp uses the body's frame number, so the two sprites need matching frames to move
  // together.
  if (const rt::Sprite lamp = lamp_over(sprite_index); lamp.valid())
    rt::draw_sprite(lamp, image_index, x, y);
}

void oCTSStreet::dump_fields(nlohmann::json& out) const {
  out["walk"] = walk;
  out["face"] = face;
  out["ft"] = ft;
}

RT_DEFINE_OBJECT(oCTSStreet)
