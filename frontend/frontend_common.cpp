/*
 * Holds the small helpers the front-end screens call for prompts, playtime, rumble, the pause
 * gate, screens and rooms. Those that need the controller do without it when there is none, and a
 * name that resolves to no screen or room is logged and reported to the caller.
 */
#include "frontend/frontend_common.h"

#include <cstdio>

#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/audio.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "world/effects/rings.h"
#include "world/transitions/oFadeIn.h"

namespace frontend {

namespace {

constexpr double kPulseStep = 0.025;
constexpr double kPulseTop = 1.5;

}  // namespace

void PromptPulse::Step() {
  // From 0, `a` reaches 1 after about 40 steps and 1.5 after about 60, so Alpha() shows a full
  // prompt from there until it has fallen back below 1. A turn uses up one step without moving
  // `a`, and an empty state does nothing.
  if (state == "FADE_IN") {
    if (a < kPulseTop)
      a += kPulseStep;
    else
      state = "FADE_OUT";
  } else if (state == "FADE_OUT") {
    if (a > 0)
      a -= kPulseStep;
    else
      state = "FADE_IN";
  }
}

std::string PlaytimeText(int hours, int minutes, int seconds) {
  // Three ints of up to 11 characters, two colons and the terminator make at most 36 bytes, so 48
  // never cuts the text.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", hours, minutes, seconds);
  return buf;
}

std::string ControllerPlaytime() {
  const oSettings* s = Controller();
  return s ? PlaytimeText(s->playtimeHours, s->playtimeMinutes, s->playtimeSeconds) : "0:00:00";
}

void Rumble(double strength, double pan, int frames) {
  if (global.vibration) rt::vibration_constant(strength, pan, frames);
}

void RumbleEnvelope(double peak, double sustain_level, double pan, int attack, int decay,
                    int sustain, int release) {
  if (global.vibration)
    rt::vibration_envelope(peak, sustain_level, pan, attack, decay, sustain, release);
}

void SetPauseGate(bool open) {
  if (oSettings* s = Controller()) s->pausing = open;
}

rt::Instance* OpenScreen(std::string_view object_name, double depth) {
  const rt::ObjectType* t = rt::object_find(object_name);
  if (!t) {
    rt::log_once(std::string(object_name) + " is not in this build yet; the menu stays as it is");
    return nullptr;
  }
  return rt::instance_create_depth(0, 0, depth, *t);
}

rt::Room RoomOrLog(std::string_view room_name) {
  const rt::Room r = rt::room_get_index(room_name);
  if (!r.valid()) rt::log_once("no room " + std::string(room_name) + " in this build yet");
  return r;
}

bool FadeTo(std::string_view room_name, int timer) {
  const rt::Room r = RoomOrLog(room_name);
  // The room is checked before the fade is made, so a failed call leaves nothing behind. True
  // means only that the room exists: a fade marked `refused` is not given this room or timer, and
  // the caller still gets true.
  if (!r.valid()) return false;
  oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, 0);
  if (f && !f->refused) {
    f->rm = r;
    f->timer = timer;
  }
  return true;
}

rt::Handle MakeSpeedLines(double drift_y, double speed) {
  auto* lines = rt::instance_create_depth<oSpeedLines>(0, 0, kFrontDepth);
  lines->yy = drift_y;
  lines->spd = speed;
  return lines->handle();
}

void OpenStorePage(std::string_view store_id) {
  // No store overlay on this machine: the call is made and nothing opens.
  rt::log("store page asked for: " + std::string(store_id));
}

bool AnyKeyHeld() {
  return rt::keyboard_check_any();
}

bool AnyKeyPressed() {
  for (int k = 1; k < static_cast<int>(rt::Key::Count); ++k)
    if (rt::keyboard_check_pressed(static_cast<rt::Key>(k))) return true;
  return false;
}

}  // namespace frontend
