// The virtual cursor: its input states and their changes, the speed the sensitivity gives with
// keys and stick, the mouse and the finger, the frame's click as every later object reads it, and
// the recentre.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "core/build_platform.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "support/harness.h"

namespace cursortest {
namespace {

// Made before the cursor, so it steps before it: what it sees is what every reader sees.
class oClickProbe : public rt::Instance {
  RT_OBJECT(oClickProbe, rt::Instance)
 public:
  bool clicked = false;  // this frame's click, over the cursor's place
  double cursor_x = 0, cursor_y = 0;
  void on_step() override {
    const oMouse* m = rt::instance_first<oMouse>();
    clicked = global.mouseClickPressed && m && rt::instance_overlaps(*this, *m);
    if (m) {
      cursor_x = m->x;
      cursor_y = m->y;
    }
  }
};
RT_DEFINE_OBJECT(oClickProbe)

// The cursor of the mobile build, kept beside the desktop one (desktop_cursor_test.cpp): a finger
// and a pad, the mouse and the keys only as the table of states says.
class Cursor : public test::RuntimeTest {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    PlatformSetForTests(BuildPlatform::Mobile);
    global = Globals{};
    load_asset_manifests();
  }
  oMouse* start_with_cursor(double sensitivity, double x = 100, double y = 100) {
    const rt::Room first = add_room(test::controller_room_def("rmStart"));
    make_room("lvCursor", {{"Instances", 0}, {"Mouse", -10}}, 640, 360);
    start(first);
    step(11);
    rt::room_goto(rt::room_get_index("lvCursor"));
    step(1);
    Controller()->sensitivity = sensitivity;
    probe = rt::instance_create_layer<oClickProbe>(300, 150, "Instances");
    probe->sprite_index = rt::sprite_find("sMouse");
    probe->image_xscale = probe->image_yscale = 4;  // a 16x16 target around (300, 150)
    oMouse* m = rt::instance_create_layer<oMouse>(x, y, "Mouse");
    step(1);
    return m;
  }
  void connect_pad() {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::PadConnect;
    e.down = true;
    e.device = 0;
    rt::input_post(e);
    step(1);
  }
  // Into "CONTROLLER": the stick is the source.
  void to_controller(oMouse* m) {
    connect_pad();
    pad_axis(rt::PadAxis::LeftX, 0.5);
    step(1);
    pad_axis(rt::PadAxis::LeftX, 0);
    step(1);
    ASSERT_EQ(m->state, "CONTROLLER");
  }
  // Into "KEYBOARD": from the stick, a key makes the keyboard the source ("MOUSE"), and a held
  // direction then drives the cursor by keys.
  void to_keyboard(oMouse* m) {
    to_controller(m);
    press(rt::Key::Right);
    step(1);
    ASSERT_EQ(m->state, "MOUSE");
    step(1);
    ASSERT_EQ(m->state, "KEYBOARD");
  }
  oClickProbe* probe = nullptr;
};

struct SpeedCase {
  const char* name;
  double sensitivity;
};
// A failing row reads as its name in the test output.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class CursorSpeed : public Cursor, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CursorSpeed, StickAndKeysMoveBySensitivityPixelsAFrame) {
  const double s = GetParam().sensitivity;
  oMouse* m = start_with_cursor(s);
  to_controller(m);
  pad_axis(rt::PadAxis::LeftX, 1);
  step(1);
  const double x0 = m->x;
  step(10);
  EXPECT_NEAR(m->x - x0, 10 * s, 1e-9) << "stick";
  pad_axis(rt::PadAxis::LeftX, 0);
  step(1);

