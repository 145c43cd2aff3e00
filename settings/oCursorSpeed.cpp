/*
 * Changes the sensitivity in the settings object by half steps, through two front ends sharing
 * Raise, Lower and the wrap. In the CURSORSETUP room the player clicks buttons with the cursor;
 * elsewhere the object is a panel over the controls menu, worked with the up and down verbs. Each
 * change is written to the settings object at once, but saved only when the player finishes.
 * Without a settings object the value is neither changed nor drawn.
 */
#include "settings/oCursorSpeed.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/save_settings.h"
#include "cursor/oMouse.h"
#include "frontend/frontend_common.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "settings/controls_kit.h"
#include "settings/oControlsMenu.h"
#include "world/shared/draw_helpers.h"
#include "world/zones/oColButton.h"

RT_DEFINE_OBJECT(oCursorSpeed)

namespace {

constexpr double kMin = 0.5, kMax = 7, kStep = 0.5, kDefault = 4;
// Far below one step: repeated steps of 0.5 never drift a value across a limit.
constexpr double kTolerance = 1e-6;
constexpr int kRestFrame = 0, kLowerFrame = 2, kRaiseFrame = 3;
constexpr int kRestFrames = 10, kAcceptFrames = 10;
constexpr double kPanelX = 126, kPanelY = 43;
constexpr double kMenuValueX = 160, kRoomValueX = 52;
constexpr double kValueShadowY = 69, kValueY = 67;
constexpr double kTitleX = 160, kTitleY = 3;
constexpr int kWarningFadeFrames = 70;
constexpr const char* kSubMenu = "oControlsQuit";
constexpr int kSubMenuTimer = 1;
enum Button { kFaster = 0, kSlower = 1, kDone = 2 };

oSettings* settings() { return Controller(); }

// The shortest decimal form: 4, 4.5, 0.5.
std::string value_text(double v) {
  char buf[32];
  // Rounds to the nearest half, so a stored 4.26 becomes 8.52, then 9, and reads 4.5. The %g
  // format drops trailing zeros.
  std::snprintf(buf, sizeof buf, "%g", std::round(v * 2) / 2);
  return buf;
}

void draw_value(double x) {
  const oSettings* s = settings();
  if (!s) return;
  const std::string v = value_text(s->sensitivity);
  rt::draw_set_font(rt::font_find("fntBattle"));
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  // The same text two units lower makes the shadow. It has to be drawn first so that the value
  // covers it.
  draw_text_outline(x, kValueShadowY, v, 2, rt::c_black, 8);
  draw_text_outline(x, kValueY, v, 2, rt::c_black, 8);
}

}  // namespace

double CursorSpeedWrap(double v) {
  // NaN fails both comparisons below and would pass through unchanged, so it is caught first.
  if (!std::isfinite(v)) return kDefault;
  // One step past an end comes out at the other: 7 + 0.5 gives 0.5, and 0.5 - 0.5 gives 7. The
  // ends themselves are kept. A value far outside is treated the same way, so 100 becomes 0.5.
  if (v > kMax + kTolerance) return kMin;
  if (v < kMin - kTolerance) return kMax;
  return v;
}

bool oCursorSpeed::FirstRun() const {
  return rt::room_get_name(rt::room()) == "CURSORSETUP";
}

void oCursorSpeed::on_create() {
  sprite_index = sCursorSpeed;
  image_index = kRestFrame;
  image_speed = 0;
  // The panel ignores input for its first ten frames, so the "interact" press that opened it
  // cannot also close it. The first-run room does not look at this flag.
  accept = false;
  alarm[kTimerAccept] = kAcceptFrames;
  if (oMouse* m = rt::instance_first<oMouse>()) m->detect = true;
}

void oCursorSpeed::Raise() {
  if (oSettings* s = settings()) s->sensitivity = CursorSpeedWrap(s->sensitivity + kStep);
}
void oCursorSpeed::Lower() {
  if (oSettings* s = settings()) s->sensitivity = CursorSpeedWrap(s->sensitivity - kStep);
}

void oCursorSpeed::on_step() {
  if (FirstRun())
    StepFirstRun();
  else
    StepMenu();
}

