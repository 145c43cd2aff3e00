/*
 * Shows the pop's sprite once, asks for a short rumble on creation and removes itself when the
 * animation ends.
 */
#include "minigames/oPlus1.h"

#include "assets/names.h"
#include "minigames/minigame_util.h"
#include "runtime/vibration.h"

namespace {
constexpr double kRumble = 0.1;
constexpr int kRumbleFrames = 6;
constexpr int kStopRumbleFrames = 10;
enum Timer { kTimerStopRumble = 0 };
}  // namespace

void oPlus1::on_create() {
  sprite_index = sPlus1;
  image_index = 0;
  minigames::RumbleConstant(kRumble, kRumbleFrames);
  // Comes 4 frames after the 6-frame rumble, provided the instance still lives.
  alarm[kTimerStopRumble] = kStopRumbleFrames;
}

void oPlus1::on_alarm(int n) {
  if (n == kTimerStopRumble) rt::vibration_stop(0);
}

void oPlus1::on_animation_end() {
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oPlus1)
