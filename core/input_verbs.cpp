#include "core/input_verbs.h"

#include "runtime/verbs.h"

void DefineInputVerbs() {
  using rt::bind_axis;
  using rt::bind_key;
  using rt::bind_pad;
  using rt::bind_virtual;
  using rt::Key;
  using rt::PadAxis;
  using rt::PadButton;
  if (rt::verb_exists("up")) return;
  // Directions: the stick first, so prompts show the stick; the d-pad as the second binding.
  const rt::VerbDefinition verbs[] = {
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
  for (const rt::VerbDefinition& v : verbs) rt::verb_define(v);
}
