#include "minigames/shed/oGardenShed.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "minigames/locks/oLockWoods.h"
#include "minigames/minigame_util.h"
#include "runtime/audio.h"
#include "runtime/rng.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace {

constexpr double kDepth = 15;
constexpr int kAcceptTimer = 0, kAcceptFrames = 10;  // also the way back after leaving the lock
constexpr int kOpenTimer = 1;                        // armed by the lock, 20 frames on
constexpr int kJingleTimer = 2, kJingleFrames = 80;
constexpr int kDoneTimer = 3, kDoneFrames = 180;
constexpr int kReadyTimer = 4, kReadyFrames = 10;  // also armed by the shovel question's No
constexpr double kShakePx = 2, kShakeFrames = 5;
constexpr double kOpenRumble = 0.2;
constexpr int kOpenRumblePulses = 2, kOpenRumbleFrames = 8;
constexpr int kOpenLastFrame = 5;

oMousePlayer* hand() {
  return rt::instance_first<oMousePlayer>();
}

void free_hand() {
  if (oMousePlayer* h = hand()) {
    h->idle = false;
    h->state = "MOVE";
  }
}

}  // namespace

void oGardenShed::on_create() {
  sprite_index = sGardenShed;
  image_speed = 0;
  depth = kDepth;
  state = "IDLE";
  accept = false;
  code = {};
  for (int k = 1; k <= kDialSymbols; ++k)
    code[static_cast<size_t>(k)] = rt::irandom(1) == 0 ? kDialRight : kDialLeft;
  code[2] = kShedFixedSymbol2;
  code[4] = kShedFixedSymbol4;
  alarm[kAcceptTimer] = kAcceptFrames;
}

rt::Instance* oGardenShed::Zone() {
  // Taken once, while the zone still stands in front of the door: the shovel's Yes moves it away.
  if (zone_ == rt::noone)
    if (oColQuestion* z = rt::instance_nearest<oColQuestion>(x, y)) zone_ = z->handle();
  return rt::resolve(zone_);
}

bool oGardenShed::HandAtZoneAsks() {
  const auto* z = dynamic_cast<const oColQuestion*>(Zone());
  return z && z->meet && accept && global.keyInteract;
}

void oGardenShed::on_step() {
  oSettings* s = Controller();
  // Only a carried shovel (1) keeps the shed from asking: after a dig whose clue was cleared
  // since (2), the shed is shut again and the shovel must still be had.
  const int shovel = s ? s->handShovel : 0;
  if (state == "IDLE") {
    // Open or shut is read from the clue the dig gives alone: the achievement outlives a cleared
    // collection (and can come from the store), and read with it would shut the shovel away.
    if (s && s->c[0] == 1) {
      if (rt::Instance* z = Zone()) z->x = z->y = 0;
      state = "OPENED";
      open = true;
    } else if (shovel != 1 && HandAtZoneAsks()) {
      auto* lock = rt::instance_create_layer<oLockWoods>(x, y, "Text");
      lock->sprite_index = sLockNormal;
      if (oMousePlayer* h = hand()) h->idle = true;
      minigames::Play(aOpen);
      accept = false;
      state = "SHOW";
    }
  } else if (state == "SHOW") {
    if (!rt::instance_exists<oLockWoods>()) {
      alarm[kAcceptTimer] = kAcceptFrames;
      minigames::Play(aClose);
      free_hand();
      state.clear();
    }
  } else if (state == "OPENED") {
    sprite_index = sGardenShedOpen;
    image_index = kOpenLastFrame;
    image_speed = 0;
    if (shovel != 1 && HandAtZoneAsks()) {
      minigames::CreateNamedAtDepth("oTextHandpalShovel", 0, 0, world::kTopDepth);
      accept = false;
    }
  }
}

void oGardenShed::on_alarm(int n) {
  switch (n) {
    case kAcceptTimer:
      accept = true;
      state = "IDLE";
      break;
    case kOpenTimer:
      state = "OPEN";
      open = true;
      if (rt::Instance* p = cts::NamedRole("shed"))
        rt::with<oCamera>([p](oCamera& c) { c.follow = CameraTarget(p); });
      sprite_index = sGardenShedOpen;
      image_index = 0;
      image_speed = 1;
      screenshake(kShakePx, kShakeFrames);
      rt::audio_pause_all();
      minigames::Play(aOpenChest);
      minigames::RumblePulse(kOpenRumble, kOpenRumblePulses, kOpenRumbleFrames);
      alarm[kJingleTimer] = kJingleFrames;
      break;
    case kJingleTimer:
      minigames::Play(aJingleSlow);
      alarm[kDoneTimer] = kDoneFrames;
      break;
    case kDoneTimer:
      rt::audio_resume_all();
      free_hand();
      rt::with<oCamera>([](oCamera& c) { c.follow = CameraTarget(oMousePlayer::object_type()); });
      accept = false;
      alarm[kReadyTimer] = kReadyFrames;
      state = "OPENED";
      break;
    case kReadyTimer:
      accept = true;
      break;
    default:
      break;
  }
}

void oGardenShed::on_animation_end() {
  if (sprite_index == sGardenShedOpen) {
    image_index = kOpenLastFrame;
    image_speed = 0;
  }
}

void oGardenShed::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["accept"] = accept;
  out["open"] = open;
  for (int k = 1; k <= kDialSymbols; ++k)
    out["i" + std::to_string(k)] = code[static_cast<size_t>(k)];
}

RT_DEFINE_OBJECT(oGardenShed)