void oCursorSpeed::StepMenu() {
  if (!accept) return;
  oSettings* s = settings();
  // Brings a stored value that is out of range or not finite back into it before it can be stepped
  // or saved.
  if (s) s->sensitivity = CursorSpeedWrap(s->sensitivity);
  if (rt::verb_check_pressed("interact") || rt::verb_check_pressed("action")) {
    SaveSettings();
    if (oControlsMenu* menu = rt::instance_first<oControlsMenu>()) {
      // Undoes what the sub-menu did on opening the panel, when it hid the remapping screen and
      // emptied its state. The sub-menu itself gets the input back a little later, through its
      // timer.
      menu->visible = true;
      menu->state = "IDLE";
    }
    controls::ArmTimerOf(kSubMenu, kSubMenuTimer, controls::kHandBackFrames);
    controls::Play(aClose);
    rt::instance_destroy(this);
    return;
  }
  if (rt::verb_check_pressed("up")) {
    Raise();
    image_index = kRaiseFrame;
    controls::Play(aClickOff);
    // Each press restarts the timer, so the arrow stays lit until ten frames after the last one.
    alarm[kTimerRestFrame] = kRestFrames;
  }
  if (rt::verb_check_pressed("down")) {
    Lower();
    image_index = kLowerFrame;
    controls::Play(aClickOff);
    alarm[kTimerRestFrame] = kRestFrames;
  }
}

void oCursorSpeed::StepFirstRun() {
  oMouse* m = rt::instance_first<oMouse>();
  // Without a cursor object there is nothing to test against the buttons, so the step does
  // nothing.
  if (!m) return;
  m->detect = true;
  // The cursor's click, or interact and the left button as the snapshot has them.
  if (!global.mouseClickPressed && !global.keyInteract) return;
  bool done = false;
  rt::with<oColButton>([&](oColButton& b) {
    // The loop may go on to further buttons after the done button has destroyed the cursor. The
    // done flag is tested first so that *m is not used again.
    if (done || !rt::instance_overlaps(b, *m)) return;
    alarm[kTimerRestFrame] = kRestFrames;
    const bool mouse = m->state == "MOUSE";
    switch (b.button) {
      case kFaster:
        controls::Play(aClickOff);
        image_index = kRaiseFrame;
        Raise();
        // The notice is meant for a real mouse, so it depends on the cursor's "MOUSE" state, and a
        // second one is not opened while the first is showing.
        if (mouse && !controls::CursorSpeedNoticeShowing()) controls::ShowCursorSpeedNotice();
        break;
      case kSlower:
        image_index = kLowerFrame;
        controls::Play(aClickOff);
        Lower();
        if (mouse && !controls::CursorSpeedNoticeShowing()) controls::ShowCursorSpeedNotice();
        break;
      case kDone:
        SaveSettings();
        controls::Play(aClose);
        frontend::FadeTo("WARNING", kWarningFadeFrames);
        rt::instance_destroy(m);
        rt::instance_destroy(this);
        done = true;
        break;
      default:
        break;
    }
  });
}

void oCursorSpeed::on_alarm(int n) {
  if (n == kTimerRestFrame) image_index = kRestFrame;
  if (n == kTimerAccept) accept = true;
}

void oCursorSpeed::on_draw() {
  // In the first-run room the picture and value belong to the room and are drawn here; as a menu
  // panel they are drawn on the GUI layer instead. The title is on the GUI layer in both cases.
  if (!FirstRun()) return;
  draw_self();
  draw_value(kRoomValueX);
}

void oCursorSpeed::on_draw_gui() {
  if (!FirstRun()) {
    rt::draw_sprite(sprite_index, image_index, kPanelX, kPanelY);
    draw_value(kMenuValueX);
  }
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(kTitleX, kTitleY, "- " + Text("sCursorSpeedText") + " -", 1, rt::c_black, 4);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oCursorSpeed::dump_fields(nlohmann::json& out) const {
  out["accept"] = accept;
  const oSettings* s = settings();
  // Reports 0 when there is no settings object, a value below the allowed range.
  out["sensitivity"] = s ? s->sensitivity : 0.0;
}
