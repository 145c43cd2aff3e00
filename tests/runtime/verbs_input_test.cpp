// Verbs read from the devices: every default binding held, pressed and released across frames,
// sticks against their threshold, consumption, the source in use and the display names.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "verbs_fixture.h"

namespace verbs_test {
namespace {

// Feeds key, mouse, gamepad and touch input to the runtime and reads the verbs back as held,
// pressed and released. Input set by a test reaches the verbs at the next step(), so the tests go
// in rounds of set, step and read. VerbsInputTest works on the default bindings alone;
// VerbsTouchTest lays on-screen buttons over them. Many tests carry on from the device state their
// previous block left behind, so the order of the blocks matters.
class VerbsInputTest : public VerbsTest {};

TEST_F(VerbsInputTest, EveryDefaultBindingPressesHoldsAndReleasesItsVerb) {
  struct Case {
    const char* what;
    // A list, because one input may drive several verbs: Escape presses both "pause" and
    // "stickPress".
    std::vector<std::string> verbs;
    std::function<void(bool down)> set;
  };
  const std::vector<Case> cases = {
      {"up arrow", {"up"}, [this](bool d) { d ? press(Key::Up) : release(Key::Up); }},
      {"left stick up", {"up"}, [this](bool d) { pad_axis(PadAxis::LeftY, d ? -0.9 : 0); }},
      {"d-pad up", {"up"}, [this](bool d) { pad_button(PadButton::DpadUp, d); }},
      {"left stick down", {"down"}, [this](bool d) { pad_axis(PadAxis::LeftY, d ? 0.7 : 0); }},
      {"d-pad left", {"left"}, [this](bool d) { pad_button(PadButton::DpadLeft, d); }},
      {"left stick right", {"right"}, [this](bool d) { pad_axis(PadAxis::LeftX, d ? 1 : 0); }},
      {"Z", {"interact"}, [this](bool d) { d ? press(Key::Z) : release(Key::Z); }},
      {"face south", {"interact"}, [this](bool d) { pad_button(PadButton::A, d); }},
      {"X", {"action"}, [this](bool d) { d ? press(Key::X) : release(Key::X); }},
      {"face east", {"action"}, [this](bool d) { pad_button(PadButton::B, d); }},
      // Either Shift key is "shift".
      {"right shift", {"run"}, [this](bool d) { d ? press(Key::RShift) : release(Key::RShift); }},
      {"right trigger", {"run"}, [this](bool d) { pad_axis(PadAxis::TriggerRight, d ? 1 : 0); }},
      {"Escape",
       {"pause", "stickPress"},
       [this](bool d) { d ? press(Key::Escape) : release(Key::Escape); }},
      {"Start", {"pause"}, [this](bool d) { pad_button(PadButton::Start, d); }},
      {"left stick click", {"stickPress"}, [this](bool d) { pad_button(PadButton::LeftStick, d); }},
  };
  // Each case takes four frames: down, still down, let go, at rest. It ends with its input
  // released, so the next one starts from rest even when it uses another device.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(true);
    step();
    for (const std::string& v : c.verbs) EXPECT_EQ(verb_state(v), "HP.") << v;
    step();
    for (const std::string& v : c.verbs) EXPECT_EQ(verb_state(v), "H..") << v;
    c.set(false);
    step();
    for (const std::string& v : c.verbs) EXPECT_EQ(verb_state(v), "..R") << v;
    step();
    for (const std::string& v : c.verbs) EXPECT_EQ(verb_state(v), "...") << v;
    // Nothing else moved.
    for (const std::string& other : rt::verb_names()) {
      // The input is already let go here, so this shows that no other verb is left held.
      if (std::find(c.verbs.begin(), c.verbs.end(), other) == c.verbs.end()) {
        EXPECT_FALSE(rt::verb_check(other)) << other;
      }
    }
  }
}

TEST_F(VerbsInputTest, StickDirectionNeedsTheThreshold) {
  pad_axis(PadAxis::LeftX, -0.45);  // below the default 0.5
  step();
  EXPECT_EQ(verb_state("left"), "...");
  pad_axis(PadAxis::LeftX, -0.5);
  // Exactly 0.5 counts: the threshold itself belongs to the pressed range.
  step();
  EXPECT_EQ(verb_state("left"), "HP.");
  // The value is the distance in the binding's own direction, so -0.5 on the axis reads as 0.5 for
  // "left".
  EXPECT_DOUBLE_EQ(rt::verb_value("left"), 0.5);
  EXPECT_FALSE(rt::verb_check("right"));

  rt::verbs_axis_thresholds_set(0.8, 0.3);
  // The stick has not moved from -0.5. Raising the threshold to 0.8 is enough to release the verb
  // at the next step.
  step();
  EXPECT_EQ(verb_state("left"), "..R");

  // A trigger has its own, lower threshold.
  pad_axis(PadAxis::TriggerRight, 0.35);
  // 0.35 lies above the trigger threshold of 0.3 but far below the 0.8 just set for sticks, so a
  // mix-up of the two would leave "run" up.
  step();
  EXPECT_EQ(verb_state("run"), "HP.");
}

TEST_F(VerbsInputTest, AKeyTappedWithinOneFrameStillPressesAndReleases) {
  press(Key::Z);
  release(Key::Z);
  // Both edges fall into one frame. The verb is not held when it is read, yet neither edge is
  // lost: ".PR".
  step();
  EXPECT_EQ(verb_state("interact"), ".PR");
  step();
  EXPECT_EQ(verb_state("interact"), "...");
}

TEST_F(VerbsInputTest, ASecondBindingOfAHeldVerbIsNoNewPress) {
  pad_button(PadButton::DpadUp, true);
  step();
  EXPECT_EQ(verb_state("up"), "HP.");
  // The d-pad and the stick are two bindings of "up". Edges belong to the verb, not to the
  // binding, so a second input joining in gives no new press and the first one leaving gives no
  // release.
  pad_axis(PadAxis::LeftY, -1);
  step();
  EXPECT_EQ(verb_state("up"), "H..");
  pad_button(PadButton::DpadUp, false);
  step();
  EXPECT_EQ(verb_state("up"), "H..");  // the stick still holds it
  pad_axis(PadAxis::LeftY, 0);
  step();
  EXPECT_EQ(verb_state("up"), "..R");
}

TEST_F(VerbsInputTest, AConsumedVerbReadsAsUpUntilLetGo) {
  press(Key::Z);
  press(Key::X);
  step();
  ASSERT_EQ(verb_state("interact"), "HP.");
  // Takes effect at once, with no step in between, so code that runs later in the same frame no
  // longer sees the press.
  rt::verb_consume("interact");
  EXPECT_EQ(verb_state("interact"), "...") << "for the rest of the frame";
  EXPECT_EQ(verb_state("action"), "HP.") << "other verbs are untouched";
  step(3);
  EXPECT_EQ(verb_state("interact"), "...") << "still held, still consumed";
  // Letting go ends the consumption silently: a release would otherwise turn up for a press that
  // nobody was shown.
  release(Key::Z);
  step();
  EXPECT_EQ(verb_state("interact"), "...") << "the swallowed press has no release either";
  press(Key::Z);
  step();
  EXPECT_EQ(verb_state("interact"), "HP.") << "the next press counts again";

  // Z has been held since its second press and X since the start, so both a fresh press and an old
  // hold are swallowed.
  rt::verb_consume_all();
  EXPECT_EQ(verb_state("interact"), "...");
  EXPECT_EQ(verb_state("action"), "...");
  release(Key::X);
  release(Key::Z);
  // This frame sees both keys up, which ends the consumption. Only then does X count as pressed
  // again.
  step();
  press(Key::X);
  step();
  EXPECT_EQ(verb_state("action"), "HP.");
}

TEST_F(VerbsInputTest, TheSourceInUseIsTheLastOneUsed) {
  EXPECT_TRUE(rt::input_source_is(rt::InputSource::KeyboardMouse));
  EXPECT_EQ(rt::input_profile(), Profile::KeyboardMouse);

  // The last argument is the gamepad slot. The source remembers which pad was used, so slot 2
  // matches and slot 0 does not.
  pad_button(PadButton::A, true, 2);
  step();
  EXPECT_TRUE(rt::input_source_is(rt::InputSource::Gamepad, 2));
  EXPECT_FALSE(rt::input_source_is(rt::InputSource::Gamepad, 0));
  EXPECT_EQ(rt::input_profile(), Profile::Gamepad);
  EXPECT_EQ(verb_state("interact"), "HP.");

  // A key press takes over; the pad's button is no longer what the verbs read.
  press(Key::Down);
  // The pad's A button is still down. "interact" is released all the same, because the verbs now
  // read the keyboard and mouse bindings.
  step();
  EXPECT_EQ(rt::input_source(), rt::InputSource::KeyboardMouse);
  EXPECT_EQ(verb_state("down"), "HP.");
  EXPECT_EQ(verb_state("interact"), "..R");

  // Drift of a resting stick takes nothing over; a push past the threshold does.
  pad_axis(PadAxis::LeftX, 0.2, 1);
  // 0.2 is below the stick threshold of 0.5, so the source stays.
  step();
  EXPECT_EQ(rt::input_source(), rt::InputSource::KeyboardMouse);
  pad_axis(PadAxis::LeftX, 0.9, 1);
  // The same rule the other way round: the Down key is never let go, but "down" is released once
  // pad 1 takes over.
  step();
  EXPECT_TRUE(rt::input_source_is(rt::InputSource::Gamepad, 1));
  EXPECT_EQ(verb_state("right"), "HP.");
  EXPECT_EQ(verb_state("down"), "..R");

  touch(0, true, 160, 90);
  step();
  EXPECT_EQ(rt::input_source(), rt::InputSource::Touch);
  EXPECT_EQ(rt::input_profile(), Profile::Touch);

  // Moving the mouse is enough to take over; no button is needed, and the finger has not been
  // lifted.
  mouse_move(100, 100);
  step();
  EXPECT_EQ(rt::input_source(), rt::InputSource::KeyboardMouse);

  // Setting the source by hand works at once, without a step.
  rt::input_source_set(rt::InputSource::Gamepad, 3);
  EXPECT_TRUE(rt::input_source_is(rt::InputSource::Gamepad, 3));
  // A slot that does not exist is logged and ignored, so the source stays on pad 3.
  rt::input_source_set(rt::InputSource::Gamepad, 12);
  EXPECT_TRUE(logged("no gamepad slot 12"));
  EXPECT_TRUE(rt::input_source_is(rt::InputSource::Gamepad, 3));
}

TEST_F(VerbsInputTest, DefaultDisplayNamesAreTheOnesThePromptsKnow) {
  EXPECT_EQ(rt::verb_binding_name("up", Profile::KeyboardMouse), "arrow up");
  EXPECT_EQ(rt::verb_binding_name("down", Profile::KeyboardMouse), "arrow down");
  EXPECT_EQ(rt::verb_binding_name("left", Profile::KeyboardMouse), "arrow left");
  EXPECT_EQ(rt::verb_binding_name("right", Profile::KeyboardMouse), "arrow right");
  EXPECT_EQ(rt::verb_binding_name("interact", Profile::KeyboardMouse), "Z");
  EXPECT_EQ(rt::verb_binding_name("action", Profile::KeyboardMouse), "X");
  EXPECT_EQ(rt::verb_binding_name("run", Profile::KeyboardMouse), "shift");
  EXPECT_EQ(rt::verb_binding_name("interact", Profile::Gamepad), "gamepad face south");
  EXPECT_EQ(rt::verb_binding_name("action", Profile::Gamepad), "gamepad face east");
  EXPECT_EQ(rt::verb_binding_name("run", Profile::Gamepad), "gamepad trigger r");
  // The d-pad is asked for by slot: the stick comes first among the defaults of "up" and takes
  // slot 0.
  EXPECT_EQ(rt::verb_binding_name("up", Profile::Gamepad, 1), "gamepad dpad up");
  // A profile with no binding for the verb gives an empty name.
  EXPECT_EQ(rt::verb_binding_name("stickPress", Profile::Touch), "");
}

TEST_F(VerbsInputTest, DisplayNamesOfOtherBindings) {
  // Names do not tell left and right modifier keys apart: the right Ctrl key shows as "ctrl".
  const std::vector<std::pair<rt::Binding, std::string>> cases = {
      {rt::bind_key(Key::A), "A"},
      {rt::bind_key(Key::Q), "Q"},
      {rt::bind_key(Key::Num0), "0"},
      {rt::bind_key(Key::Num9), "9"},
      {rt::bind_key(Key::Space), "space"},
      {rt::bind_key(Key::Enter), "enter"},
      {rt::bind_key(Key::Tab), "tab"},
      {rt::bind_key(Key::RCtrl), "ctrl"},
      {rt::bind_key(Key::Escape), "escape"},
      {rt::bind_key(Key::F11), "f11"},
      {rt::bind_mouse(1), "mouse button left"},
      {rt::bind_pad(PadButton::X), "gamepad face west"},
      {rt::bind_pad(PadButton::Y), "gamepad face north"},
      {rt::bind_pad(PadButton::LeftShoulder), "gamepad shoulder l"},
      {rt::bind_pad(PadButton::RightShoulder), "gamepad shoulder r"},
      {rt::bind_axis(PadAxis::TriggerLeft, 1), "gamepad trigger l"},
      {rt::bind_pad(PadButton::Start), "gamepad start"},
      {rt::bind_pad(PadButton::Back), "gamepad select"},
      {rt::bind_none(), ""},
  };
  for (const auto& [b, name] : cases) EXPECT_EQ(rt::binding_display_name(b), name) << name;
}

TEST_F(VerbsInputTest, BindingTextsRoundTripAndUnknownOnesAreRefused) {
  std::vector<rt::Binding> all = {rt::bind_none(), rt::bind_virtual()};
  // Keys and mouse buttons are counted from 1 here, pad buttons and axes from 0.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k) all.push_back(rt::bind_key(Key(k)));
  for (int m = 1; m <= 3; ++m) all.push_back(rt::bind_mouse(m));
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
    all.push_back(rt::bind_pad(PadButton(b)));
  // The triggers get direction -1 here as well. Their text has to parse back although
  // "axis:triggerleft-" is refused below, so that direction cannot be written out as given.
  for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
    for (int dir : {-1, 1}) all.push_back(rt::bind_axis(PadAxis(a), dir));
  for (const rt::Binding& b : all) {
    const std::string text = rt::binding_text(b);
    const auto back = rt::binding_parse(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, b) << text;
  }
  // Both Shift keys make one binding, so the text for the right one parses to the binding of the
  // left one.
  EXPECT_EQ(rt::binding_parse("key:rshift"), rt::bind_key(Key::LShift));

  // Each text breaks the format in its own way: an unknown name, no name after the colon, an axis
  // without its sign, an unknown device, or a value after "virtual", which takes none.
  for (const char* bad : {"key:hyper", "key:", "pad:z", "axis:leftx", "axis:triggerleft-",
                          "axis:leftz+", "mouse:fourth", "joystick:1", "virtual:1"}) {
    // Without this the line logged for an earlier text would still be there when the next one is
    // checked.
    rt::log_clear();
    EXPECT_FALSE(rt::binding_parse(bad).has_value()) << bad;
    EXPECT_TRUE(logged(std::string("unknown binding \"") + bad + "\"")) << bad;
  }
}

TEST_F(VerbsInputTest, UnknownVerbsAreRefusedWithALogLine) {
  EXPECT_FALSE(rt::verb_check("jump"));
  EXPECT_FALSE(rt::verb_check_pressed("jump"));
  EXPECT_TRUE(logged("unknown verb \"jump\""));
  EXPECT_TRUE(rt::verb_binding_get("jump", Profile::Gamepad).empty());
  // The fixture has already declared "up", and a second definition does not replace the first.
  EXPECT_FALSE(rt::verb_define({"up", {}, {}, {}}));
  EXPECT_TRUE(logged("\"up\" is already defined"));
  // The first list holds the keyboard and mouse bindings, so a pad button there is refused. The
  // whole definition is dropped, and "jump" does not exist afterwards.
  EXPECT_FALSE(rt::verb_define({"jump", {rt::bind_pad(PadButton::A)}, {}, {}}));
  EXPECT_FALSE(rt::verb_exists("jump"));
  EXPECT_FALSE(rt::profile_from_name("joystick").has_value());
  EXPECT_EQ(rt::profile_from_name("keyboard_and_mouse"), Profile::KeyboardMouse);
}

// --- Touch and the on-screen buttons ------------------------------------------------------------

class VerbsTouchTest : public VerbsTest {
 protected:
  void SetUp() override {
    // Must come first: it declares the verbs that the buttons below are tied to by name.
    VerbsTest::SetUp();
    // The game's touch controls: a move stick, a button and the pause square.
    move = rt::virtual_button_circle(40, 135, 35);
    ASSERT_TRUE(rt::virtual_button_set_dpad(move, "up", "down", "left", "right", 15, 15));
    action = rt::virtual_button_circle(288, 95, 30);
    ASSERT_TRUE(rt::virtual_button_set_verb(action, "action"));
    // Two opposite corners, the lower right one first. The point 17,17 used by the tests lies
    // between them.
    pause = rt::virtual_button_rect(30, 30, 5, 5);
    ASSERT_TRUE(rt::virtual_button_set_verb(pause, "pause"));
  }
  rt::VirtualButton move = 0, action = 0, pause = 0;
};

TEST_F(VerbsTouchTest, AButtonActsWhileTheFingerThatWentDownOnItStaysDown) {
  // The centre is 288,95 with radius 30, so this point is 2 right and 5 below, well inside.
  touch(0, true, 290, 100);
  step();
  EXPECT_EQ(rt::input_source(), rt::InputSource::Touch);
  EXPECT_TRUE(rt::virtual_button_held(action));
  EXPECT_EQ(verb_state("action"), "HP.");
  // Sliding off the button keeps it: the finger went down on it.
  touch(0, true, 200, 20);
  // 200,20 is 88 left of the centre and 75 above it, far outside the circle.
  step();
  EXPECT_EQ(verb_state("action"), "H..");
  touch(0, false, 200, 20);
  step();
  EXPECT_EQ(verb_state("action"), "..R");
  // A finger that goes down beside the button presses nothing.
  touch(1, true, 200, 95);
  // A second finger, 88 left of the centre. Unlike the first one it never touched the button, so
  // it has no hold on it.
  step();
  EXPECT_EQ(verb_state("action"), "...");
  EXPECT_FALSE(rt::virtual_button_held(action));
}

TEST_F(VerbsTouchTest, TheMoveStickPressesDirectionsPastItsThreshold) {
  struct Case {
    double x, y;
    const char* held;  // the direction verbs held, in the order up, down, left, right
  };
  // The centre is 40,135 and the threshold 15 on each axis: x 50 is 10 away and presses nothing, x
  // 60 is 20 away and presses "right". At 58,117 both axes are 18 away, so two directions are held
  // together.
  const Case cases[] = {
      {40, 135, "...."}, {50, 135, "...."},  // inside the threshold
      {60, 135, "...R"}, {20, 135, "..L."}, {40, 110, "U..."},
      {40, 160, ".D.."}, {58, 117, "U..R"}, {80, 135, "...R"},  // beyond the circle still counts
  };
  // The finger goes down on the centre and is never lifted, so each case is a slide of the same
  // touch. That is why 80,135 still counts, though it is 40 away and the radius is 35.
  touch(0, true, 40, 135);
  step();
  for (const Case& c : cases) {
    touch(0, true, c.x, c.y);
    step();
    std::string held;
    held += rt::verb_check("up") ? 'U' : '.';
    held += rt::verb_check("down") ? 'D' : '.';
    held += rt::verb_check("left") ? 'L' : '.';
    held += rt::verb_check("right") ? 'R' : '.';
    EXPECT_EQ(held, c.held) << c.x << "," << c.y;
  }
  // The finger still rests at the last case, past the edge of the circle, where the value reads
  // 1.0.
  EXPECT_DOUBLE_EQ(rt::verb_value("right"), 1.0);
}

TEST_F(VerbsTouchTest, AnInactiveRegionPressesNothing) {
  rt::virtual_button_set_active(action, false);
  touch(0, true, 288, 95);
  step();
  EXPECT_EQ(verb_state("action"), "...");
  touch(0, false, 288, 95);
  // The finger is lifted before the region is switched on, so the next touch goes down on an
  // active region.
  step();

  rt::virtual_button_set_active(action, true);
  touch(0, true, 288, 95);
  step();
  EXPECT_EQ(verb_state("action"), "HP.");
  // Switched off while held: it lets go.
  rt::virtual_button_set_active(action, false);
  // The finger has not moved or lifted; switching the region off is enough to release the verb.
  step();
  EXPECT_EQ(verb_state("action"), "..R");
  EXPECT_FALSE(rt::virtual_button_active(action));
}

TEST_F(VerbsTouchTest, AClickOnAButtonActsLikeATouch) {
  // 17,17 lies inside the pause square. A click there is taken as a touch, so the source becomes
  // Touch although the mouse was used.
  mouse_button(1, true, 17, 17);
  step();
  EXPECT_EQ(rt::input_source(), rt::InputSource::Touch);
  EXPECT_EQ(verb_state("pause"), "HP.");
  mouse_button(1, false, 17, 17);
  step();
  EXPECT_EQ(verb_state("pause"), "..R");
}

TEST_F(VerbsTouchTest, ATouchOnlyButtonLetsTheMousePassAndAnswersFingers) {
  // The click now leaves the verb alone and the source stays with the mouse, while a finger on the
  // same spot still presses it.
  rt::virtual_button_set_touch_only(pause, true);
  mouse_button(1, true, 17, 17);
  step();
  EXPECT_EQ(verb_state("pause"), "...");
  EXPECT_EQ(rt::input_source(), rt::InputSource::KeyboardMouse);
  mouse_button(1, false, 17, 17);
  step();
  touch(0, true, 17, 17);
  step();
  EXPECT_EQ(verb_state("pause"), "HP.");
  touch(0, false, 17, 17);
  step();
  // Made touch-only while the mouse holds it: it lets go.
  rt::virtual_button_set_touch_only(pause, false);
  mouse_button(1, true, 17, 17);
  step();
  ASSERT_EQ(verb_state("pause"), "HP.");
  rt::virtual_button_set_touch_only(pause, true);
  // The setting also applies to a hold in progress: the mouse button is still down, but the verb
  // is released.
  step();
  EXPECT_EQ(verb_state("pause"), "..R");
}

TEST_F(VerbsTouchTest, DestroyedButtonsPressNothing) {
  rt::virtual_button_destroy(action);
  touch(0, true, 288, 95);
  step();
  EXPECT_EQ(verb_state("action"), "...");
  touch(0, false, 288, 95);
  // One button is already gone at this point; the call removes those that remain.
  rt::virtual_buttons_destroy_all();
  // Lets the runtime see the first finger lifted before it goes down again on the place of the
  // pause square.
  step();
  touch(0, true, 17, 17);
  step();
  EXPECT_EQ(verb_state("pause"), "...");
}

TEST_F(VerbsTouchTest, TheFirstTouchCountsAsTheLeftMouseButton) {
  // 100,50 lies on none of the three on-screen buttons, so the touch is free to act as the mouse.
  touch(0, true, 100, 50);
  step();
  EXPECT_TRUE(rt::input_mouse_check(1));
  EXPECT_TRUE(rt::input_mouse_check_pressed(1));
  EXPECT_FALSE(rt::input_mouse_check(2));
  EXPECT_DOUBLE_EQ(rt::input_pointer_x(), 100);
  EXPECT_DOUBLE_EQ(rt::input_pointer_y(), 50);
  touch(0, false, 100, 50);
  step();
  EXPECT_FALSE(rt::input_mouse_check(1));
  EXPECT_TRUE(rt::input_mouse_check_released(1));

  // With this off a touch no longer presses the left button, but the real mouse still does.
  rt::input_touch_as_left_button(false);
  touch(0, true, 100, 50);
  step();
  EXPECT_FALSE(rt::input_mouse_check_pressed(1));
  touch(0, false, 100, 50);
  mouse_button(1, true, 10, 20);
  step();
  // The click at 10,20 falls inside the pause square and still reads as a press of the mouse
  // button.
  EXPECT_TRUE(rt::input_mouse_check_pressed(1));
  EXPECT_DOUBLE_EQ(rt::input_pointer_x(), 10);
}

}  // namespace
}  // namespace verbs_test