  to_keyboard(m);
  const double kx = m->x, ky = m->y;
  press(rt::Key::Down);
  step(10);
  EXPECT_NEAR(m->x - kx, 10 * s, 1e-9) << "keys, right";
  EXPECT_NEAR(m->y - ky, 10 * s, 1e-9) << "keys, down";
  EXPECT_NEAR(m->scrollSpeed, s, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sensitivities, CursorSpeed,
                         ::testing::Values(SpeedCase{"Slowest", 0.5}, SpeedCase{"Default", 4},
                                           SpeedCase{"Fastest", 7}),
                         [](const ::testing::TestParamInfo<SpeedCase>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(Cursor, TouchMovesItOnlyWhileTheFingerIsDownAndKeysDoNot) {
  oMouse* m = start_with_cursor(4);
  ASSERT_EQ(m->state, "TOUCH");
  press(rt::Key::Right);
  step(5);
  EXPECT_EQ(m->x, 100);  // keys do not drive the touch cursor
  release(rt::Key::Right);
  touch(0, true, 250, 60);
  step(1);
  EXPECT_EQ(m->x, 250);
  EXPECT_EQ(m->y, 60);
  touch(0, true, 200, 80);
  step(1);
  EXPECT_EQ(m->x, 200);
  touch(0, false, 10, 10);
  step(2);
  EXPECT_EQ(m->x, 200);
  EXPECT_EQ(m->y, 80);
}

TEST_F(Cursor, MouseStateFollowsTheSystemMouse) {
  oMouse* m = start_with_cursor(4);
  to_controller(m);
  mouse_move(40, 30);
  step(1);
  EXPECT_EQ(m->state, "MOUSE");
  step(1);
  double rx = 0, ry = 0;
  rt::screen_to_room(40, 30, rx, ry);
  EXPECT_EQ(m->x, rx);
  EXPECT_EQ(m->y, ry);
}

struct ClickCase {
  const char* name;
  bool keyboard;  // clicked with "interact" in "KEYBOARD", else tapped in "TOUCH"
};
// A failing row reads as its name in the test output.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class CursorClick : public Cursor, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(CursorClick, ClicksWhatItIsOverForEveryObjectOfTheFrame) {
  oMouse* m = start_with_cursor(4, 300, 150);
  if (GetParam().keyboard) {
    to_keyboard(m);
    release(rt::Key::Right);
    step(1);
    m->x = m->mx = 300;
    m->y = m->my = 150;
    tap(rt::Key::Z);
  } else {
    touch(0, true, 300, 150);
  }
  step(1);
  EXPECT_TRUE(probe->clicked);
  step(1);
  EXPECT_FALSE(probe->clicked);  // a click lasts its frame
}

INSTANTIATE_TEST_SUITE_P(Sources, CursorClick,
                         ::testing::Values(ClickCase{"Keyboard", true}, ClickCase{"Touch", false}),
                         [](const ::testing::TestParamInfo<ClickCase>& i) {
                           return std::string(i.param.name);
                         });

TEST_F(Cursor, ATapWhileOnTheStickClicksUnderTheFingerNotTheOldPlace) {
  oMouse* m = start_with_cursor(4, 50, 50);
  to_controller(m);
  touch(0, true, 300, 150);
  step(1);
  EXPECT_EQ(m->state, "TOUCH");
  EXPECT_EQ(probe->cursor_x, 300);
  EXPECT_TRUE(probe->clicked);
}

TEST_F(Cursor, HeldMiddleButtonRecentresFiveFramesAfterItIsLetGo) {
  oMouse* m = start_with_cursor(4, 500, 300);
  to_keyboard(m);
  release(rt::Key::Right);
  mouse_button(3, true, 10, 10);
  step(3);
  mouse_button(3, false, 10, 10);
  step(4);
  EXPECT_FALSE(m->idle);
  EXPECT_FALSE(logged("mouse position reset"));
  step(1);
  EXPECT_TRUE(logged("mouse position reset"));
  EXPECT_TRUE(m->idle);
  EXPECT_EQ(m->x, rt::view_centre_x());
  EXPECT_EQ(m->y, rt::view_centre_y());
  step(5);
  EXPECT_FALSE(m->idle);
}

TEST_F(Cursor, TheSmallCursorClicksWithEitherInputAndTicksFromFrameThirty) {
  start_with_cursor(4);
  rt::instance_destroy_all<oMouse>();
  step(1);
  mouse_move(30, 40);
  step(1);
  oMouseSmall* m = rt::instance_create_layer<oMouseSmall>(200, 100, "Mouse");
  double rx = 0, ry = 0;
  rt::screen_to_room(30, 40, rx, ry);
  EXPECT_EQ(m->x, rx);  // it starts at the system pointer, not where it was made
  const rt::Sound tick = rt::sound_find("aMouseClick");
  tap(rt::Key::Z);
  step(1);
  EXPECT_TRUE(global.mouseClickPressed);
  EXPECT_FALSE(rt::audio_is_playing(tick));
  step(30);
  ASSERT_TRUE(m->clickSound);
  touch(0, true, 100, 100);
  step(1);
  EXPECT_TRUE(global.mouseClickPressed);
  EXPECT_TRUE(rt::audio_is_playing(tick));
}

TEST_F(Cursor, ThePopInBecomesTheCursorAndLeavesThePcForTheTitle) {
  const rt::Room first = add_room(test::controller_room_def("rmStart"));
  make_room("PCMOUSE", {{"Instances", 0}, {"Mouse", -10}});
  make_room("qmrTitle", {{"Instances", 0}, {"Mouse", -10}});
  start(first);
  step(11);
  rt::room_goto(rt::room_get_index("PCMOUSE"));
  step(1);
  rt::instance_create_layer<oMousePop>(120, 80, "Mouse");
  step(100);
  EXPECT_EQ(rt::instance_first<oMousePop>()->sprite_index, rt::sprite_find("sMouseLook"));
  int frames = 0;
  while (rt::room_get_name(rt::room()) == "PCMOUSE" && frames < 100) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(rt::room_get_name(rt::room()), "qmrTitle");
  EXPECT_LT(frames, 100);
}

}  // namespace
}  // namespace cursortest
