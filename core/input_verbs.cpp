#include "core/input_verbs.h"

#include <string>

#include "runtime/verbs.h"

namespace {

// Walking and every menu need these; a keyboard player without one of them is locked out (no
// moving, no pause menu, no way to the controls screen to bind it again).
constexpr const char* kVerbsTheKeyboardNeeds[] = {"up", "down", "left", "right", "interact",
                                                  "pause"};

const std::vector<rt::VerbDefinition>& definitions() {
  using rt::bind_axis;
  using rt::bind_key;
  using rt::bind_pad;
  using rt::bind_virtual;
  using rt::Key;
  using rt::PadAxis;
  using rt::PadButton;
  // Directions: the stick first, so prompts show the stick; the d-pad as the second binding.
  static const std::vector<rt::VerbDefinition> verbs = {
      {"up",
       {bind_key(Key::Up)},
       {bind_axis(PadAxis::LeftY, -1), bind_pad(PadButton::DpadUp)},
       {bind_virtual()}},
      {"down",
       {bind_key(Key::Down)},
       {bind_axis(PadAxis::LeftY, +1), bind_pad(PadButton::DpadDown)},
       {bind_virtual()}},
      {"left",
       {bind_key(Key::Left)},
       {bind_axis(PadAxis::LeftX, -1), bind_pad(PadButton::DpadLeft)},
       {bind_virtual()}},
      {"right",
       {bind_key(Key::Right)},
       {bind_axis(PadAxis::LeftX, +1), bind_pad(PadButton::DpadRight)},
       {bind_virtual()}},
      {"interact", {bind_key(Key::Z)}, {bind_pad(PadButton::A)}, {bind_virtual()}},
      {"action", {bind_key(Key::X)}, {bind_pad(PadButton::B)}, {bind_virtual()}},
      {"run", {bind_key(Key::LShift)}, {bind_axis(PadAxis::TriggerRight, +1)}, {bind_virtual()}},
      {"pause", {bind_key(Key::Escape)}, {bind_pad(PadButton::Start)}, {bind_virtual()}},
      // Nothing reads it; it shares Escape with "pause" and has no on-screen button.
      {"stickPress", {bind_key(Key::Escape)}, {bind_pad(PadButton::LeftStick)}, {}},
  };
  return verbs;
}

bool has_key(const std::string& verb) {
  for (int slot = 0; slot < rt::kBindingSlots; ++slot)
    if (rt::verb_binding_get(verb, rt::Profile::KeyboardMouse, slot).kind == rt::Binding::Kind::Key)
      return true;
  return false;
}

}  // namespace

void DefineInputVerbs() {
  if (rt::verb_exists("up")) return;
  for (const rt::VerbDefinition& v : definitions()) rt::verb_define(v);
}

std::vector<std::string> RestoreKeyboardKeys() {
  std::vector<std::string> restored;
  for (const rt::VerbDefinition& v : definitions()) {
    bool needed = false;
    for (const char* n : kVerbsTheKeyboardNeeds) needed = needed || v.name == n;
    if (!needed || !rt::verb_exists(v.name) || has_key(v.name)) continue;
    // The default key goes in the first slot even when another verb holds it too: a key shared
    // is playable, and the controls screen can part them.
    for (size_t slot = 0; slot < v.keyboard_and_mouse.size(); ++slot)
      rt::verb_binding_set(v.name, rt::Profile::KeyboardMouse, static_cast<int>(slot),
                           v.keyboard_and_mouse[slot]);
    restored.push_back(v.name);
  }
  return restored;
}
