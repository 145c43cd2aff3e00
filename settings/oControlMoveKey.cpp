/*
 * Each step chooses one frame of the movement sheet from the connected devices and the four bound
 * key codes, and the GUI draw puts it at a fixed spot.
 */
#include "settings/oControlMoveKey.h"

#include <optional>

#include "assets/names.h"
#include "core/oSettings.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "settings/controls_kit.h"
#include "settings/oControlsMenu.h"
#include "settings/oCursorSpeed.h"

RT_DEFINE_OBJECT(oControlMoveKey)

namespace {
constexpr double kX = 13, kY = 19;
}  // namespace

void oControlMoveKey::on_create() {
  sprite_index = sKeyboardControlsMove;
  // The sheet's three frames are three pictures, not an animation.
  image_speed = 0;
}

void oControlMoveKey::on_step() {
  if (const oControlsMenu* menu = rt::instance_first<oControlsMenu>())
    visible = menu->state != "MOVE";
  // One connected pad is enough, even if the player is using the keyboard, and the key codes are
  // then not read.
  if (rt::input_gamepad_any_connected()) {
    image_index = kGamepad;
    return;
  }
  const oSettings* s = Controller();
  if (!s) return;
  auto code = [](const std::string& f) {
    return controls::FieldCode(f, rt::Profile::KeyboardMouse).value_or(0);
  };
  const int l = code(s->kLeft), r = code(s->kRight), u = code(s->kUp), d = code(s->kDown);
  // Only a full set of four changes the frame. W, A and S with the down arrow matches neither
  // test, so the frame from before stays; an unreadable field counts as 0 and matches nothing.
  if (l == 37 && r == 39 && u == 38 && d == 40) image_index = kArrows;
  if (l == 65 && r == 68 && u == 87 && d == 83) image_index = kWasd;
}

void oControlMoveKey::on_draw_gui() {
  if (!visible || rt::instance_exists<oCursorSpeed>()) return;
  rt::draw_sprite(sprite_index, image_index, kX, kY);
}
