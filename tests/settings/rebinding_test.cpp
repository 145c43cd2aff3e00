// Rebinding through the remapping screen and its dialog in the first-run controls room: what the
// player presses is bound through the input layer (a verb holding it takes the old input), the
// screen says what it made, the Hand obeys it in the next room, and it outlives leaving, the
// controls file and a new start. Steps that end without a binding leave every binding as it was
// and say so.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Text.h"
#include "core/save_system.h"
#include "frontend/notices.h"
#include "settings/oControlMoveChange.h"
#include "settings/oControlsMenu.h"
#include "settings/oControlsQuit.h"
#include "controls_fixture.h"
#include "world/avatar/oMousePlayer.h"

namespace settingstest {
namespace {

using rt::Binding;
using rt::Key;
using rt::PadAxis;
using rt::PadButton;
using rt::Profile;

class Rebinding : public ControlsTest {
 protected:
  /// Into CONTROLSETUP on the given device, with the sub-menu taking input.
  void enter(bool pad) {
    go("CONTROLSETUP");
    if (pad) {
      connect_pad();
      step(1);
      tap_pad(PadButton::RightStick);  // bound to nothing: it only makes the pad the source
    }
    step(6);
    ASSERT_TRUE(quit() && quit()->accept);
  }
  oControlsQuit* quit() { return rt::instance_first<oControlsQuit>(); }
  oControlsMenu* menu() { return rt::instance_first<oControlsMenu>(); }
  oControlMoveChange* dialog() { return rt::instance_first<oControlMoveChange>(); }

