/*
 * Gives the settings screens their input checks, text drawing and the hand-back to the hub. No
 * state is kept here: presses are read afresh from the globals, the verbs and the wheel on each
 * call, and the hub is reached only through its accept flag or its alarm. FullRestart clears
 * instances, sounds and rooms, in that order, before it enters a room again.
 */
#include "settings/settings_common.h"

#include <vector>

#include "core/Text.h"
#include "core/globals.h"
#include "core/oSaveGame.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/richtext.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "settings/oSettingsMenu.h"
#include "world/shared/draw_helpers.h"

namespace settings {

namespace {
constexpr const char* kFirstRoom = "rmStart";
constexpr double kTitleX = 160, kTitleY = 3;
}  // namespace

NavPress ReadNav() {
  const double wheel = rt::mouse_wheel();
  NavPress p;
  // Both flags can be true in one frame, for example with down held while the wheel turns up, so
  // the caller has to settle which one wins.
  p.down = global.keyDown || global.keyDownPressed || wheel < 0;
  p.up = global.keyUp || global.keyUpPressed || wheel > 0;
  return p;
}

bool ConfirmPressed() {
  return rt::verb_check_pressed("interact");
}

bool BackPressed() {
  return global.keyLight;
}

std::string Title(std::string_view key) {
  return "- " + Text(key) + " -";
}

bool InMenuRoom() {
  return rt::room_get_name(rt::room()) == "MENU";
}

void RemoveSaveIcon() {
  rt::instance_destroy_all<oSaveGame>();
}

void HubAcceptNow() {
  rt::with<oSettingsMenu>([](oSettingsMenu& hub) { hub.accept = true; });
}

void HubAcceptLater() {
  // Calling this again before the alarm runs out starts the ten frames over.
  rt::with<oSettingsMenu>([](oSettingsMenu& hub) { hub.alarm[kHubRearmTimer] = kHubRearmFrames; });
}

void DrawRich(double x, double y, std::string_view text, rt::Font font, rt::Colour colour,
              rt::HAlign h, rt::VAlign v) {
  rt::RichText t(text);
  t.set_font(font);
  t.set_colour(colour);
  t.set_align(h, v);
  t.draw(x, y);
}

void DrawTitle(const std::string& title) {
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(kTitleX, kTitleY, title, 1, rt::c_black, 4);
  // Only the horizontal alignment is put back; later drawing must set its own font, colour and
  // vertical alignment.
  rt::draw_set_halign(rt::HAlign::Left);
}

void FullRestart() {
  rt::log("restarting the game from its first room");
  // Frozen instances (a pause underneath) must go as well.
  rt::instance_activate_all();
  // Gathered first, destroyed after, so the walk over the instances is finished before any of them
  // goes.
  std::vector<rt::Instance*> all;
  rt::for_each_instance(rt::Instance::object_type(), [&](rt::Instance& i) { all.push_back(&i); });
  for (rt::Instance* i : all) rt::instance_destroy(i);
  rt::audio_stop_all();
  rt::room_reset_all();
  rt::room_reset(rt::room());
  // The first room is not persistent, so entering it again places a fresh controller, which
  // loads the files and runs the boot road as at launch.
  const rt::Room first = rt::room_get_index(kFirstRoom);
  rt::room_goto(first.valid() ? first : rt::room());
}

}  // namespace settings
