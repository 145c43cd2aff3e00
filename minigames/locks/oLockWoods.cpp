/*
 * Supplies the dial with a code and an outcome that depend on the room, and adds rumble and a
 * sliding back button. Code() is read afresh at each comparison, so a code made while the lock is
 * open counts. On a match Open() only changes the state and timers of the shed or chest, which
 * carry on after the lock is gone.
 */
#include "minigames/locks/oLockWoods.h"

#include "chases/oHandThingTrap.h"

#include <algorithm>
#include <string>

#include "assets/names.h"
#include "minigames/locks/oOldChest.h"
#include "minigames/minigame_util.h"
#include "minigames/shed/oGardenShed.h"
#include "runtime/curves.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kDepth = -18000;
constexpr double kSlideFromPx = -20, kSlidePerFrame = 0.1;
constexpr double kSymbolRumble = 0.1, kWipeRumble = 0.2;
constexpr int kRumbleFrames = 3;
constexpr int kShedOpenTimer = 1, kShedOpenFrames = 20;
constexpr int kChestKeyTimer = 0, kChestKeyFrames = 60;
constexpr double kShakePx = 2, kShakeFrames = 5;

}  // namespace

void oLockWoods::on_create() {
  DialLock::on_create();
  depth = kDepth;
}

void oLockWoods::on_step() {
  percent = std::min(1.0, percent + kSlidePerFrame);
  const rt::Curve curve = rt::animcurve_find("curve1");
  // The offset goes from -20 to 0 as the curve goes from 0 to 1; a curve value of 0.5 gives -20 +
  // 10 = -10.
  xx1 = kSlideFromPx - kSlideFromPx * rt::animcurve_channel_evaluate(curve, "curve1", percent);
  DialLock::on_step();
}

DialCode oLockWoods::Code() const {
  if (minigames::InRoom("lvGardenDay1")) {
    if (const oGardenShed* shed = rt::instance_first<oGardenShed>()) return shed->code;
  } else if (minigames::InRoom("lvWoodsLake2")) {
    // The trap has no code until the creature is caught in it: -1 in every position.
    DialCode code = kNoDialCode;
    if (const oHandThingTrap* trap = rt::instance_first<oHandThingTrap>())
      for (int k = 1; k <= kDialSymbols; ++k)
        code[static_cast<size_t>(k)] = trap->code[static_cast<size_t>(k - 1)];
    return code;
  }
  return kNoDialCode;
}

bool oLockWoods::Open() {
  if (minigames::InRoom("lvGardenDay1")) {
    if (oGardenShed* shed = rt::instance_first<oGardenShed>()) {
      shed->state.clear();
      shed->alarm[kShedOpenTimer] = kShedOpenFrames;
    }
  } else if (oOldChest* chest = rt::instance_first<oOldChest>()) {
    // Written before the lock disappears, so the chest's step no longer finds "LOCK" and does not
    // take the closing for a cancelled try.
    chest->state = "OPEN";
    chest->alarm[kChestKeyTimer] = kChestKeyFrames;
    chest->image_index = 1;
    rt::with<oCamera>([chest](oCamera& c) { c.follow = CameraTarget(chest); });
    screenshake(kShakePx, kShakeFrames);
    minigames::Play(aOpenChest);
  }
  return true;
}

void oLockWoods::OnSymbol() {
  minigames::RumbleConstant(kSymbolRumble, kRumbleFrames);
}
void oLockWoods::OnWipe() {
  minigames::RumbleConstant(kWipeRumble, kRumbleFrames);
}

RT_DEFINE_OBJECT(oLockWoods)
