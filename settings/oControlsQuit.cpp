/*
 * A three-row menu whose accept flag says whether it holds the input. Choosing a row clears the
 * flag and passes control to the remapping screen or the cursor speed panel, and they give it back
 * by arming this object's accept timer. Leaving saves first, then closes the controls screens and
 * goes on to the next room or back to the settings menu.
 */
#include "settings/oControlsQuit.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/save_settings.h"
#include "core/save_system.h"
#include "frontend/frontend_common.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "settings/controls_kit.h"
#include "settings/oControlMoveKey.h"
#include "settings/oControlsMenu.h"
#include "settings/oCursorSpeed.h"

RT_DEFINE_OBJECT(oControlsQuit)

namespace {

constexpr int kFirstShowFrames = 5;
constexpr double kRowX = 240, kRowTop = 40, kRowStep = 45;
constexpr const char* kLabels[3] = {"sControlsQuit_0", "sCursorSpeedText", "sControlsQuit_2"};
enum Row { kChange = 0, kCursorSpeedRow = 1, kBack = 2 };
constexpr const char* kHub = "oSettingsMenu";
constexpr int kHubHandBackTimer = 2;

}  // namespace

void oControlsQuit::on_create() {
  frontend::SetPauseGate(false);
  for (size_t i = 0; i < option.size(); ++i) option[i] = Text(kLabels[i]);
  menu_index = 0;
  accept = true;
  visible = false;
  alarm[kTimerAccept] = kFirstShowFrames;
}

void oControlsQuit::on_step() {
  if (!accept) {
    visible = false;
    return;
  }
  visible = true;
  const int n = static_cast<int>(option.size());
  // A timer below zero is not running. Each move restarts it, so a held direction or a turning
  // wheel moves one row per repeat interval, not one per frame.
  if (alarm[kTimerRepeat] < 0) {
    const double wheel = rt::mouse_wheel();
    if (rt::verb_check("down") || rt::verb_check_pressed("down") || wheel < 0) {
      menu_index = (menu_index + 1) % n;
      controls::Play(aScrollDown);
      alarm[kTimerRepeat] = controls::kRepeatFrames;
    } else if (rt::verb_check("up") || rt::verb_check_pressed("up") || wheel > 0) {
      // Adding n first keeps the remainder from going negative: from row 0, (0 + 3 - 1) % 3 gives
      // row 2.
      menu_index = (menu_index + n - 1) % n;
      controls::Play(aScrollUp);
      alarm[kTimerRepeat] = controls::kRepeatFrames;
    }
  }
  // Confirm and back are read even while the repeat timer runs.
  oControlsMenu* menu = rt::instance_first<oControlsMenu>();
  if (rt::verb_check_pressed("interact")) {
    switch (menu_index) {
      case kChange:
        controls::Play(aOpen);
        if (menu) menu->start = true;
        accept = false;
        break;
      case kCursorSpeedRow:
        rt::instance_create_depth<oCursorSpeed>(0, 0, (menu ? menu->depth : 0) - 1);
        controls::Play(aOpen);
        if (menu) {
          // The empty state matches no branch of the remapping screen's step, which parks it until
          // the cursor speed panel sets "IDLE" again.
          menu->state = "";
          menu->visible = false;
        }
        accept = false;
        break;
      case kBack:
        // With keyLight set, the check after this block does the leaving, so Leave runs once and
        // not twice in the same step.
        if (!global.keyLight) Leave();
        break;
      default:
        break;
    }
    if (!accept) visible = false;
  }
  // keyLight leaves from whichever row is highlighted. Testing accept again stops it in a step
  // where a row has just been opened.
  if (accept && global.keyLight) Leave();
}

void oControlsQuit::Leave() {
  SaveSettings();
  SaveControls();
  rt::instance_destroy_all(oControlMoveKey::object_type());
  rt::instance_destroy_all(oControlsMenu::object_type());
  // The lines after this one use no member of the object, and must stay that way.
  rt::instance_destroy(this);
  if (rt::room_get_name(rt::room()) == "CONTROLSETUP") {
    // Outside the setup room the settings menu gets its input back through its own timer. If no
    // such menu is there to arm, that is only logged.
    if (const rt::Room next = frontend::RoomOrLog("CURSORSETUP"); next.valid())
      rt::room_goto(next);
  } else if (!controls::ArmTimerOf(kHub, kHubHandBackTimer, controls::kHandBackFrames)) {
    rt::log_once("oControlsQuit: no settings menu to give the input back to");
  }
}

void oControlsQuit::on_alarm(int n) {
  // This timer is how the other screens return the input, so it must undo both things a chosen row
  // did: clear accept and hide the menu.
  if (n != kTimerAccept) return;
  accept = true;
  visible = true;
}

void oControlsQuit::on_draw_gui() {
  if (!accept) return;
  if (sprite_index.valid()) rt::draw_sprite(sprite_index, 0, x, y);
  for (size_t i = 0; i < option.size(); ++i)
    controls::DrawRow(option[i], kRowX, kRowTop + kRowStep * static_cast<double>(i),
                      static_cast<int>(i) == menu_index, rt::HAlign::Center);
}

void oControlsQuit::dump_fields(nlohmann::json& out) const {
  out["menu_index"] = menu_index;
  out["accept"] = accept;
}
