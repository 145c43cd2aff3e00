// The touch controls on a desktop and on a touch screen: who sees them, what they answer to, what
// hides them, and that they come back after a soft restart.
#include <gtest/gtest.h>

#include "core/oTouchControls.h"
#include "core_fixture.h"
#include "cursor/oMouse.h"
#include "dialogue/oItemCollected.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"

namespace coretest {
namespace {

// A member of the cursor family other than the plain cursor.
class oMouseKin : public oMouse {
  RT_OBJECT(oMouseKin, oMouse)
};
RT_DEFINE_OBJECT(oMouseKin)

// A flat floor behind everything, so the faint controls show against it.
constexpr rt::Colour kFloor = 0x404040;
class oTouchFloor : public rt::Instance {
  RT_OBJECT(oTouchFloor, rt::Instance)

 public:
  void on_draw() override {
    rt::draw_set_colour(kFloor);
    rt::draw_rectangle(-1000, -1000, 2000, 2000, false);
    rt::draw_set_colour(rt::c_white);
  }
};
RT_DEFINE_OBJECT(oTouchFloor)

class TouchControls : public CoreTest {
 protected:
  oSettings* begin() {
    load_asset_manifests();
    oSettings* s = start_game("rmStart", {"PCINTRO", "MENU", "lvTouch"});
    add_room(exit_room());
    step(21);
    return s;
  }
  static rt::RoomDef exit_room() {
    rt::RoomDef def;
    def.name = "EXIT";
    rt::LayerDef inst;
    inst.name = "Instances";
    def.layers.push_back(inst);
    rt::PlacedInstance p;
    p.object = "oExitGame";
    p.layer = "Instances";
    def.instances.push_back(p);
    return def;
  }
  void go(const char* name) {
    rt::room_goto(rt::room_get_index(name));
    step(1);
    ASSERT_EQ(rt::room_get_name(rt::room()), name);
  }
  static oTouchControls* controls() { return rt::instance_first<oTouchControls>(); }
  // True while the stick's base darkens or lightens the floor at its centre.
  bool stick_drawn() const { return test::colour_at(screen(), 40, 135) != kFloor; }
  // A finger down and up away from every control: the screen was touched.
  void touch_elsewhere() {
    touch(0, true, 160, 60);
    step(1);
    touch(0, false, 160, 60);
    step(1);
  }
};

TEST_F(TouchControls, ASoftRestartLeavesWorkingControls) {
  begin();
  ASSERT_NE(controls(), nullptr);
  go("EXIT");
  step(60);  // the exit room restarts a second after it starts
  ASSERT_EQ(rt::room_get_name(rt::room()), "MENU");
  ASSERT_EQ(rt::instance_number<oTouchControls>(), 1);
  touch(0, true, 17, 17);
  step(1);
  EXPECT_TRUE(rt::verb_check_pressed("pause"));
  touch(0, false, 17, 17);
  step(1);
  touch(0, true, 248, 144);
  step(1);
  EXPECT_TRUE(rt::verb_check_pressed("interact"));
}

TEST_F(TouchControls, TheMenuMakesThemWhenNoneExist) {
  begin();
  go("lvTouch");
  rt::instance_destroy(controls());
  step(1);
  ASSERT_FALSE(rt::instance_exists<oTouchControls>());
  go("MENU");
  ASSERT_EQ(rt::instance_number<oTouchControls>(), 1);
  EXPECT_TRUE(logged("Touch controls created"));
  // Made on the menu's layer, not in front like the controller's.
  EXPECT_EQ(controls()->depth, 0);
  // Coming back with controls present makes no second set.
  go("lvTouch");
  go("MENU");
  EXPECT_EQ(rt::instance_number<oTouchControls>(), 1);
}

TEST_F(TouchControls, AnyCursorOfTheFamilyHidesTheStickAndButtons) {
  begin();
  for (bool kin : {false, true}) {
    SCOPED_TRACE(kin ? "a cursor of the family" : "the plain cursor");
    ASSERT_TRUE(controls()->touch_visible);
    rt::Instance* cursor =
        kin ? static_cast<rt::Instance*>(rt::instance_create_depth<oMouseKin>(0, 0, 0))
            : rt::instance_create_depth<oMouse>(0, 0, 0);
    step(1);
    EXPECT_FALSE(controls()->touch_visible);
    EXPECT_FALSE(rt::virtual_button_active(controls()->vb_action));
    EXPECT_TRUE(rt::virtual_button_active(controls()->vb_pause));
    rt::instance_destroy(cursor);
    step(16);
    EXPECT_TRUE(controls()->touch_visible);
  }
}

// In a close-up the cursor hides the buttons; the item pop-up found there closes on "interact"
// alone, so while it shows the buttons are back and a touch of "interact" closes it.
TEST_F(TouchControls, AnItemPopUpOverACursorKeepsTheInteractButton) {
  begin();
  rt::instance_create_depth<oMouse>(0, 0, 0);
  step(1);
  ASSERT_FALSE(controls()->touch_visible);
  rt::instance_create_depth<oItemCollected>(0, 0, -999);
  step(16);
  EXPECT_TRUE(controls()->touch_visible);
  EXPECT_TRUE(rt::virtual_button_active(controls()->vb_interact));
  step(140);
  ASSERT_TRUE(rt::instance_exists<oItemCollected>());
  touch(1, true, 248, 144);
  step(2);
  EXPECT_FALSE(rt::instance_exists<oItemCollected>());
  touch(1, false, 248, 144);
  step(16);
  EXPECT_FALSE(controls()->touch_visible);  // the cursor's scene again
}

TEST_F(TouchControls, AMouseClickOnTheControlsPressesNothing) {
  oSettings* s = begin();
  s->pausing = true;
  struct Case {
    const char* name;
    double x, y;
    const char* verb;
  };
  const Case cases[] = {
      {"pause corner", 17, 17, "pause"},
      {"interact button", 248, 144, "interact"},
      {"action button", 288, 95, "action"},
      {"stick pushed left", 10, 135, "left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mouse_button(1, true, c.x, c.y);
    step(1);
    EXPECT_FALSE(rt::verb_check(c.verb));
    EXPECT_EQ(rt::input_source(), rt::InputSource::KeyboardMouse);
    mouse_button(1, false, c.x, c.y);
    step(1);
    EXPECT_EQ(s->paused, 0);
  }
  // The same corner touched pauses.
  touch(0, true, 17, 17);
  step(1);
  EXPECT_TRUE(rt::verb_check_pressed("pause"));
}

TEST_F(TouchControls, ShownOnlyWhileTouchIsTheInputInUse) {
  begin();
  go("lvTouch");
  rt::instance_create_depth<oTouchFloor>(0, 0, 100000)->persistent = true;
  step(1);
  EXPECT_FALSE(stick_drawn()) << "shown before any touch";
  touch_elsewhere();
  EXPECT_EQ(rt::input_source(), rt::InputSource::Touch);
  EXPECT_TRUE(stick_drawn()) << "hidden after a touch";
  tap(rt::Key::Z);
  step(1);
  EXPECT_FALSE(stick_drawn()) << "shown to a keyboard player";
  touch_elsewhere();
  ASSERT_TRUE(stick_drawn());
  mouse_move(200, 100);
  step(1);
  EXPECT_FALSE(stick_drawn()) << "shown to a mouse player";
  touch_elsewhere();
  ASSERT_TRUE(stick_drawn());
  pad_button(rt::PadButton::A, true);
  step(1);
  pad_button(rt::PadButton::A, false);
  step(1);
  EXPECT_EQ(rt::input_source(), rt::InputSource::Gamepad);
  EXPECT_FALSE(stick_drawn()) << "shown to a gamepad player";
}

}  // namespace
}  // namespace coretest
