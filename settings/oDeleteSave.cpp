/*
 * Tells the player how a deletion went and holds that message until a press restarts the game.
 * Creation stops the menu music, switches the room's layers and arms two timers; the longer one
 * sets accept and starts the prompt, and from then on on_step polls for a press. The creator sets
 * complete after creating the instance, so on_create must not depend on it; the draw reads it when
 * it picks the message.
 */
#include "settings/oDeleteSave.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "settings/settings_common.h"

RT_DEFINE_OBJECT(oDeleteSave)

namespace {
constexpr int kTimerShake = 0, kTimerAccept = 1;
constexpr int kShakeFrames = 10, kAcceptFrames = 60;
constexpr double kTextX = 160, kMessageY = 76, kPromptY = 145;
constexpr double kWrapPx = 270, kLinePx = 12;

// Casts the numbers from Key::A up to, but not including, Key::Count, so a key placed before A in
// that enumeration goes unseen.
bool any_key_pressed() {
  for (int k = static_cast<int>(rt::Key::A); k < static_cast<int>(rt::Key::Count); ++k)
    if (rt::keyboard_check_pressed(static_cast<rt::Key>(k))) return true;
  return false;
}
}  // namespace

// The mouse test comes first and overrules the rest: with the button down, even a fresh key press
// returns false.
bool DeleteSaveRestartPressed() {
  // Only a real mouse button blocks: on a touch screen a finger on the on-screen buttons counts
  // as the left button, and a player without keys would be held here for ever.
  if (rt::mouse_check_button(1)) return false;
  return any_key_pressed() || settings::ConfirmPressed() || settings::BackPressed() ||
         global.keyPause || global.keyRun || rt::touch_pressed(0);
}

void oDeleteSave::on_create() {
  settings::Stop(aMenu);
  settings::Play(aRPCHurt);
  settings::Play(aLaugh8Bit);
  rt::layer_set_visible("Shake", true);
  rt::layer_set_visible("GREEN", false);
  rt::layer_set_visible("RED", true);
  accept = false;
  prompt.Stop();
  // The shake ends after 10 frames and presses count after 60, so the picture has been still for
  // 50 frames by then.
  alarm[kTimerShake] = kShakeFrames;
  alarm[kTimerAccept] = kAcceptFrames;
}

void oDeleteSave::on_alarm(int n) {
  if (n == kTimerShake) rt::layer_set_visible("Shake", false);
  if (n == kTimerAccept) {
    accept = true;
    prompt.Start();
  }
}

void oDeleteSave::on_step() {
  depth = kDepth;
  prompt.Step();
  if (accept && DeleteSaveRestartPressed()) {
    settings::Play(aClose);
    // Cleared before the restart is asked for, so a further step of this instance cannot ask a
    // second time.
    accept = false;
    settings::FullRestart();
  }
}

void oDeleteSave::on_draw() {
  const double vx = rt::view_x(), vy = rt::view_y();
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_text_ext(vx + kTextX, vy + kMessageY, Text(complete ? "dataDeleted" : "dataNotDeleted"),
                    kLinePx, kWrapPx);
  rt::draw_set_colour(settings::kRowGrey);
  rt::draw_set_alpha(prompt.Alpha());
  rt::draw_text_ext(vx + kTextX, vy + kPromptY, Text("pressAnyKeyRestart"), kLinePx, kWrapPx);
  // Draw settings outlive this call, so the prompt's alpha and grey must not leak into whatever is
  // drawn next.
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oDeleteSave::dump_fields(nlohmann::json& out) const {
  out["accept"] = accept;
  out["complete"] = complete;
  out["state"] = prompt.state;
  out["a"] = prompt.a;
}
