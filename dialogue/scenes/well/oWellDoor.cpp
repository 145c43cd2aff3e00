/*
 * Runs the well door as a small state machine. A knock takes it from IDLE to LOOK and starts a
 * chain of alarms that ends in oTextGardenDoor; the answer scenes then call Open or Shut, which
 * are the ways out of LOOK. Once OPEN, the door only waits for the Hand to ask at the marker.
 */
#include "dialogue/scenes/well/oWellDoor.h"

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/vibration.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"

namespace {

constexpr int kWindowTimer = 0, kWindowFrames = 200;  // after the knock, the window opens
constexpr int kVoiceTimer = 1, kVoiceFrames = 100;    // after the window, the voice speaks
constexpr int kSecondKnockTimer = 2, kSecondKnockFrames = 40;
constexpr double kKnockRumble = 0.2;
constexpr int kKnockRumbleFrames = 3;
// Where the Hand stands while it waits at the window.
constexpr double kWaitX = 160, kWaitY = 120;
constexpr int kOpenLoopFrame = 8;    // the open door, after its swing
constexpr int kWindowLoopFrame = 3;  // the open window, after it slides

void knock_sound() {
  scenes::Play("aHit");
  // The sound plays either way; only the rumble depends on the setting.
  if (global.vibration) rt::vibration_constant(kKnockRumble, 0, kKnockRumbleFrames);
}

}  // namespace

void oWellDoor::on_create() {
  sprite_index = rt::sprite_find("sWellDoor");
  image_index = 0;
  image_speed = 0;
  state = "IDLE";
}

// Both timers count from the first knock: the second knock comes at frame 40 and the window at
// 200, which then starts the voice's 100, so the voice speaks at 300.
void oWellDoor::Knock() {
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (!h) return;
  h->state = "KNOCK";
  alarm[kSecondKnockTimer] = kSecondKnockFrames;
  knock_sound();
  h->idle = true;
  h->image_index = 0;
  alarm[kWindowTimer] = kWindowFrames;
  state = "LOOK";
}

void oWellDoor::on_step() {
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (state == "IDLE") {
    sprite_index = rt::sprite_find("sWellDoor");
    image_index = 0;
    image_speed = 0;
    // Tested only in IDLE, so pressing the key again during LOOK can't restart the timers.
    if (h && global.keyInteract && rt::instance_overlaps(*this, *h)) Knock();
  } else if (state == "LOOK") {
    // Repeated each step to hold the Hand at the window. It may be gone here, since
    // oTextGardenDoor replaces it with oHandPassword.
    if (h) h->Place(kWaitX, kWaitY);
  } else if (state == "OPEN") {
    const oColQuestion* q = rt::instance_first<oColQuestion>();
    if (h && !h->idle && q && q->meet && global.keyInteract)
      scenes::MakeOnLayer("oTextHandpalWellDoor", x, y, "Text");
  }
}

void oWellDoor::on_alarm(int n) {
  switch (n) {
    case kSecondKnockTimer:
      knock_sound();
      break;
    case kWindowTimer:
      scenes::Play("aMetalWindow");
      scenes::Picture(this, "sWellDoorOpen", 0, 1);
      alarm[kVoiceTimer] = kVoiceFrames;
      break;
    case kVoiceTimer:
      scenes::MakeOnLayer("oTextGardenDoor", x, y, "Text");
      break;
    default:
      break;
  }
}

void oWellDoor::on_animation_end() {
  // The window is told by its sprite, not by the state; it goes back to frame 3 and not 0, so it
  // doesn't slide open again.
  if (rt::sprite_get_name(sprite_index) == "sWellDoorOpen")
    image_index = kWindowLoopFrame;
  else if (state == "OPEN")
    image_index = kOpenLoopFrame;
}

void oWellDoor::Open() {
  state = "OPEN";
  scenes::Picture(this, "sWellDoor", 0, 1);
  scenes::Play("aMetalWindow");
}

// Back in IDLE the door can be knocked on again, and on_step holds it at frame 0.
void oWellDoor::Shut() {
  state = "IDLE";
  scenes::Picture(this, "sWellDoor", 0, 0);
  scenes::Play("aMetalWindow");
}

void oWellDoor::dump_fields(nlohmann::json& out) const {
  rt::Instance::dump_fields(out);
  out["state"] = state;
}

RT_DEFINE_OBJECT(oWellDoor)
