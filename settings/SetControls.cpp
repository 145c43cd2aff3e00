/*
 * Polls the inputs of one device for a press and gives it to the verb of an armed row. The menu's
 * three flags say which row is armed, and the controller's fields say what the other verbs hold.
 * An input must be down, free of the other two verbs and accepted by the input layer, in that
 * order, before the flag is cleared and the row's picture changed.
 */
#include "settings/SetControls.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/oSettings.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/verbs.h"
#include "settings/controls_kit.h"
#include "settings/oControlKey.h"
#include "settings/oControlsMenu.h"

namespace {

// The keys a row takes, in check order: every letter but A, D, S and W, the Shift and Ctrl keys,
// Space and Enter.
constexpr std::array<int, 28> kKeys{66, 67, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
                                    81, 82, 84, 85, 86, 88, 89, 90, 160, 161, 162, 163, 32, 13};
// The order here is the order of polling; SetControls adds the two triggers after these. A button
// missing from the table, such as Start, is not polled for these rows.
constexpr std::array<std::pair<rt::PadButton, int>, 6> kButtons{{
    {rt::PadButton::X, controls::kPadWest},
    {rt::PadButton::Y, controls::kPadNorth},
    {rt::PadButton::B, controls::kPadEast},
    {rt::PadButton::A, controls::kPadSouth},
    {rt::PadButton::LeftShoulder, controls::kPadShoulderL},
    {rt::PadButton::RightShoulder, controls::kPadShoulderR},
}};
constexpr double kTriggerDown = 0.5;

// Indexed by rowType, as are flags, kb and gp in SetControls, so all four must keep the same verb
// order.
constexpr const char* kVerbs[3] = {"interact", "action", "run"};

// Triggers are not in kButtons and would give false here, so SetControls reads them as axes
// itself.
bool went_down(int code, bool pad) {
  if (pad) {
    for (const auto& [b, c] : kButtons)
      if (c == code) return rt::gamepad_button_check_pressed(0, b);
    return false;
  }
  const std::optional<rt::Binding> b = controls::CodeBinding(code);
  if (!b) return false;
  // Left and right keys have codes of their own; the runtime tells them apart.
  if (code == 161) return rt::keyboard_check_pressed(rt::Key::RShift);
  if (code == 163) return rt::keyboard_check_pressed(rt::Key::RCtrl);
  return rt::keyboard_check_pressed(b->key());
}

}  // namespace

bool SetControls(oControlKey& row) {
  oControlsMenu* menu = rt::instance_first<oControlsMenu>();
  if (!menu || row.rowType < 0 || row.rowType > 2) return false;
  const bool pad = rt::input_gamepad_any_connected();
  bool* flags[3] = {&menu->change, &menu->change0, &menu->change1};
  // A reference into the menu, so clearing it below disarms the row there.
  bool& armed = *flags[row.rowType];
  if (!armed) return false;
  const oSettings* s = Controller();
  if (!s) return false;
  const std::string* kb[3] = {&s->interact, &s->action, &s->run};
  const std::string* gp[3] = {&s->gInteract, &s->gAction, &s->gRun};
  const rt::Profile profile = pad ? rt::Profile::Gamepad : rt::Profile::KeyboardMouse;
  auto held_by_other = [&](int code) {
    for (int v = 0; v < 3; ++v) {
      if (v == row.rowType) continue;
      // Only the fields of the device in use count: a keyboard field does not block a pad button.
      const std::string& field = pad ? *gp[v] : *kb[v];
      // Left and right Shift (Ctrl) are one input to the layer, so they are one here too.
      std::optional<rt::Binding> mine = controls::CodeBinding(code);
      std::optional<int> theirs = controls::FieldCode(field, profile);
      // A field that FieldCode cannot resolve blocks nothing.
      if (!theirs) continue;
      std::optional<rt::Binding> other = controls::CodeBinding(*theirs);
      if (mine && other && rt::binding_text(*mine) == rt::binding_text(*other)) return true;
    }
    return false;
  };
  std::vector<int> codes;
  if (pad) {
    for (const auto& [b, c] : kButtons) codes.push_back(c);
    codes.push_back(controls::kPadTriggerL);
    codes.push_back(controls::kPadTriggerR);
  } else {
    codes.assign(kKeys.begin(), kKeys.end());
  }
  bool bound = false;
  for (int code : codes) {
    bool down = false;
    if (pad && (code == controls::kPadTriggerL || code == controls::kPadTriggerR)) {
      const rt::PadAxis a =
          code == controls::kPadTriggerL ? rt::PadAxis::TriggerLeft : rt::PadAxis::TriggerRight;
      // The triggers are axes here: pulled past half way counts as down.
      down = rt::gamepad_axis_value(0, a) >= kTriggerDown;
    } else {
      down = went_down(code, pad);
    }
    // A refused input leaves the flag set, so the row keeps waiting for another.
    if (!down || held_by_other(code)) continue;
    const std::optional<rt::Binding> b = controls::CodeBinding(code);
    if (!b || !rt::verb_binding_set_safe(kVerbs[row.rowType], profile, 0, *b)) continue;
    // With no frame for the code the picture stays as it was, though the binding is made.
    if (const std::optional<int> frame = LegacyKeyFrame(code, pad)) row.image_index = *frame;
    armed = false;
    bound = true;
    rt::log(std::string("legacy row bound \"") + kVerbs[row.rowType] + "\" to " +
            rt::binding_text(*b));
  }
  return bound;
}
