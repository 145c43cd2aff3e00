// Shared by the verb tests: a headless runtime with the input-mapping layer in its frame and the
// game's nine verbs declared with their default bindings.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "runtime/input.h"
#include "runtime/src/inputmap/inputmap_system.h"
#include "runtime/verbs.h"
#include "support/harness.h"

namespace verbs_test {

using rt::Key;
using rt::PadAxis;
using rt::PadButton;
using rt::Profile;

/// The verbs and defaults the game declares at start-up.
inline void define_game_verbs() {
  using rt::bind_axis;
  using rt::bind_key;
  using rt::bind_pad;
  using rt::bind_virtual;
  const rt::VerbDefinition verbs[] = {
      {"up",
       {bind_key(Key::Up)},
       {bind_axis(PadAxis::LeftY, -1), bind_pad(PadButton::DpadUp)},
       {bind_virtual()}},
      {"down",
       {bind_key(Key::Down)},
       {bind_axis(PadAxis::LeftY, 1), bind_pad(PadButton::DpadDown)},
       {bind_virtual()}},
      {"left",
       {bind_key(Key::Left)},
       {bind_axis(PadAxis::LeftX, -1), bind_pad(PadButton::DpadLeft)},
       {bind_virtual()}},
      {"right",
       {bind_key(Key::Right)},
       {bind_axis(PadAxis::LeftX, 1), bind_pad(PadButton::DpadRight)},
       {bind_virtual()}},
      {"interact", {bind_key(Key::Z)}, {bind_pad(PadButton::A)}, {bind_virtual()}},
      {"action", {bind_key(Key::X)}, {bind_pad(PadButton::B)}, {bind_virtual()}},
      {"run", {bind_key(Key::LShift)}, {bind_axis(PadAxis::TriggerRight, 1)}, {bind_virtual()}},
      {"pause", {bind_key(Key::Escape)}, {bind_pad(PadButton::Start)}, {bind_virtual()}},
      {"stickPress", {bind_key(Key::Escape)}, {bind_pad(PadButton::LeftStick)}, {}},
  };
  for (const rt::VerbDefinition& v : verbs) ASSERT_TRUE(rt::verb_define(v)) << v.name;
}

class VerbsTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::inputmap_system_init();
    define_game_verbs();
    start(make_room("rmVerbs"));
  }
  void TearDown() override {
    rt::inputmap_system_shutdown();
    RuntimeTest::TearDown();
  }

  /// held / pressed / released of a verb, as one string for readable failures: "HPR", "H..", "...".
  static std::string verb_state(const std::string& verb) {
    std::string s;
    s += rt::verb_check(verb) ? 'H' : '.';
    s += rt::verb_check_pressed(verb) ? 'P' : '.';
    s += rt::verb_check_released(verb) ? 'R' : '.';
    return s;
  }
};

}  // namespace verbs_test
