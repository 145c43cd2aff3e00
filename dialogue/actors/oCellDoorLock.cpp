#include "dialogue/actors/oCellDoorLock.h"

#include "assets/names.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/oText.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kBehindDepth = 100, kInFrontDepth = -101;
constexpr double kLockDepth = -999999999999;
}  // namespace

void oCellDoorLock::on_create() {
  sprite_index = sCellDoorLock;
}

void oCellDoorLock::on_step() {
  oMousePlayer* h = cts::Hand();
  if (h) depth = h->y > y ? kBehindDepth : kInFrontDepth;
  if (state == "IDLE") {
    if (h && global.keyInteract && rt::instance_overlaps(*this, *h)) {
      cts::CreateAtDepth("oLockBasement", 0, 0, kLockDepth);
      cts::Play(aOpen);
      state = "LOCK";
    }
  } else if (state == "LOCK") {
    cts::FreezeHand();
    if (!world::exists_named("oLockBasement")) {
      cts::Play(aClose);
      state = "IDLE";
      // The Hand is given back on the way out of the lock only, so that whatever else holds it
      // in the basement (the black before Ziz shows himself) goes on holding it.
      if (h && !DialogueOpen() && !rt::instance_exists<oItemCollected>()) h->idle = false;
    }
  }
}

RT_DEFINE_OBJECT(oCellDoorLock)
