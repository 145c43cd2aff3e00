#include "core/oRoomRestart.h"

#include <string>
#include <variant>

#include "core/oSettings.h"
#include "core/transitions.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"

RT_DEFINE_OBJECT(oRoomRestart)
RT_DEFINE_OBJECT(oLoadGame)

namespace {

constexpr const char* kHopRoom = "ROOMRESTART";
constexpr int kContinueDelayFrames = 20;
constexpr int kNoSaveFrames = 500;
constexpr double kContinueFadeDepth = -9999999999.0;
constexpr double kNoticeFramesPerDraw = 0.02;

}  // namespace

bool RoomResetMachine::step(const char* tag) {
  const rt::Room here = rt::room();
  switch (state) {
    case 0:
      if (lastRoom == rt::no_room || here != lastRoom) return false;
      // Arrived in a room that keeps nothing: there is nothing to reset, and staying would
      // leave this object waiting for the rest of the run.
      if (!rt::room_get_persistent(lastRoom)) return true;
      rt::room_set_persistent(lastRoom, false);
      rt::room_goto(rt::room_get_index(kHopRoom));
      rt::log(std::string(tag) + " - RESTARTING ROOM");
      state = 1;
      return false;
    case 1:
      rt::room_set_persistent(lastRoom, true);
      state = 2;
      return false;
    case 2:
      rt::room_goto(lastRoom);
      state = 3;
      return false;
    case 3:
      if (here != lastRoom) return false;
      rt::room_set_persistent(lastRoom, true);
      return true;
    default:
      return false;
  }
}

void oRoomRestart::on_create() {
  persistent = true;
  lastRoom = rt::room();
}

void oRoomRestart::on_step() {
  if (machine.step("oRoomRestart")) rt::instance_destroy(this);
}

oRoomRestart* RoomRestartFor(rt::Room room) {
  oRoomRestart* r = rt::instance_first<oRoomRestart>();
  if (!r) r = rt::instance_create_depth<oRoomRestart>(0, 0, 0);
  r->lastRoom = room;
  return r;
}

void oLoadGame::on_create() {
  persistent = true;
  alarm[0] = kContinueDelayFrames;
  state = 0;
  nosave = false;
  i = 0;
  // Only a checkpoint stored by name counts: a room value is what a load without a file sets.
  lastRoom = rt::no_room;
  if (oSettings* s = Controller())
    if (const std::string* name = std::get_if<std::string>(&s->deathRoom))
      lastRoom = rt::room_get_index(*name);
}

void oLoadGame::on_alarm(int n) {
  if (n == 0) {
    if (lastRoom != rt::no_room) {
      FadeToRoom(lastRoom, kContinueFadeDepth);
      rt::log("Loading room: " + rt::room_get_name(lastRoom));
      if (oSettings* s = Controller()) s->stamina = s->maxstamina;
    } else {
      nosave = true;
      const rt::Sound stop = rt::sound_find("aStop");
      if (stop.valid()) rt::audio_play_sound(stop, 0, false);
      rt::log("No save data was found.");
      alarm[1] = kNoSaveFrames;
    }
  } else if (n == 1) {
    rt::room_goto(rt::room_get_index("PCINTRO"));
    // Its work ends here; kept, it would ride along for the rest of the run.
    rt::instance_destroy(this);
  }
}

void oLoadGame::on_step() {
  if (machine.step("oLoadGame")) rt::instance_destroy_all<oLoadGame>();
}

void oLoadGame::on_draw_gui() {
  if (nosave && rt::room_get_name(rt::room()) == "LOADCH1")
    rt::draw_sprite(rt::sprite_find("sNoSave"), i, 160, 90);
  i += kNoticeFramesPerDraw;
}
