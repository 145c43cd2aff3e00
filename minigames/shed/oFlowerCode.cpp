/*
 * Shows each flower's symbol and runs the camera tour as a chain of alarms on the flower with
 * `cts`. Interacting at the zone arms alarm 0; alarms 0 to 5 each show one flower and arm the
 * next, and alarm 6 returns the camera and creates the narrator's text. `accept` and `state` block
 * a new tour until alarm 7 sets both back.
 */
#include "minigames/shed/oFlowerCode.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "minigames/locks/DialLock.h"
#include "minigames/minigame_util.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/zones/markers.h"

namespace {

constexpr int kFirstFlowerFrames = 10;
constexpr int kTourFlowers = 6;
constexpr int kTourTimerLast = 5;   // timers 0..5 show flowers 1..6
constexpr int kTourEndTimer = 6;    // the camera back and the narrator
constexpr int kTourAgainTimer = 7;  // armed by the narrator's scene when it ends
constexpr int kIntervalFrames = 70;

// Finds the flower at a code position, or null; if two share it, the first visited wins.
oFlowerCode* flower_at(int position) {
  oFlowerCode* found = nullptr;
  rt::with<oFlowerCode>([&](oFlowerCode& f) {
    if (!found && f.n == position) found = &f;
  });
  return found;
}

}  // namespace

void oFlowerCode::on_create() {
  t = kIntervalFrames;
  image_speed = 0;
  sprite_index = sFlowerCode;
}

void oFlowerCode::on_step() {
  sprite_index = i == kDialRight ? sFlowerCode1 : sFlowerCode;
  t = kIntervalFrames;
  if (!cts || state != "IDLE") return;
  // Looked up once and kept as a handle, so later steps don't search again.
  if (zone_ == rt::noone)
    if (oColQuestion* z = rt::instance_nearest<oColQuestion>(x, y)) zone_ = z->handle();
  const auto* zone = dynamic_cast<const oColQuestion*>(rt::resolve(zone_));
  if (zone && zone->meet && accept && global.keyInteract) {
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->idle = true;
    accept = false;
    // Rewinds all flowers, so a repeated tour finds none still open from the last one.
    rt::with<oFlowerCode>([](oFlowerCode& f) {
      f.image_speed = 0;
      f.image_index = 0;
    });
    alarm[0] = kFirstFlowerFrames;
    state = "SHOW";
  }
}

void oFlowerCode::on_alarm(int k) {
  if (k <= kTourTimerLast) {
    if (oFlowerCode* f = flower_at(k + 1)) {
      rt::with<oCamera>([f](oCamera& c) { c.follow = CameraTarget(f); });
      f->image_speed = 1;
    }
    minigames::Play(aWhistle);
    // Armed even when no flower holds this position, so a gap can't stall the tour. With t at 70,
    // flower 1 shows at frame 10, flower 2 at 80, flower 6 at 360, and the camera returns at 430.
    alarm[k + 1] = t;
  } else if (k == kTourEndTimer) {
    rt::with<oCamera>([](oCamera& c) { c.follow = CameraTarget(oMousePlayer::object_type()); });
    minigames::CreateNamed("oTextHandpalFlowerCode", 0, 0, "Text");
  } else if (k == kTourAgainTimer) {
    accept = true;
    state = "IDLE";
  }
  static_assert(kTourFlowers == kTourTimerLast + 1);
}

void oFlowerCode::dump_fields(nlohmann::json& out) const {
  out["i"] = i;
  out["n"] = n;
  out["cts"] = cts;
  out["accept"] = accept;
  out["state"] = state;
}

RT_DEFINE_OBJECT(oFlowerCode)
