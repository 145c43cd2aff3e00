// The nine verbs and their default bindings.
#include "core/input_verbs.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "runtime/verbs.h"

namespace coretest {
namespace {

// Checks the verb table first by name and binding, then through a running game. The first test
// needs nothing but DefineInputVerbs. The others call start_game, change the state of a key, stick
// or button, and step one frame before they read the verbs or the globals derived from them.
class InputVerbs : public CoreTest {};

TEST_F(InputVerbs, NineVerbsWithTheDefaultDisplayNames) {
  DefineInputVerbs();
  DefineInputVerbs();  // a second call changes nothing
  // The whole list is compared in order, so a verb that the second call added again would fail
  // here, as would one out of place.
  const std::vector<std::string> want = {"up",     "down", "left",  "right",     "interact",
                                         "action", "run",  "pause", "stickPress"};
  EXPECT_EQ(rt::verb_names(), want);
  using rt::Profile;
  const struct {
    const char* verb;
    const char* keyboard;
    const char* pad;
  } cases[] = {
      {"up", "arrow up", nullptr},
      {"down", "arrow down", nullptr},
      {"left", "arrow left", nullptr},
      {"right", "arrow right", nullptr},
      {"interact", "Z", "gamepad face south"},
      {"action", "X", "gamepad face east"},
      {"run", "shift", "gamepad trigger r"},
      {"pause", nullptr, "gamepad start"},
  };
  // A null name skips that column: the directions have no pad name here because their pad slots
  // are compared one by one below.
  for (const auto& c : cases) {
    if (c.keyboard) {
      EXPECT_EQ(rt::verb_binding_name(c.verb, Profile::KeyboardMouse), c.keyboard);
    }
    if (c.pad) {
      EXPECT_EQ(rt::verb_binding_name(c.verb, Profile::Gamepad), c.pad);
    }
  }
  // Directions: the stick first, the d-pad second; every verb but stickPress has a touch button.
  EXPECT_EQ(rt::verb_binding_get("up", Profile::Gamepad, 0), rt::bind_axis(rt::PadAxis::LeftY, -1));
  EXPECT_EQ(rt::verb_binding_get("up", Profile::Gamepad, 1), rt::bind_pad(rt::PadButton::DpadUp));
  EXPECT_EQ(rt::verb_binding_get("pause", Profile::Touch, 0), rt::bind_virtual());
  EXPECT_TRUE(rt::verb_binding_get("stickPress", Profile::Touch, 0).empty());
}

TEST_F(InputVerbs, UpAnswersToTheArrowTheStickAndTheDpad) {
  start_game();
  press(rt::Key::Up);
  step(1);
  EXPECT_TRUE(global.keyUp);
  release(rt::Key::Up);
  step(1);
  EXPECT_FALSE(global.keyUp);
  pad_axis(rt::PadAxis::LeftY, -1);
  step(1);
  EXPECT_TRUE(global.keyUp);
  // The stick returns to rest and keyUp is seen to drop, so the last check can be met by the d-pad
  // alone.
  pad_axis(rt::PadAxis::LeftY, 0);
  step(1);
  EXPECT_FALSE(global.keyUp);
  pad_button(rt::PadButton::DpadUp, true);
  step(1);
  EXPECT_TRUE(global.keyUp);
}

TEST_F(InputVerbs, EscapePressesPauseAndStickPress) {
  start_game();
  press(rt::Key::Escape);
  step(1);
  EXPECT_TRUE(rt::verb_check_pressed("pause"));
  EXPECT_TRUE(rt::verb_check_pressed("stickPress"));
  EXPECT_TRUE(global.keyPausePressed);
}

}  // namespace
}  // namespace coretest