  /// Change controls, then the row (1 movement .. 4 run) confirmed: the dialog opens.
  void open_row(int row) {
    tap_verb("interact");  // the sub-menu's first row
    step(1);               // the screen takes the row choice
    ASSERT_EQ(menu()->state, "CHANGE");
    for (int r = 1; r < row; ++r) tap_verb("down");
    ASSERT_EQ(static_cast<int>(menu()->image_index), row);
    tap_verb("interact");
  }
  /// Past the accept delay, confirm, and back to the sub-menu taking input.
  void close_dialog() {
    step(11);
    ASSERT_TRUE(dialog() && dialog()->accept);
    tap_verb("interact");
    step(12);
    ASSERT_EQ(dialog(), nullptr);
    ASSERT_TRUE(quit()->accept);
    EXPECT_EQ(menu()->state, "IDLE");
    EXPECT_TRUE(menu()->visible);
  }
  /// The sub-menu's back: saves and goes on to the cursor speed setup.
  void leave() {
    tap_verb("action");
    ASSERT_EQ(here(), "CURSORSETUP");
    step(2);  // the controls file's answer
  }
};

struct Rebind {
  const char* name;
  bool pad;
  int row;
  std::vector<Binding> presses;
  // Each verb's expected first binding on the device's profile afterwards.
  std::vector<std::pair<const char*, Binding>> expect;
  const char* verb_tried;  // the verb the Hand is then driven by
};
void PrintTo(const Rebind& r, std::ostream* os) { *os << r.name; }

class RebindRow : public Rebinding, public ::testing::WithParamInterface<Rebind> {};

TEST_P(RebindRow, BindsShowsDrivesTheHandAndOutlivesLeavingAndANewStart) {
  const Rebind& c = GetParam();
  const Profile profile = c.pad ? Profile::Gamepad : Profile::KeyboardMouse;
  enter(c.pad);
  open_row(c.row);
  ASSERT_NE(dialog(), nullptr);
  for (const Binding& b : c.presses) {
    step(1);
    tap(b);
  }
  step(1);
  for (const auto& [verb, b] : c.expect)
    EXPECT_EQ(rt::binding_text(bound(verb, profile)), rt::binding_text(b)) << verb;
  // The dialog says what it made.
  ASSERT_NE(dialog(), nullptr);
  EXPECT_TRUE(dialog()->changed);
  EXPECT_EQ(dialog()->made, rt::binding_display_name(c.presses.back()));
  EXPECT_NE(dialog()->text.find(dialog()->made), std::string::npos) << dialog()->text;
  close_dialog();
  leave();

  // controls.txt carries every binding made.
  const std::optional<std::string> file = rt::file_text_read_all("default/controls.txt");
  ASSERT_TRUE(file);
  for (const auto& [verb, b] : c.expect)
    EXPECT_NE(file->find(rt::binding_text(b)), std::string::npos) << verb;

  // The Hand obeys the new input in the next room.
  go("lvBindTest");
  auto* hand = rt::instance_create_layer<oMousePlayer>(100, 100, "Instances");
  const Binding tried = bound(c.verb_tried, profile);
  const std::string verb = c.verb_tried;
  if (verb == "right") {
    hold(tried, true);
    step(5);
    hold(tried, false);
    EXPECT_GT(hand->x, 100);
  } else if (verb == "run") {
    hold(bound("right", profile), true);
    hold(tried, true);
    step(3);
    EXPECT_TRUE(hand->run);
    hold(tried, false);
    hold(bound("right", profile), false);
  } else {
    hold(tried, true);
    step(1);
    EXPECT_TRUE(verb == "interact" ? global.keyInteract : global.keyLight) << verb;
    hold(tried, false);
  }
  step(2);

  // A new start of the game reads them back from the file.
  launch();
  for (const auto& [verb, b] : c.expect)
    EXPECT_EQ(rt::binding_text(bound(verb, profile)), rt::binding_text(b)) << "after a new start: "
                                                                            << verb;
}

const Binding kZ = rt::bind_key(Key::Z), kX = rt::bind_key(Key::X);

INSTANTIATE_TEST_SUITE_P(
    Rows, RebindRow,
    ::testing::Values(
        Rebind{"KeyboardMovementToWasd",
               false,
               1,
               {rt::bind_key(Key::W), rt::bind_key(Key::S), rt::bind_key(Key::A),
                rt::bind_key(Key::D)},
               {{"up", rt::bind_key(Key::W)},
                {"down", rt::bind_key(Key::S)},
                {"left", rt::bind_key(Key::A)},
                {"right", rt::bind_key(Key::D)}},
               "right"},
        Rebind{"KeyboardInteractToE", false, 2, {rt::bind_key(Key::E)},
               {{"interact", rt::bind_key(Key::E)}, {"action", kX}}, "interact"},
        // Action given interact's Z: interact takes action's former X.
        Rebind{"KeyboardActionTakesZFromInteract", false, 3, {kZ},
               {{"action", kZ}, {"interact", kX}}, "action"},
        Rebind{"KeyboardRunToSpace", false, 4, {rt::bind_key(Key::Space)},
               {{"run", rt::bind_key(Key::Space)}}, "run"},
        // Escape is held by pause and stickPress: the first of them takes the former Z.
        Rebind{"KeyboardInteractToEscapeExchangesWithPause", false, 2,
               {rt::bind_key(Key::Escape)},
               {{"interact", rt::bind_key(Key::Escape)},
                {"pause", kZ},
                {"stickPress", rt::bind_key(Key::Escape)}},
               "interact"},
        // The east face button is action's: action takes the south one.
        Rebind{"PadInteractTakesEastFromAction", true, 2, {rt::bind_pad(PadButton::B)},
               {{"interact", rt::bind_pad(PadButton::B)}, {"action", rt::bind_pad(PadButton::A)}},
               "interact"},
        Rebind{"PadActionToNorth", true, 3, {rt::bind_pad(PadButton::Y)},
               {{"action", rt::bind_pad(PadButton::Y)}}, "action"},
        Rebind{"PadRunToLeftShoulder", true, 4, {rt::bind_pad(PadButton::LeftShoulder)},
               {{"run", rt::bind_pad(PadButton::LeftShoulder)}}, "run"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Steps that bind nothing -------------------------------------------------------------------

struct Unbound {
  const char* name;
  bool pad;
  int row;
  // What the player does once the dialog is open (frames it runs included).
  void (*act)(Rebinding&);
  const char* said;        // the translation key the dialog says
  bool ended;              // the step ended (else it goes on asking)
};
void PrintTo(const Unbound& u, std::ostream* os) { *os << u.name; }

class Unchanged : public Rebinding, public ::testing::WithParamInterface<Unbound> {
 public:
  using Rebinding::axis;
  using Rebinding::step;
  using Rebinding::tap;
  using Rebinding::tap_key;
  using Rebinding::tap_pad;
};

TEST_P(Unchanged, LeavesEveryBindingAsItWasAndSaysSo) {
  const Unbound& c = GetParam();
  enter(c.pad);
  const std::string before = rt::bindings_export();
  open_row(c.row);
  ASSERT_NE(dialog(), nullptr);
  step(1);
  c.act(*this);
  step(1);
  EXPECT_EQ(rt::bindings_export(), before);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_FALSE(dialog()->changed);
  const std::string said = Text(c.said);
  EXPECT_TRUE(dialog()->text == said || dialog()->refusal == said)
      << "text: " << dialog()->text << " / refusal: " << dialog()->refusal;
  if (c.ended) {
    // Never a dead end: the confirm comes back and the screens take input again.
    close_dialog();
    EXPECT_EQ(rt::bindings_export(), before);
  } else {
    EXPECT_EQ(dialog()->state.rfind("SET_", 0), 0u) << dialog()->state;
  }
}

void run_out(Rebinding& t) { static_cast<Unchanged&>(t).step(rt::kScanTimeoutFrames + 1); }
void backspace(Rebinding& t) { static_cast<Unchanged&>(t).tap_key(Key::Backspace); }
void escape(Rebinding& t) { static_cast<Unchanged&>(t).tap_key(Key::Escape); }
void f5(Rebinding& t) { static_cast<Unchanged&>(t).tap_key(Key::F5); }
void semicolon(Rebinding& t) { static_cast<Unchanged&>(t).tap_key(Key::Semicolon); }
void pad_south(Rebinding& t) {
  auto& u = static_cast<Unchanged&>(t);
  u.tap_pad(PadButton::A);
  u.step(2);  // the failure step starts the keyboard step again a frame later
}
void pad_select(Rebinding& t) { static_cast<Unchanged&>(t).tap_pad(PadButton::Back); }
void pad_start(Rebinding& t) { static_cast<Unchanged&>(t).tap_pad(PadButton::Start); }
void pad_dpad(Rebinding& t) { static_cast<Unchanged&>(t).tap_pad(PadButton::DpadUp); }
void pad_stick(Rebinding& t) {
  auto& u = static_cast<Unchanged&>(t);
  u.axis(PadAxis::LeftX, 1);
  u.step(1);
  u.axis(PadAxis::LeftX, 0);
  u.step(1);
}
// With no pad left the step could only fail again and again: it ends instead.
void pad_gone(Rebinding& t) {
  auto& u = static_cast<Unchanged&>(t);
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::PadConnect;
  e.down = false;
  rt::input_post(e);
  u.step(1);
  u.tap_key(Key::E);  // the keyboard takes over: the step fails and finds no pad to go back to
  u.step(2);
}
void key_during_pad_step(Rebinding& t) {
  auto& u = static_cast<Unchanged&>(t);
  u.tap_key(Key::E);
  u.step(2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unchanged,
    ::testing::Values(
        Unbound{"KeyboardInteractScanTimesOut", false, 2, run_out, "keyNotChanged", true},
        Unbound{"KeyboardActionScanTimesOut", false, 3, run_out, "keyNotChanged", true},
        Unbound{"KeyboardMovementScansTimeOut", false, 1,
                [](Rebinding& t) {
                  for (int d = 0; d < 4; ++d) run_out(t);
                },
                "keyNotChanged", true},
        Unbound{"KeyboardRunCancelled", false, 4, backspace, "keyNotChanged", true},
        Unbound{"KeyboardMovementCancelled", false, 1, backspace, "keyNotChanged", true},
        Unbound{"EscapeIsNoDirection", false, 1, escape, "keyCantUse", false},
        Unbound{"F5IsOnTheIgnoreList", false, 2, f5, "keyCantUse", false},
        Unbound{"SemicolonIsOnTheIgnoreList", false, 4, semicolon, "keyCantUse", false},
        Unbound{"PadPressDuringKeyboardStep", false, 2, pad_south, "editWithK", false},
        Unbound{"PadPressDuringKeyboardMovement", false, 1, pad_south, "editWithK", false},
        Unbound{"PadScanTimesOut", true, 2, run_out, "keyNotChanged", true},
        Unbound{"PadSelectCancels", true, 3, pad_select, "keyNotChanged", true},
        Unbound{"PadStartIsRefused", true, 2, pad_start, "keyCantUse", false},
        Unbound{"PadDpadIsRefused", true, 4, pad_dpad, "keyCantUse", false},
        Unbound{"PadStickIsRefused", true, 2, pad_stick, "keyCantUse", false},
        Unbound{"KeyDuringPadStep", true, 2, key_during_pad_step, "editWithG", false},
        Unbound{"PadGoneDuringPadStep", true, 3, pad_gone, "keyNotChanged", true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The remapping screen ----------------------------------------------------------------------

// The set follows the device in hand, so a keyboard player changes the keyboard's keys.
TEST_F(Rebinding, TheSetFollowsTheDeviceInUse) {
  enter(false);
  EXPECT_EQ(menu()->controls, 0);
  open_row(2);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->state, "SET_INTERACT");
  tap_key(Key::Backspace);
  close_dialog();
  connect_pad();
  tap_pad(PadButton::A);  // the pad takes over: the sub-menu's row 0 again
  step(1);
  EXPECT_EQ(menu()->controls, 1);
  for (int r = 1; r < 2; ++r) tap_verb("down");
  tap_verb("interact");
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->state, "SET_G_INTERACT");
}

struct Highlight {
  const char* name;
  std::vector<const char*> moves;
  int row;
};
void PrintTo(const Highlight& h, std::ostream* os) { *os << h.name; }
class HighlightRows : public Rebinding, public ::testing::WithParamInterface<Highlight> {};

// Without the desktop's set chooser the highlight goes round its four rows (the desktop's road
// past the ends into the chooser is in desktop_hub_test.cpp).
TEST_P(HighlightRows, StaysWithinItsFourRows) {
  PlatformSetForTests(BuildPlatform::Mobile);
  enter(false);
  tap_verb("interact");
  step(1);
  for (const char* m : GetParam().moves) {
    tap_verb(m);
    const int row = static_cast<int>(menu()->image_index);
    EXPECT_GE(row, oControlsMenu::kMoveRow);
    EXPECT_LE(row, oControlsMenu::kRunRow);
  }
  EXPECT_EQ(static_cast<int>(menu()->image_index), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HighlightRows,
    ::testing::Values(Highlight{"UpFromMovementIsRun", {"up"}, 4},
                      Highlight{"DownFromRunIsMovement", {"down", "down", "down", "down"}, 1},
                      Highlight{"SixUpsGoRoundOnce", {"up", "up", "up", "up", "up", "up"}, 3},
                      Highlight{"DownThenUp", {"down", "up"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
  const char* name;
  bool pad;
  int row;
  const char* said;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
class RefusedRow : public Rebinding, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedRow, SaysWhyAndStaysOnTheRow) {
  const Refusal& c = GetParam();
  enter(c.pad);
  open_row(c.row);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(menu()->state, "CHANGE");
  EXPECT_EQ(static_cast<int>(menu()->image_index), c.row);
  const auto* notice = rt::instance_first<oWarningCantEditKey>();
  ASSERT_NE(notice, nullptr) << "no notice says why";
  EXPECT_EQ(notice->Line(), Text(c.said));
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedRow,
                         ::testing::Values(Refusal{"PadMovementIsFixed", true, 1, "cantEditKey"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving saves the settings and the bindings even when nothing changed, and in the first-run
// room goes on to the cursor speed setup.
TEST_F(Rebinding, BackSavesBothFilesAndGoesOnToTheCursorSetup) {
  enter(false);
  rt::log_clear();
  leave();
  EXPECT_TRUE(rt::log_contains("Saved \"settings.txt\""));
  EXPECT_TRUE(rt::file_exists("default/controls.txt"));
  EXPECT_EQ(rt::instance_first<oControlsMenu>(), nullptr);
}

// Backing out of the row choice: no highlight, and the sub-menu takes input again 10 frames on.
TEST_F(Rebinding, ActionBacksOutOfTheRowChoice) {
  enter(false);
  tap_verb("interact");
  step(1);
  ASSERT_EQ(menu()->state, "CHANGE");
  tap_verb("action");
  EXPECT_EQ(menu()->state, "IDLE");
  EXPECT_FALSE(menu()->start);
  EXPECT_EQ(static_cast<int>(menu()->image_index), oControlsMenu::kNoRow);
  EXPECT_FALSE(quit()->accept);
  step(9);
  EXPECT_TRUE(quit()->accept);
  EXPECT_EQ(here(), "CONTROLSETUP");  // the back press was the row choice's, not the sub-menu's
}

// Interact and back together on the back row leave once: one settings save, one controls save.
TEST_F(Rebinding, ConfirmAndBackTogetherLeaveOnce) {
  enter(false);
  tap_verb("up");  // from the first row round to the back row
  ASSERT_EQ(quit()->menu_index, 2);
  rt::log_clear();
  key(Key::Z, true);
  key(Key::X, true);
  step(1);
  key(Key::Z, false);
  key(Key::X, false);
  ASSERT_EQ(here(), "CURSORSETUP");
  step(2);
  int settings = 0, controls = 0;
  for (const std::string& line : rt::log_lines()) {
    settings += line.find("Saved \"settings.txt\"") != std::string::npos;
    controls += line.find("Saved \"controls.txt\"") != std::string::npos;
  }
  EXPECT_EQ(settings, 1);
  EXPECT_EQ(controls, 1);
}

}  // namespace
}  // namespace settingstest
