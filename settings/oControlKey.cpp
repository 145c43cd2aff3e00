/*
 * Shows which key or button a verb is bound to by turning a stored settings field into a code and
 * the code into a frame of one sheet. The three classes share all of this and differ only in the
 * row type they start with, which picks both the field and the height on screen. The lookup runs
 * again at each step, so a new binding appears without any notification, and a failed lookup
 * leaves the last picture in place.
 */
#include "settings/oControlKey.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "assets/names.h"
#include "core/oSettings.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "settings/SetControls.h"
#include "settings/controls_kit.h"
#include "settings/oControlsMenu.h"
#include "settings/oCursorSpeed.h"

RT_DEFINE_OBJECT(oControlKey)
RT_DEFINE_OBJECT(oControlKey1)
RT_DEFINE_OBJECT(oControlKey2)

namespace {

constexpr int kNoBindingFrame = 41;
constexpr double kRowX = 28;
// Indexed by rowType, so the order is interact, action, run.
constexpr std::array<double, 3> kRowY{76, 102, 128};

// The keyboard rows of the legacy table beyond the letters (65..90 give frames 1..26).
constexpr std::array<std::pair<int, int>, 6> kKeyboardRows{{
    {160, 27}, {161, 28}, {162, 29}, {163, 30}, {32, 31}, {13, 32}}};
// Pairs of code and frame, continuing the sheet where the keyboard rows end at 32.
constexpr std::array<std::pair<int, int>, 8> kGamepadRows{{{controls::kPadWest, 33},
                                                          {controls::kPadNorth, 34},
                                                          {controls::kPadEast, 35},
                                                          {controls::kPadSouth, 36},
                                                          {controls::kPadShoulderR, 37},
                                                          {controls::kPadShoulderL, 38},
                                                          {controls::kPadTriggerR, 39},
                                                          {controls::kPadTriggerL, 40}}};

}  // namespace

// No binding is answered before the device is considered. A keyboard code of 65 gives frame 1 and
// 90 gives 26; a digit such as 48 is in no row and gives nullopt.
std::optional<int> LegacyKeyFrame(int code, bool gamepad) {
  if (code == controls::kNoBinding) return kNoBindingFrame;
  if (gamepad) {
    for (const auto& [c, frame] : kGamepadRows)
      if (c == code) return frame;
    return std::nullopt;
  }
  if (code >= 65 && code <= 90) return code - 64;
  for (const auto& [c, frame] : kKeyboardRows)
    if (c == code) return frame;
  return std::nullopt;
}

void oControlKey::on_create() {
  // The virtual call is made here and not in a constructor, where the base version would run and
  // make every row type 0.
  rowType = DefaultType();
  sprite_index = sControlKey;
  image_speed = 0;
  image_index = 0;
}

void oControlKey::on_step() {
  const oControlsMenu* menu = rt::instance_first<oControlsMenu>();
  if (!menu) return;
  // Set before the early returns below, so the row still hides during the movement step when the
  // lookup is skipped.
  visible = menu->state != "MOVE";
  // The range test must come before rowType is used to index the arrays of three.
  if (SetControls(*this) || rowType < 0 || rowType > 2) return;
  const oSettings* s = Controller();
  if (!s) return;
  // A connected gamepad is enough to show its bindings, even while the keyboard is the one in use.
  const bool pad = rt::input_gamepad_any_connected();
  const std::string* kb[] = {&s->interact, &s->action, &s->run};
  const std::string* gp[] = {&s->gInteract, &s->gAction, &s->gRun};
  const auto i = static_cast<size_t>(rowType);
  // The fields hold the bindings' names (or, from an old file, codes): read either way.
  const std::optional<int> code =
      pad ? controls::FieldCode(*gp[i], rt::Profile::Gamepad)
          : controls::FieldCode(*kb[i], rt::Profile::KeyboardMouse);
  if (!code) return;
  if (const std::optional<int> frame = LegacyKeyFrame(*code, pad)) image_index = *frame;
}

void oControlKey::on_draw_gui() {
  // The range is tested again because on_step can return early with rowType still out of range.
  if (!visible || rowType < 0 || rowType > 2) return;
  if (rt::instance_exists<oCursorSpeed>()) return;
  rt::draw_sprite(sprite_index, image_index, kRowX, kRowY[static_cast<size_t>(rowType)]);
}

void oControlKey::dump_fields(nlohmann::json& out) const {
  out["type"] = rowType;
  out["frame"] = image_index;
}
