/*
 * Opens the cell on a match but outlives it, hidden, for two more frames, so that it can silence
 * the wipe the base class still performs and then move the Hand. Open() starts this and the alarm
 * finishes it.
 */
#include "minigames/locks/oLockBasement.h"

#include "assets/names.h"
#include "dialogue/actors/oCellDoorLock.h"
#include "dialogue/directors/oCTSBasementPoint.h"
#include "minigames/minigame_util.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kDepth = -900;
// Timers 0 and 1 belong to DialLock, so this one needs a number of its own.
constexpr int kLeaveTimer = 3, kLeaveFrames = 2;
constexpr double kShakePx = 2, kShakeFrames = 5;
constexpr double kHandStepPx = 5;

}  // namespace

void oLockBasement::on_create() {
  DialLock::on_create();
  depth = kDepth;
}

bool oLockBasement::Open() {
  rt::instance_create_depth<oCTSBasementPoint>(0, 0, depth);
  rt::instance_destroy_all<oCellDoorLock>();
  minigames::Play(aOpenChest);
  minigames::Play(aJingleFast);
  screenshake(kShakePx, kShakeFrames);
  // Also stops the drawing of the veil and dial, since on_draw_gui tests visible.
  visible = false;
  if (const oPoint* p = rt::instance_nearest<oPoint>(x, y))
    rt::with<oCamera>([p](oCamera& c) { c.follow = CameraTarget(p); });
  minigames::Stop(aStop);
  // The entry is wiped next frame like any full row; its stop sound is cut again a frame later.
  alarm[kLeaveTimer] = kLeaveFrames;
  return false;
}

void oLockBasement::on_alarm(int n) {
  // The base handler must still run, or no symbol would be entered and the back button would stay
  // dead.
  DialLock::on_alarm(n);
  if (n != kLeaveTimer) return;
  minigames::Stop(aStop);
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->Place(h->x + kHandStepPx, h->y);
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oLockBasement)
