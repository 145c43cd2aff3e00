// Raw devices as a frame sees them: pressed/released edges, typed text, pads, the pointer.
#include <string>
#include <vector>

#include "runtime/async.h"
#include "runtime/view.h"
#include "support/harness.h"

namespace {

// Posts raw input events between frames, runs step() and reads the result through the keyboard,
// pad and pointer queries. Posted events show up only once a step has taken them in, so the tests
// post, step and then check. Pad connections also come back as "system" async events, which the
// watcher turns into short strings for comparison. Settings such as the dead zone and the view
// position act on the next read, with no step between.
class oPadWatcher : public rt::Instance {
  RT_OBJECT(oPadWatcher, rt::Instance)
 public:
  std::vector<std::string> events;
  void on_async(const rt::AsyncEvent& e) override {
    // Other kinds of async event are skipped. A missing pad_index becomes -1, which matches none
    // of the strings the test expects.
    if (e.kind == "system")
      events.push_back(e.data.value("event_type", "") + " " +
                       std::to_string(e.data.value("pad_index", -1)));
  }
};
RT_DEFINE_OBJECT(oPadWatcher)

class InputDevices : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    start(make_room("rmInput"));
  }
  void type(const std::string& text) {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::Text;
    e.text = text;
    rt::input_post(e);
  }
};

TEST_F(InputDevices, PressedAndReleasedLastOneFrameAndATapWithinAFrameCounts) {
  press(rt::Key::Z);
  step();
  EXPECT_TRUE(rt::keyboard_check(rt::Key::Z));
  EXPECT_TRUE(rt::keyboard_check_pressed(rt::Key::Z));
  step();
  EXPECT_TRUE(rt::keyboard_check(rt::Key::Z));
  EXPECT_FALSE(rt::keyboard_check_pressed(rt::Key::Z));
  release(rt::Key::Z);
  step();
  EXPECT_FALSE(rt::keyboard_check(rt::Key::Z));
  EXPECT_TRUE(rt::keyboard_check_released(rt::Key::Z));
  // Down and up before the same frame: both edges are seen, nothing stays held.
  press(rt::Key::X);
  // Both events wait for the same step, so comparing only the held state before and after it would
  // miss the tap.
  release(rt::Key::X);
  step();
  EXPECT_TRUE(rt::keyboard_check_pressed(rt::Key::X));
  EXPECT_TRUE(rt::keyboard_check_released(rt::Key::X));
  EXPECT_FALSE(rt::keyboard_check(rt::Key::X));
  EXPECT_EQ(rt::keyboard_lastkey(), rt::Key::X);
}

TEST_F(InputDevices, TypedTextGathersAcrossFramesAndBackspaceTakesWholeCharacters) {
  type("Ha");
  step();
  type("ñ");
  step();
  EXPECT_EQ(rt::keyboard_text(), "ñ");  // this frame's text only
  EXPECT_EQ(rt::keyboard_string(), "Hañ");
  // "ñ" takes two bytes in UTF-8, so one backspace has to remove both to leave "Ha".
  tap(rt::Key::Backspace);
  step();
  EXPECT_EQ(rt::keyboard_string(), "Ha");
  // keyboard_string() gives a reference, so a caller can replace the gathered text directly.
  rt::keyboard_string() = "";
  tap(rt::Key::Backspace);  // on an empty string: nothing to take
  step();
  EXPECT_EQ(rt::keyboard_string(), "");
  // The text is empty here, so this one event alone exceeds the limit by five bytes.
  type(std::string(rt::kKeyboardStringMax + 5, 'a'));
  step();
  EXPECT_LE(rt::keyboard_string().size(), rt::kKeyboardStringMax);
}

TEST_F(InputDevices, PadAxesHaveADeadZoneAndConnectionsAreAnswered) {
  auto* w = rt::instance_create_layer<oPadWatcher>(0, 0, "Instances");
  rt::InputEvent connect;
  connect.type = rt::InputEvent::Type::PadConnect;
  connect.device = 11;  // the last of the twelve slots
  connect.down = true;
  rt::input_post(connect);
  pad_axis(rt::PadAxis::LeftX, 0.1, 11);
  step();
  EXPECT_TRUE(rt::gamepad_is_connected(11));
  EXPECT_EQ(rt::gamepad_axis_value(11, rt::PadAxis::LeftX), 0);  // inside the default 0.15
  // No step follows: the raw 0.1 was kept and the dead zone is applied on reading. Outside the
  // zone the value comes back as it is, not rescaled.
  rt::gamepad_set_axis_deadzone(11, 0.05);
  EXPECT_DOUBLE_EQ(rt::gamepad_axis_value(11, rt::PadAxis::LeftX), 0.1);
  // Answered in the frame that first sees the pad, like any platform answer between frames.
  EXPECT_EQ(w->events, (std::vector<std::string>{"gamepad discovered 11"}));
  // The same event with down set to false reports the pad as unplugged; type and slot stay as set
  // above.
  connect.down = false;
  rt::input_post(connect);
  step(2);
  EXPECT_FALSE(rt::gamepad_is_connected(11));
  EXPECT_EQ(w->events.back(), "gamepad lost 11");
}

TEST_F(InputDevices, PointerWarpIsSeenNextFrameAndMouseMapsThroughTheView) {
  rt::pointer_warp(100, 50);
  // The warp is only a request until the next step, so the old position is still read here.
  EXPECT_NE(rt::mouse_screen_x(), 100);
  step();
  EXPECT_EQ(rt::mouse_screen_x(), 100);
  EXPECT_EQ(rt::mouse_screen_y(), 50);
  // The room position is the screen position plus the view's corner: 100 + 40 = 140.
  rt::view().x = 40;
  EXPECT_DOUBLE_EQ(rt::mouse_x(), 140);
  rt::pointer_set_visible(false);
  EXPECT_FALSE(rt::pointer_get_visible());
  EXPECT_FALSE(rt::keyboard_virtual_available());
  EXPECT_FALSE(rt::motion_sensors_available());
}

}  // namespace
