// The cursor speed screen (first-run zones and the menu variant), the control-test avatar and the
// older key-picture rows with their rebind.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "frontend/notices.h"
#include "assets/names.h"
#include "core/Text.h"
#include "cursor/oMouse.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "settings/controls_kit.h"
#include "settings/oControlKey.h"
#include "settings/oControlMoveKey.h"
#include "settings/oControlsMenu.h"
#include "settings/oControlsQuit.h"
#include "settings/oCursorSpeed.h"
#include "settings/oPlayerTest.h"
#include "controls_fixture.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"

namespace settingstest {
namespace {

using rt::Key;

// Checks the cursor speed in its first-run room, in its menu form and as loaded from a file, then
// the walking test room and the picture rows that show the current bindings. The speed lives on
// the controller as sensitivity, so the tests set it there and read it back through this helper
// after clicks or key taps. Fixtures bring the game to the right room and let a few frames pass,
// since several screens ignore early input. The last part links field text, numeric codes and
// picture frames, then rebinds a key and expects the picture to follow the input layer.
double speed() { return Controller()->sensitivity; }

// --- First run: the room's zones as buttons ---------------------------------------------------

struct Click {
  const char* name;
  double from;
  int button;
  double to;
};
void PrintTo(const Click& c, std::ostream* os) { *os << c.name; }

class CursorSetup : public ControlsTest, public ::testing::WithParamInterface<Click> {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    go("CURSORSETUP");
    step(1);
  }
  // Returns null when no zone has that button, and the last one found if several do. The pointer
  // belongs to the room and must not be kept past a room change.
  oColButton* zone(int button) {
    oColButton* found = nullptr;
    rt::with<oColButton>([&](oColButton& z) {
      if (z.button == button) found = &z;
    });
    return found;
  }
  /// The cursor over the zone, steered from the keyboard; a click with interact.
  void click(int button) {
    // The KEYBOARD state is set before the position so the click is taken as a keyboard one, which
    // matters for the mouse notice. Both x, y and mx, my go to the zone's centre so that the two
    // pairs agree. A failed ASSERT leaves just this helper: the calling test carries on.
    oMouse* m = rt::instance_first<oMouse>();
    oColButton* z = zone(button);
    ASSERT_TRUE(m && z);
    m->state = "KEYBOARD";
    m->x = m->mx = (z->bbox_left() + z->bbox_right()) / 2;
    m->y = m->my = (z->bbox_top() + z->bbox_bottom()) / 2;
    tap_key(Key::Z);
  }
};

TEST_P(CursorSetup, ZonesRaiseAndLowerByHalfWithWrapping) {
  const Click& c = GetParam();
  Controller()->sensitivity = c.from;
  click(c.button);
  EXPECT_DOUBLE_EQ(speed(), c.to);
  // The picture shows which button was hit, 3 for raise and 2 for lower, and is back to 0 ten
  // frames later.
  EXPECT_EQ(static_cast<int>(rt::instance_first<oCursorSpeed>()->image_index),
            c.button == 0 ? 3 : 2);
  step(10);
  EXPECT_EQ(static_cast<int>(rt::instance_first<oCursorSpeed>()->image_index), 0);
}

// The range is 0.5 to 7 in steps of 0.5. Raising 7 would give 7.5, so it wraps to 0.5; lowering
// 0.5 would give 0, so it wraps to 7.
INSTANTIATE_TEST_SUITE_P(Zones, CursorSetup,
                         ::testing::Values(Click{"RaiseFromDefault", 4, 0, 4.5},
                                           Click{"RaiseSevenWrapsToHalf", 7, 0, 0.5},
                                           Click{"LowerFromDefault", 4, 1, 3.5},
                                           Click{"LowerHalfWrapsToSeven", 0.5, 1, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain tests on this fixture run without a parameter, so they must not call GetParam(). Here
// each comparison adds 0 or 1, so the totals show exactly one zone for each of the three buttons.
TEST_F(CursorSetup, AZoneWithoutAPresetIsTheRaiseButton) {
  int raise = 0, lower = 0, done = 0;
  rt::with<oColButton>([&](oColButton& z) {
    raise += z.button == 0;
    lower += z.button == 1;
    done += z.button == 2;
  });
  EXPECT_EQ(raise, 1);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(CursorSetup, DoneSavesTheSpeedAndFadesToTheWarning) {
  Controller()->sensitivity = 7;
  click(0);  // wraps to 0.5
  step(1);
  click(2);
  // The cursor and the speed screen are gone as soon as done is clicked, so no second click can
  // land during the fade.
  EXPECT_EQ(rt::instance_first<oMouse>(), nullptr);
  EXPECT_EQ(rt::instance_first<oCursorSpeed>(), nullptr);
  const oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(rt::room_get_name(fade->rm), "WARNING");
  EXPECT_EQ(fade->timer, 70);
  // Read before the fade has run, so the save has to happen on the click itself. The file holds
  // base64 text and must be decoded before the search.
  const std::optional<std::string> file = rt::file_text_read_all("settings.txt");
  ASSERT_TRUE(file);
  EXPECT_NE(rt::base64_decode(*file)->find("\"sensitivity\":0.5"), std::string::npos);
  int frames = 0;
  // The cap of 200 frames turns a fade that never ends into a failure instead of a hang. The lower
  // bound of 60 shows the room did not change at once.
  while (here() != "WARNING" && frames < 200) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(here(), "WARNING");
  EXPECT_GE(frames, 60);
}

// With a real mouse a change tells that the speed is the stick's and keys' only.
TEST_F(CursorSetup, OnlyAMouseChangeShowsTheNotice) {
  // This click goes through the KEYBOARD state, so the speed rises to 4.5 without a notice. The
  // rest of the test sends real mouse events.
  click(0);
  EXPECT_FALSE(rt::instance_exists<oWarningCursorSpeed>());
  oColButton* z = zone(1);
  rt::instance_first<oMouse>()->state = "MOUSE";
  const double zx = (z->bbox_left() + z->bbox_right()) / 2;
  const double zy = (z->bbox_top() + z->bbox_bottom()) / 2;
  // The move is posted and given a frame before the button goes down, so the cursor is already
  // over the lower zone when the press is read.
  rt::InputEvent move;
  move.type = rt::InputEvent::Type::MouseMove;
  move.x = zx;
  move.y = zy;
  rt::input_post(move);
  step(1);
  // Taken after the move, so the difference of 0.5 comes from the press and release alone.
  const double before = speed();
  rt::InputEvent b;
  b.type = rt::InputEvent::Type::MouseButton;
  b.code = 1;
  b.down = true;
  b.x = zx;
  b.y = zy;
  rt::input_post(b);
  step(1);
  b.down = false;
  rt::input_post(b);
  step(1);
  EXPECT_DOUBLE_EQ(speed(), before - 0.5);
  EXPECT_TRUE(rt::instance_exists<oWarningCursorSpeed>());
}

// The first run's road: the controls setup, back, the cursor setup, done, the warning.
TEST_F(ControlsTest, TheFirstRunRoadLeadsFromTheControlsToTheWarning) {
  go("CONTROLSETUP");
  EXPECT_FALSE(Controller()->pausing);
  // The sub-menu needs these frames before it accepts the back key.
  step(6);
  tap_key(Key::X);
  ASSERT_EQ(here(), "CURSORSETUP");
  step(1);
  EXPECT_FALSE(Controller()->pausing);
  oColButton* done = nullptr;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 2) done = &z;
  });
  // The same steering as CursorSetup::click, written out because this test runs on the base
  // fixture and enters the rooms itself.
  oMouse* m = rt::instance_first<oMouse>();
  ASSERT_TRUE(done && m);
  m->state = "KEYBOARD";
  m->x = m->mx = (done->bbox_left() + done->bbox_right()) / 2;
  m->y = m->my = (done->bbox_top() + done->bbox_bottom()) / 2;
  tap_key(Key::Z);
  int frames = 0;
  while (here() != "WARNING" && frames < 200) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(here(), "WARNING");
}

// --- The menu variant, from the controls sub-menu ----------------------------------------------

class CursorMenu : public ControlsTest {
 protected:
  // Down moves to the sub-menu's second row, the cursor speed, and interact opens it. If the
  // screen is missing, the ASSERT fails in SetUp and the test body does not run.
  void SetUp() override {
    ControlsTest::SetUp();
    go("CONTROLSETUP");
    step(6);
    tap_key(Key::Down);
    step(10);
    tap_key(Key::Z);
    ASSERT_NE(rt::instance_first<oCursorSpeed>(), nullptr);
  }
  oControlsMenu* menu() { return rt::instance_first<oControlsMenu>(); }
};

TEST_F(CursorMenu, OpensOverTheHiddenScreenAndGivesItBack) {
  EXPECT_FALSE(menu()->visible);
  EXPECT_EQ(menu()->state, "");
  EXPECT_FALSE(rt::instance_first<oControlsQuit>()->accept);
  // The screen ignores keys for its first ten frames, so back is tapped after them.
  step(10);
  tap_key(Key::X);
  EXPECT_EQ(rt::instance_first<oCursorSpeed>(), nullptr);
  EXPECT_TRUE(menu()->visible);
  EXPECT_EQ(menu()->state, "IDLE");
  // The remapping screen is visible again at once, but the sub-menu takes input later: still deaf
  // after eight frames, ready on the ninth.
  step(8);
  EXPECT_FALSE(rt::instance_first<oControlsQuit>()->accept);
  step(1);
  EXPECT_TRUE(rt::instance_first<oControlsQuit>()->accept);
}

TEST_F(CursorMenu, StepsByHalfAndWrapsBothWays) {
  tap_key(Key::Up);  // within the first 10 frames: not read
  EXPECT_DOUBLE_EQ(speed(), 4);
  step(10);
  Controller()->sensitivity = 0.5;
  // Thirteen steps of 0.5 from 0.5 give exactly 7, the top of the range; the tap after them shows
  // the wrap.
  for (int i = 0; i < 13; ++i) tap_key(Key::Up);
  EXPECT_DOUBLE_EQ(speed(), 7);
  tap_key(Key::Up);
  EXPECT_DOUBLE_EQ(speed(), 0.5);
  tap_key(Key::Down);
  EXPECT_DOUBLE_EQ(speed(), 7);
  // Held, a direction changes it once.
  key(Key::Down, true);
  // Five frames with the key held still give one step, from 7 to 6.5.
  step(5);
  key(Key::Down, false);
  step(1);
  EXPECT_DOUBLE_EQ(speed(), 6.5);
}

TEST_F(CursorMenu, AValueOutOfRangeIsBroughtInOnceTheScreenTakesInput) {
  // No key is pressed here: a value above 7 wraps to 0.5 when the screen starts taking input.
  // Loading a file treats the same 10 differently and brings it to 7, as the Files cases show.
  Controller()->sensitivity = 10;
  step(10);
  EXPECT_DOUBLE_EQ(speed(), 0.5);
}

// --- An edited settings file ------------------------------------------------------------------

struct Loaded {
  const char* name;
  const char* json;
  double speed;
};
void PrintTo(const Loaded& l, std::ostream* os) { *os << l.name; }
class EditedFile : public ControlsTest, public ::testing::WithParamInterface<Loaded> {};

TEST_P(EditedFile, TheCursorSpeedIsKeptWithinHalfToSeven) {
  launch(GetParam().json);
  EXPECT_DOUBLE_EQ(speed(), GetParam().speed);
}

// Numbers are clamped to the nearer end, so 10 and 1e300 become 7 and -3 becomes 0.5. Text is not
// a number, so the default of 4 stays.
INSTANTIATE_TEST_SUITE_P(Files, EditedFile,
                         ::testing::Values(Loaded{"Ten", R"({"sensitivity":10})", 7},
                                           Loaded{"Negative", R"({"sensitivity":-3})", 0.5},
                                           Loaded{"Huge", R"({"sensitivity":1e300})", 7},
                                           Loaded{"Text", R"({"sensitivity":"fast"})", 4},
                                           Loaded{"InRange", R"({"sensitivity":2.5})", 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The control test ---------------------------------------------------------------------------

class ControlTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    go("CONTROLTEST");
    step(1);
    p = rt::instance_first<oPlayerTest>();
    ASSERT_NE(p, nullptr);
  }
  // Owned by the room: valid while the test stays in CONTROLTEST.
  oPlayerTest* p = nullptr;
};

// Distance is the straight-line length covered in ten frames, and face is an angle in degrees with
// 0 to the right and 45 up and to the right.
struct Walk {
  const char* name;
  std::vector<Key> keys;
  double distance;
  int face;
};
void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }
class Walking : public ControlTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(Walking, CoversItsSpeedInEveryDirection) {
  const Walk& w = GetParam();
  const double x0 = p->x, y0 = p->y;
  for (Key k : w.keys) key(k, true);
  step(10);
  for (Key k : w.keys) key(k, false);
  step(1);
  // Walking covers 0.5 a frame and running 1, with 0.6 of slack. Using the length of the move
  // checks that a diagonal is no faster: a run up and right covers 10 in all, about 7.07 on each
  // axis, not 10 on both.
  EXPECT_NEAR(std::hypot(p->x - x0, p->y - y0), w.distance, 0.6);
  // Read after the keys are released, so the avatar must keep facing the way it last moved.
  EXPECT_EQ(p->face, w.face);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Walking,
    ::testing::Values(Walk{"WalkRight", {Key::Right}, 5, 0},
                      Walk{"RunRight", {Key::Right, Key::LShift}, 10, 0},
                      Walk{"RunUpRightDiagonal", {Key::Up, Key::Right, Key::LShift}, 10, 45},
                      Walk{"WalkDownLeft", {Key::Down, Key::Left}, 5, 225}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, ADiagonalKeepsTheLastStraightPicture) {
  EXPECT_EQ(p->sprite_index, sPlayerTestUp);
  key(Key::Up, true);
  key(Key::Right, true);
  step(3);
  EXPECT_EQ(p->face, 45);
  EXPECT_EQ(p->sprite_index, sPlayerTestUp);
  // With Up released, Right alone is a straight direction again and the picture changes to match.
  key(Key::Up, false);
  step(2);
  EXPECT_EQ(p->sprite_index, sPlayerTestRight);
  key(Key::Right, false);
}

TEST_F(ControlTest, InteractAndActionPlayTheirSoundsOneAtATime) {
  tap_key(Key::Z);
  EXPECT_TRUE(rt::audio_is_playing(aCatch));
  tap_key(Key::X);
  EXPECT_TRUE(rt::audio_is_playing(aCatch3));
  // The second sound has to stop the first, not play over it.
  EXPECT_FALSE(rt::audio_is_playing(aCatch));
}

TEST_F(ControlTest, AZoneEndsTheTestInTheControlsSetup) {
  key(Key::Right, true);
  key(Key::LShift, true);
  int frames = 0;
  // The loop ends on any room change, so the room reached is checked afterwards. More than 50
  // frames of running shows that the zone is not touched at the start.
  while (here() == "CONTROLTEST" && frames < 200) {
    step(1);
    ++frames;
  }
  key(Key::Right, false);
  key(Key::LShift, false);
  EXPECT_EQ(here(), "CONTROLSETUP");
  EXPECT_GT(frames, 50);
}

// --- The older key-picture rows -----------------------------------------------------------------

struct FieldRow {
  const char* name;
  const char* field;
  rt::Profile profile;
  std::optional<int> code;
};
void PrintTo(const FieldRow& f, std::ostream* os) { *os << f.name; }
class Fields : public ::testing::TestWithParam<FieldRow> {};

// A binding field may hold a code (an old file) or a binding's name; either reads, nothing crashes.
TEST_P(Fields, ReadAsCodesOrNames) {
  EXPECT_EQ(controls::FieldCode(GetParam().field, GetParam().profile), GetParam().code);
}

// "90" and "Z" give the same code. A pad name is unreadable under the keyboard profile, a number
// too long to hold gives nullopt, and "12abc" is rejected whole instead of being read as 12.
INSTANTIATE_TEST_SUITE_P(
    Values, Fields,
    ::testing::Values(FieldRow{"CodeZ", "90", rt::Profile::KeyboardMouse, 90},
                      FieldRow{"NameZ", "Z", rt::Profile::KeyboardMouse, 90},
                      FieldRow{"NoBinding", "-4", rt::Profile::KeyboardMouse, -4},
                      FieldRow{"Empty", "", rt::Profile::Gamepad, -4},
                      FieldRow{"Shift", "shift", rt::Profile::KeyboardMouse, 160},
                      FieldRow{"PadSouth", "gamepad face south", rt::Profile::Gamepad, 32769},
                      FieldRow{"PadTrigger", "gamepad trigger r", rt::Profile::Gamepad, 32776},
                      FieldRow{"PadNameOnKeyboard", "gamepad face south",
                               rt::Profile::KeyboardMouse, std::nullopt},
                      FieldRow{"Nonsense", "banana", rt::Profile::KeyboardMouse, std::nullopt},
                      FieldRow{"TooLongANumber", "99999999999999999999",
                               rt::Profile::KeyboardMouse, std::nullopt},
                      FieldRow{"NumberThenText", "12abc", rt::Profile::KeyboardMouse,
                               std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A frame of nullopt means that the device has no picture for the code.
struct Frame {
  const char* name;
  int code;
  bool pad;
  std::optional<int> frame;
};
void PrintTo(const Frame& f, std::ostream* os) { *os << f.name; }
class LegacyTable : public ::testing::TestWithParam<Frame> {};

TEST_P(LegacyTable, GivesEachDeviceItsOwnRows) {
  EXPECT_EQ(LegacyKeyFrame(GetParam().code, GetParam().pad), GetParam().frame);
}

// Letters follow the alphabet: A is 65 and frame 1, Z is 90 and frame 26. No binding is frame 41
// on both devices, but 32769 has a picture just on the pad and 90 just on the keyboard.
INSTANTIATE_TEST_SUITE_P(
    Codes, LegacyTable,
    ::testing::Values(Frame{"Z", 90, false, 26}, Frame{"A", 65, false, 1},
                      Frame{"NoBinding", -4, false, 41}, Frame{"NoPadBinding", -4, true, 41},
                      Frame{"RightCtrl", 163, false, 30}, Frame{"Enter", 13, false, 32},
                      Frame{"PlainShiftIsNoRow", 16, false, std::nullopt},
                      Frame{"PadSouth", 32769, true, 36}, Frame{"PadTriggerR", 32776, true, 39},
                      Frame{"PadCodeOnKeyboard", 32769, false, std::nullopt},
                      Frame{"KeyCodeOnPad", 90, true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class LegacyRows : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    go("CONTROLTEST");
    step(2);
  }
  // Dereferences the first instance unchecked, so call it just for a type known to be in the room.
  template <class T>
  int frame() {
    return static_cast<int>(rt::instance_first<T>()->image_index);
  }
  // Gives -1 when no row has the type, which matches no expected frame.
  int row(int type) {
    int f = -1;
    rt::with<oControlKey>([&](oControlKey& r) {
      if (r.rowType == type) f = static_cast<int>(r.image_index);
    });
    return f;
  }
};

TEST_F(LegacyRows, FollowTheBindingsOfTheDeviceConnected) {
  EXPECT_EQ(row(0), 26);  // Z
  EXPECT_EQ(row(1), 24);  // X
  EXPECT_EQ(row(2), 27);  // shift
  EXPECT_EQ(frame<oControlMoveKey>(), oControlMoveKey::kArrows);
  rt::verb_binding_set("interact", rt::Profile::KeyboardMouse, 0, rt::bind_key(Key::E));
  // The first element is spelled std::pair so that the list's type can be deduced; the braced ones
  // after it convert to that type.
  for (auto [verb, k] : {std::pair{"up", Key::W}, {"down", Key::S}, {"left", Key::A},
                         {"right", Key::D}})
    rt::verb_binding_set(verb, rt::Profile::KeyboardMouse, 0, rt::bind_key(k));
  step(2);
  // E is the fifth letter, so the interact row shows frame 5.
  EXPECT_EQ(row(0), 5);
  EXPECT_EQ(frame<oControlMoveKey>(), oControlMoveKey::kWasd);
  // Connecting the pad is enough to switch the pictures; no pad button has to be pressed.
  connect_pad();
  step(2);
  EXPECT_EQ(row(0), 36);  // the south face button
  EXPECT_EQ(row(2), 39);  // the right trigger
  EXPECT_EQ(frame<oControlMoveKey>(), oControlMoveKey::kGamepad);
}

// The rebind goes through the input layer: the picture never shows a key the game ignores.
struct Armed {
  const char* name;
  Key key;
  bool taken;
};
void PrintTo(const Armed& a, std::ostream* os) { *os << a.name; }
class LegacyRebind : public LegacyRows, public ::testing::WithParamInterface<Armed> {};

TEST_P(LegacyRebind, BindsThroughTheInputLayerOrWaits) {
  const Armed& c = GetParam();
  oControlsMenu* menu = rt::instance_first<oControlsMenu>();
  menu->state = "";  // out of "IDLE", which clears the arming
  menu->change = true;
  const std::string before = rt::verb_binding_name("interact", rt::Profile::KeyboardMouse);
  tap_key(c.key);
  step(1);
  const std::string now = rt::verb_binding_name("interact", rt::Profile::KeyboardMouse);
  if (c.taken) {
    EXPECT_EQ(now, rt::binding_display_name(rt::bind_key(c.key)));
    EXPECT_FALSE(menu->change);
    // The expected picture is worked out from the key by way of its numeric code: Z gives 90 and
    // so frame 26. The code is dereferenced, so a key added to the table as taken must have one.
    EXPECT_EQ(row(0), LegacyKeyFrame(*controls::BindingCode(rt::bind_key(c.key)), false));
  } else {
    EXPECT_EQ(now, before);
    // A refused key leaves the row armed, still waiting for another.
    EXPECT_TRUE(menu->change);
    EXPECT_EQ(row(0), 26);
  }
}

// Pressing Z, already interact's own key, counts as taken and ends the arming though the binding
// stays the same. X is refused because action holds it; this path does not exchange the two verbs'
// keys.
INSTANTIATE_TEST_SUITE_P(Keys, LegacyRebind,
                         ::testing::Values(Armed{"B", Key::B, true},
                                           Armed{"Space", Key::Space, true},
                                           Armed{"ZAlreadyItsOwn", Key::Z, true},
                                           Armed{"ANeverTaken", Key::A, false},
                                           Armed{"ArrowNeverTaken", Key::Up, false},
                                           Armed{"XHeldByAction", Key::X, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One idle frame is enough to clear the flag, which is why the rebind cases take the screen out of
// IDLE before arming it.
TEST_F(LegacyRows, TheRemappingScreenIdleClearsTheArming) {
  rt::instance_first<oControlsMenu>()->change = true;
  step(1);
  EXPECT_FALSE(rt::instance_first<oControlsMenu>()->change);
}

}  // namespace
}  // namespace settingstest
