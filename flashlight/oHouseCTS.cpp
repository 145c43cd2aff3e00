/*
 * Steps the bed scene along by animation frames and alarms. An alarm brings in the cursor; holding
 * the button on the sleeper starts the waking animation, whose frame 14 starts the countdown to
 * the dialogue. SceneEnded then switches to the climbing-out animation, and its frame 12 creates
 * the player and her flashlight.
 */
#include "flashlight/oHouseCTS.h"

#include <cmath>

#include "assets/names.h"
#include "core/globals.h"
#include "core/sounds.h"
#include "cursor/oMouse.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "flashlight/scenes/LegacyBoxScene.h"

namespace {

constexpr int kCursorAfterFrames = 200;
constexpr double kCursorStartX = 160.375, kCursorStartY = 110;
constexpr double kCursorStartDepth = -2;
constexpr double kBedDepth = 90;
constexpr int kWhistleFrame = 14;
constexpr int kWakeLoopFrame = 15;
constexpr int kSceneAfterFrames = 120;
constexpr int kSlideAfterFrames = 30;
constexpr int kStepsFrame = 5;
constexpr int kUpFrame = 12;

enum Timer { kTimerScene = 0, kTimerCursor = 1, kTimerSlide = 2 };

}  // namespace

void oHouseCTS::on_create() {
  sprite_index = sPlayerSleep;
  alarm[kTimerCursor] = kCursorAfterFrames;
}

void oHouseCTS::SceneEnded() {
  sprite_index = sPlayerWakeEnd;
  image_index = 0;
  // Forgets the last frame, so that frame 0 of the new sprite counts as newly reached.
  lastFrame = -1;
  alarm[kTimerSlide] = kSlideAfterFrames;
}

void oHouseCTS::on_alarm(int n) {
  switch (n) {
    case kTimerCursor:
      rt::instance_create_depth<oMouseStart>(kCursorStartX, kCursorStartY, kCursorStartDepth);
      break;
    case kTimerScene:
      // The wake-up scene hands back through SceneEnded.
      strand::OpenScene("oTextHouse", x, y, 0);
      break;
    case kTimerSlide:
      sounds::Play(aSlideBed, 1);
      break;
    default:
      break;
  }
}

void oHouseCTS::on_step() {
  depth = kBedDepth;
  if (oMouse* cursor = rt::instance_first<oMouse>();
      cursor && sprite_index == sPlayerSleep && global.mouseClick &&
      rt::instance_overlaps(*this, *cursor)) {
    rt::instance_destroy(cursor);
    sounds::Play(aWakeUp, 1);
    sprite_index = sPlayerWakeUp;
    image_index = 0;
    lastFrame = -1;
  }
  const int frame = static_cast<int>(std::floor(image_index));
  // A frame can last several steps, so the cues below fire only on the step that enters it.
  const bool reached = frame != lastFrame;
  lastFrame = frame;
  if (!reached) return;
  if (sprite_index == sPlayerWakeUp && frame == kWhistleFrame) {
    alarm[kTimerScene] = kSceneAfterFrames;
    sounds::Play(aWhistle, 1);
  }
  if (sprite_index == sPlayerWakeEnd && frame == kStepsFrame) {
    sounds::Play(aFootstepGrass, 1);
    sounds::Play(aFootstepGrass, 1);
  }
  // on_animation_end keeps returning to frame 12, so the check for an existing player prevents a
  // second one.
  if (sprite_index == sPlayerWakeEnd && frame == kUpFrame && !rt::instance_exists<oPlayer>()) {
    rt::instance_create_depth<oPlayer>(x, y, 0);
    rt::instance_create_layer<oFlashlight>(x, y, "Lights");
  }
}

void oHouseCTS::on_animation_end() {
  if (sprite_index == sPlayerWakeUp) {
    // Looping from 15 leaves frame 14 out, so the whistle and the countdown to the scene don't
    // start again.
    image_index = kWakeLoopFrame;
  } else if (sprite_index == sPlayerWakeEnd) {
    image_index = kUpFrame;
    if (aAmbience1.valid() && !rt::audio_is_playing(aAmbience1))
      rt::audio_play_sound(aAmbience1, 1, true);
  }
}

RT_DEFINE_OBJECT(oHouseCTS)
