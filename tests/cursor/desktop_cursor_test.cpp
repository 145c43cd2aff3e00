// The cursor of the desktop build: it follows the mouse while the mouse is the device in use,
// moves with the arrows and the pad while those are and stays on the screen then, takes touch only
// from a finger, and hides the system pointer only while it shows. On the game's own PC desktop a
// mouse player and a keyboard player both open an app.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "core/globals.h"
#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "pc_fixture.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/view.h"

namespace pctest {
namespace {

class DesktopCursor : public PcTest {
 protected:
  oMouseSmall* on_the_desktop() {
    enter("PCINTRO");
    step(3);
    return rt::instance_first<oMouseSmall>();
  }
  void connect_pad() {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::PadConnect;
    e.down = true;
    rt::input_post(e);
    step(1);
  }
};

TEST_F(DesktopCursor, FollowsTheMouseWithoutAClickAndHidesTheSystemPointer) {
  oMouseSmall* m = on_the_desktop();
  ASSERT_NE(m, nullptr);
  for (const auto& [x, y] : {std::pair{60.0, 50.0}, {200.0, 120.0}, {310.0, 170.0}}) {
    mouse_move(x, y);
    step(1);
    EXPECT_EQ(m->state, "MOUSE");
    EXPECT_EQ(m->x, x);
    EXPECT_EQ(m->y, y);
  }
  EXPECT_FALSE(rt::pointer_get_visible()) << "the game's cursor stands for it";
  m->visible = false;
  step(1);
  EXPECT_TRUE(rt::pointer_get_visible()) << "no cursor shows: the system's is back";
}

TEST_F(DesktopCursor, ArrowsAndTheStickMoveItAndKeepItOnTheScreen) {
  oMouseSmall* m = on_the_desktop();
  settings().sensitivity = 7;
  press(rt::Key::Right);
  step(1);
  EXPECT_EQ(m->state, "KEYBOARD");
  press(rt::Key::Down);
  step(100);
  EXPECT_EQ(m->x, rt::view_x() + rt::view_w() - 1);
  EXPECT_EQ(m->y, rt::view_y() + rt::view_h() - 1);
  release(rt::Key::Right);
  release(rt::Key::Down);

  connect_pad();
  pad_axis(rt::PadAxis::LeftX, -1);
  pad_axis(rt::PadAxis::LeftY, -1);
  step(100);
  EXPECT_EQ(m->state, "CONTROLLER");
  EXPECT_EQ(m->x, rt::view_x());
  EXPECT_EQ(m->y, rt::view_y());
}

TEST_F(DesktopCursor, AMouseClickIsTheMouseAndOnlyAFingerIsTouch) {
  oMouseSmall* m = on_the_desktop();
  mouse_button(1, true, 150, 100);
  step(1);
  mouse_button(1, false, 150, 100);
  step(1);
  EXPECT_EQ(m->state, "MOUSE");
  touch(0, true, 80, 60);
  step(1);
  EXPECT_EQ(m->state, "TOUCH");
  EXPECT_EQ(m->x, 80);
  touch(0, false, 80, 60);
  step(1);
  mouse_move(120, 90);
  step(1);
  EXPECT_EQ(m->state, "MOUSE");
  EXPECT_EQ(m->x, 120);
}

struct Road {
  const char* name;
  bool keyboard;  // the arrows and Z, else the mouse moved and clicked
};
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class DesktopRoads : public DesktopCursor, public ::testing::WithParamInterface<Road> {};

// The paint icon at (40, 40): reached and opened with the mouse alone or the keyboard alone.
TEST_P(DesktopRoads, OpensThePaintProgram) {
  oMouseSmall* m = on_the_desktop();
  ASSERT_NE(m, nullptr);
  if (GetParam().keyboard) {
    const rt::Key h = m->x < 40 ? rt::Key::Right : rt::Key::Left;
    const rt::Key v = m->y < 40 ? rt::Key::Down : rt::Key::Up;
    press(h);
    ASSERT_GT(until([&] { return std::abs(m->x - 40) < 4; }, 200), -1);
    release(h);
    press(v);
    ASSERT_GT(until([&] { return std::abs(m->y - 40) < 4; }, 200), -1);
    release(v);
    step(1);
    tap(rt::Key::Z);
  } else {
    for (int k = 1; k <= 10; ++k) {  // the mouse drawn across the desk to the icon
      mouse_move(200 - 16 * k, 150 - 11 * k);
      step(1);
    }
    EXPECT_EQ(m->x, 40);
    mouse_button(1, true, 40, 40);
  }
  step(2);
  EXPECT_EQ(here(), "PCPAINT");
}

INSTANTIATE_TEST_SUITE_P(Devices, DesktopRoads,
                         ::testing::Values(Road{"Keyboard", true}, Road{"Mouse", false}),
                         [](const ::testing::TestParamInfo<Road>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace pctest
