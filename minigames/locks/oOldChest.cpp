/*
 * Runs the chest as a state machine: touching it with the interact key creates the lock, and the
 * lock either vanishes, which returns the chest to "IDLE", or writes "OPEN" into it first. The key
 * flag in oSettings decides on creation whether the chest starts open. The Hand is held by setting
 * its idle flag on each step, and "IDLE" releases it again.
 */
#include "minigames/locks/oOldChest.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "dialogue/oItemCollected.h"
#include "minigames/locks/oLockWoods.h"
#include "minigames/minigame_util.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace {

constexpr int kKeyTimer = 0;  // armed by the lock on the right code
constexpr int kKeyTakenTimer = 1, kKeyTakenFrames = 10;
constexpr double kBehindHandDepth = 100, kOverHandDepth = -101;
constexpr int kClosedFrame = 0, kOpenFrame = 1;

}  // namespace

void oOldChest::on_create() {
  sprite_index = sOldChest;
  image_speed = 0;
  const oSettings* s = Controller();
  const bool key = s && s->handWoodsKey;
  state = key ? "OPENED" : "IDLE";
  image_index = key ? kOpenFrame : kClosedFrame;
  // The flag is read a second time ten frames later, which also catches a key that was set after
  // this chest was created.
  alarm[kKeyTakenTimer] = kKeyTakenFrames;
}

// The chest's marker: the examine spot placed over it, taken out of play once it is open.
void oOldChest::RemoveMarker() {
  // The marker is moved to the room's origin, not destroyed. It is whichever one is nearest at the
  // time of the call, so a second call may move a different marker.
  if (oColQuestion* m = rt::instance_nearest<oColQuestion>(x, y)) m->x = m->y = 0;
}

void oOldChest::on_alarm(int n) {
  if (n == kKeyTakenTimer) {
    const oSettings* s = Controller();
    if (s && s->handWoodsKey) {
      state = "OPENED";
      image_index = kOpenFrame;
      RemoveMarker();
    }
  } else if (n == kKeyTimer) {
    if (oSettings* s = Controller()) s->handWoodsKey = true;
    auto* popup = rt::instance_create_depth<oItemCollected>(0, 0, world::kTopDepth);
    popup->sprite = sRustyKeyItem;
    popup->item = Text("itemRustyKey");
  }
}

void oOldChest::on_step() {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  // A Hand lower on the screen than the chest is drawn over it; otherwise the chest covers the
  // Hand.
  depth = hand->y > y ? kBehindHandDepth : kOverHandDepth;
  if (state == "IDLE") {
    // Boxes step after the chest and hold the Hand again while one is open.
    hand->idle = false;
    if (rt::instance_overlaps(*this, *hand) && global.keyInteract) {
      rt::instance_create_depth<oLockWoods>(x, y, world::kTopDepth);
      minigames::Play(aOpen);
      state = "LOCK";
    }
  } else if (state == "LOCK") {
    hand->idle = true;
    hand->question = false;
    // Reached only when the lock left without a match, since a match has already replaced "LOCK".
    if (!rt::instance_exists<oLockWoods>()) {
      minigames::Play(aClose);
      state = "IDLE";
    }
  } else if (state == "OPEN") {
    hand->idle = true;
    rt::with<oCamera>([this](oCamera& c) { c.follow = CameraTarget(this); });
    if (!rt::instance_exists<oItemCollected>()) {
      state = "OPENED";
      RemoveMarker();
      rt::with<oCamera>([](oCamera& c) { c.follow = CameraTarget(oMousePlayer::object_type()); });
    }
  } else if (state == "OPENED") {
    // Repeated on every step and harmless to repeat; it ends once the state is emptied.
    if (oSettings* s = Controller()) s->handWoodsKey = true;
  }
}

void oOldChest::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
}

RT_DEFINE_OBJECT(oOldChest)
