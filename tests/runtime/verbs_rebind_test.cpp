// Rebinding: the safe set that exchanges bindings, reset to the defaults, and binding scans that
// end by a press, a cancel or their time-out, passing over the ignored keys.
#include <optional>
#include <string>
#include <vector>

#include "verbs_fixture.h"

namespace verbs_test {
namespace {

// Shared helpers for the rebinding tests. Both read player-independent defaults through
// verb_binding_get and turn the binding into text such as "key:z" or "axis:lefty+", so a failed
// expectation prints something readable.
class VerbsRebindTest : public VerbsTest {
 protected:
  static std::string kb(const char* verb, int slot = 0) {
    return rt::binding_text(rt::verb_binding_get(verb, Profile::KeyboardMouse, slot));
  }
  static std::string pad(const char* verb, int slot = 0) {
    return rt::binding_text(rt::verb_binding_get(verb, Profile::Gamepad, slot));
  }
};

// Table test of verb_binding_set_safe. When another verb on the same profile holds the wanted
// input, that verb receives the old binding of the asking one. So action taking Z from interact
// leaves interact with X, and no verb is left without a key. A refused call returns false and must
// leave the bindings as they were.
TEST_F(VerbsRebindTest, SafeSetExchangesWithTheVerbThatHeldTheInput) {
  struct Case {
    const char* what;
    const char* verb;
    Profile profile;
    int slot;
    rt::Binding binding;
    bool ok;
    // verb -> its first binding on the profile afterwards
    std::vector<std::pair<const char*, const char*>> after;
  };
  // The expectations rest on the default bindings: interact is Z and pad A, action is X and pad B,
  // and both pause and stickPress are Escape. Only the first holder takes part in an exchange, so
  // after interact takes Escape, pause has Z while stickPress still has Escape.
  const std::vector<Case> cases = {
      {"action takes interact's Z",
       "action",
       Profile::KeyboardMouse,
       0,
       rt::bind_key(Key::Z),
       true,
       {{"action", "key:z"}, {"interact", "key:x"}}},
      {"interact takes the east face button",
       "interact",
       Profile::Gamepad,
       0,
       rt::bind_pad(PadButton::B),
       true,
       {{"interact", "pad:b"}, {"action", "pad:a"}}},
      {"Escape: the first of pause and stickPress exchanges",
       "interact",
       Profile::KeyboardMouse,
       0,
       rt::bind_key(Key::Escape),
       true,
       {{"interact", "key:escape"}, {"pause", "key:z"}, {"stickPress", "key:escape"}}},
      {"a key nobody holds",
       "interact",
       Profile::KeyboardMouse,
       0,
       rt::bind_key(Key::Q),
       true,
       {{"interact", "key:q"}, {"action", "key:x"}}},
      {"its own key changes nothing",
       "interact",
       Profile::KeyboardMouse,
       0,
       rt::bind_key(Key::Z),
       true,
       {{"interact", "key:z"}}},
      {"right shift is shift, its own",
       "run",
       Profile::KeyboardMouse,
       0,
       rt::bind_key(Key::RShift),
       true,
       {{"run", "key:shift"}}},
      {"a stick direction exchanges too",
       "up",
       Profile::Gamepad,
       0,
       rt::bind_axis(PadAxis::LeftY, 1),
       true,
       {{"up", "axis:lefty+"}, {"down", "axis:lefty-"}}},
      {"an empty slot has nothing to give down its last key",
       "up",
       Profile::KeyboardMouse,
       1,
       rt::bind_key(Key::Down),
       false,
       {{"up", "key:up"}, {"down", "key:down"}}},
      {"a gamepad button is no keyboard binding",
       "interact",
       Profile::KeyboardMouse,
       0,
       rt::bind_pad(PadButton::A),
       false,
       {{"interact", "key:z"}}},
      {"no slot 4",
       "interact",
       Profile::KeyboardMouse,
       4,
       rt::bind_key(Key::Q),
       false,
       {{"interact", "key:z"}}},
      {"an unknown verb",
       "jump",
       Profile::KeyboardMouse,
       0,
       rt::bind_key(Key::Q),
       false,
       {{"interact", "key:z"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Bindings outlive a single case, so each one starts from the defaults. Otherwise the first
    // exchange would change who holds Z and X for the rest of the table.
    rt::bindings_reset();
    EXPECT_EQ(rt::verb_binding_set_safe(c.verb, c.profile, c.slot, c.binding), c.ok);
    // The slot is left out here, so the first binding is read even for the cases that aim at slot
    // 1 or 4. For those refused cases this shows that the first bindings did not move.
    for (const auto& [verb, text] : c.after)
      EXPECT_EQ(rt::binding_text(rt::verb_binding_get(verb, c.profile)), text) << verb;
  }
}

TEST_F(VerbsRebindTest, ANewBindingActsAtOnceAndTheOldOneNoLonger) {
  ASSERT_TRUE(
      rt::verb_binding_set_safe("interact", Profile::KeyboardMouse, 0, rt::bind_key(Key::Q)));
  EXPECT_EQ(rt::verb_binding_name("interact", Profile::KeyboardMouse), "Q");
  // Z stays down while Q is pressed below, so the change of state there can only come from the new
  // key.
  press(Key::Z);
  step();
  EXPECT_EQ(verb_state("interact"), "...");
  press(Key::Q);
  step();
  EXPECT_EQ(verb_state("interact"), "HP.");
}

// Compares whole exports rather than single verbs, so a default that reset forgot would show up
// wherever it is. The three changes are spread over both profiles, a second slot and another
// player.
TEST_F(VerbsRebindTest, ResetBringsBackEveryDefaultOfEveryPlayer) {
  const std::string defaults = rt::bindings_export();
  // Action takes Z from interact, which is why interact is the verb looked at after the reset.
  rt::verb_binding_set_safe("action", Profile::KeyboardMouse, 0, rt::bind_key(Key::Z));
  rt::verb_binding_set("run", Profile::Gamepad, 1, rt::bind_pad(PadButton::RightShoulder));
  rt::verb_binding_set("up", Profile::KeyboardMouse, 0, rt::bind_key(Key::W), 3);
  // Without this check the comparison after the reset could pass merely because the export missed
  // the changes.
  ASSERT_NE(rt::bindings_export(), defaults);
  rt::bindings_reset();
  EXPECT_EQ(rt::bindings_export(), defaults);
  EXPECT_EQ(kb("interact"), "key:z");
  EXPECT_EQ(pad("run", 1), "");
}

// --- Scans
// ----------------------------------------------------------------------------------------

class VerbsScanTest : public VerbsRebindTest {
 protected:
  /// Starts a scan that records how it ended.
  bool scan(Profile profile, const char* verb, int timeout = rt::kScanTimeoutFrames) {
    // The scan takes its result to the two optionals of the fixture. They keep their value until a
    // test resets them, so a test that scans twice must clear found in between, or the old result
    // would satisfy the second check. The handlers capture this and must not run after the fixture
    // is gone.
    rt::BindingScan s;
    s.profile = profile;
    s.verb = verb;
    s.timeout_frames = timeout;
    s.on_found = [this](const rt::Binding& b) { found = b; };
    s.on_failed = [this](rt::ScanEnd e) { failed = e; };
    return rt::binding_scan_start(std::move(s));
  }
  std::optional<rt::Binding> found;
  std::optional<rt::ScanEnd> failed;
};

TEST_F(VerbsScanTest, APressEndsTheScanSetsTheBindingAndCountsForNoVerb) {
  ASSERT_TRUE(scan(Profile::KeyboardMouse, "interact"));
  EXPECT_TRUE(rt::binding_scan_in_progress());
  EXPECT_EQ(rt::binding_scan_frames_left(), rt::kScanTimeoutFrames);
  step(2);
  // The time left falls by one with each frame that passes without an answer.
  EXPECT_EQ(rt::binding_scan_frames_left(), rt::kScanTimeoutFrames - 2);

  press(Key::X);  // action's key: the two exchange
  step();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, rt::bind_key(Key::X));
  EXPECT_FALSE(failed.has_value());
  EXPECT_FALSE(rt::binding_scan_in_progress());
  EXPECT_EQ(rt::binding_scan_frames_left(), 0);
  EXPECT_EQ(kb("interact"), "key:x");
  EXPECT_EQ(kb("action"), "key:z");
  // The binding is already in place by now, so X belongs to interact and is down. It still must
  // not act, or choosing a key in a menu would also trigger the verb.
  EXPECT_EQ(verb_state("interact"), "...") << "the press that was scanned is swallowed";

  // X has to come up and go down again before it counts as a press of interact.
  release(Key::X);
  step();
  press(Key::X);
  step();
  EXPECT_EQ(verb_state("interact"), "HP.");
}

TEST_F(VerbsScanTest, IgnoredKeysArePassedOver) {
  rt::binding_scan_ignore_add(Key::Escape);
  rt::binding_scan_ignore_add(Key::LShift);
  // Only the left key was put on the list, yet the right one is ignored as well, because both are
  // the same key to the bindings.
  EXPECT_TRUE(rt::binding_scan_ignored(Key::RShift)) << "one Shift key";
  ASSERT_TRUE(scan(Profile::KeyboardMouse, "run"));
  tap(Key::Escape);
  step();
  tap(Key::RShift);
  step();
  EXPECT_TRUE(rt::binding_scan_in_progress());
  EXPECT_FALSE(found.has_value());
  tap(Key::Tab);
  step();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(kb("run"), "key:tab");

  // Taken off the list, the key can be chosen again.
  rt::binding_scan_ignore_remove(Key::Escape);
  // Still holds Tab from the first scan, which would make the check below pass without any new
  // result.
  found.reset();
  ASSERT_TRUE(scan(Profile::KeyboardMouse, "action"));
  tap(Key::Escape);
  step();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(kb("action"), "key:escape");
  EXPECT_EQ(kb("pause"), "key:x") << "exchanged with the first verb holding Escape";
}

// Stopping reports Cancelled through on_failed within the call itself, as failed is checked before
// another frame runs. The tap of Q afterwards shows that nothing of the scan is left to catch a
// key.
TEST_F(VerbsScanTest, StopCancelsWithoutAResult) {
  ASSERT_TRUE(scan(Profile::KeyboardMouse, "interact"));
  step(3);
  rt::binding_scan_stop();
  EXPECT_EQ(failed, rt::ScanEnd::Cancelled);
  EXPECT_FALSE(found.has_value());
  EXPECT_FALSE(rt::binding_scan_in_progress());
  tap(Key::Q);
  step();
  EXPECT_EQ(kb("interact"), "key:z");
  EXPECT_FALSE(found.has_value());
  EXPECT_EQ(verb_state("interact"), "...");
}

// With a limit of 10 frames, the ninth leaves 1 and the scan still runs; the tenth ends it with
// TimedOut. The verb keeps its old binding.
TEST_F(VerbsScanTest, ItGivesUpAtItsTimeOut) {
  ASSERT_TRUE(scan(Profile::KeyboardMouse, "interact", 10));
  step(9);
  EXPECT_EQ(rt::binding_scan_frames_left(), 1);
  EXPECT_FALSE(failed.has_value());
  step();
  EXPECT_EQ(failed, rt::ScanEnd::TimedOut);
  EXPECT_FALSE(rt::binding_scan_in_progress());
  EXPECT_EQ(rt::binding_scan_frames_left(), 0);
  EXPECT_EQ(kb("interact"), "key:z");
}

// There is one scan at a time. Starting another ends the running one with Cancelled, and the next
// key goes to the new scan's verb alone.
TEST_F(VerbsScanTest, AStartedScanCancelsTheRunningOne) {
  ASSERT_TRUE(scan(Profile::KeyboardMouse, "interact"));
  std::optional<rt::ScanEnd> second_failed;
  // Profile, time-out and on_found are left at their defaults. The scan still takes a key and sets
  // the binding, so a found handler is not required.
  rt::BindingScan s;
  s.verb = "action";
  s.on_failed = [&](rt::ScanEnd e) { second_failed = e; };
  ASSERT_TRUE(rt::binding_scan_start(std::move(s)));
  EXPECT_EQ(failed, rt::ScanEnd::Cancelled);
  EXPECT_TRUE(rt::binding_scan_in_progress());
  tap(Key::Q);
  step();
  EXPECT_EQ(kb("action"), "key:q");
  EXPECT_EQ(kb("interact"), "key:z");
  EXPECT_FALSE(second_failed.has_value());
}

// A scan answers to a key going down, not to a key being down. This matters when the key that
// opened a rebinding menu is still held as the scan starts.
TEST_F(VerbsScanTest, OnlyPressesAfterTheStartCount) {
  press(Key::Q);
  step();
  ASSERT_TRUE(scan(Profile::KeyboardMouse, "interact"));  // Q went down this very frame
  step(2);
  EXPECT_FALSE(found.has_value()) << "a key held from before is no answer";
  release(Key::Q);
  step();
  press(Key::Q);
  step();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, rt::bind_key(Key::Q));
}

// Covers how each kind of gamepad input is named: buttons by name, axes with the sign of the
// direction they were pushed, so stick up at -0.8 becomes "axis:lefty-". One case uses pad 1, so
// the scan is not limited to pad 0.
TEST_F(VerbsScanTest, GamepadScansReportButtonsAndStickOrTriggerDirections) {
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"face button", [this] { pad_button(PadButton::Y, true); }, "pad:y"},
      {"d-pad", [this] { pad_button(PadButton::DpadLeft, true); }, "pad:dpadleft"},
      {"stick up", [this] { pad_axis(PadAxis::LeftY, -0.8); }, "axis:lefty-"},
      {"right stick right", [this] { pad_axis(PadAxis::RightX, 0.9, 1); }, "axis:rightx+"},
      {"left trigger", [this] { pad_axis(PadAxis::TriggerLeft, 1); }, "axis:triggerleft+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    found.reset();
    // The empty verb asks for a report without a binding, which keeps the defaults intact from
    // case to case.
    ASSERT_TRUE(scan(Profile::Gamepad, ""));
    // A key does not answer a gamepad scan.
    tap(Key::Q);
    step();
    EXPECT_FALSE(found.has_value());
    c.act();
    step();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(rt::binding_text(*found), c.expected);
    // Let go of everything for the next case.
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
      for (int p : {0, 1}) pad_button(PadButton(b), false, p);
    // An axis left pushed would already be out when the next scan starts and could not answer it.
    // Both pads are cleared because one case uses pad 1.
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
      for (int p : {0, 1}) pad_axis(PadAxis(a), 0, p);
    step();
  }
  // Without a verb the scan only reports: the game decides what to keep.
  EXPECT_EQ(pad("interact"), "pad:a");
}

// The stick counterpart of the held key: a direction held from before the start is passed over for
// as long as it stays out. It has to return to the centre before the same push is taken.
TEST_F(VerbsScanTest, AStickAlreadyPushedAtTheStartIsNoAnswer) {
  pad_axis(PadAxis::LeftX, 1);
  step();
  ASSERT_TRUE(scan(Profile::Gamepad, "interact"));
  step(3);
  EXPECT_FALSE(found.has_value());
  pad_axis(PadAxis::LeftX, 0);
  step();
  pad_axis(PadAxis::LeftX, 1);
  step();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(pad("interact"), "axis:leftx+");
  EXPECT_EQ(pad("right"), "pad:a") << "right gave up the stick for interact's button";
}

// An unusable profile, an unknown verb and a time-out of zero frames all make the start return
// false, with no scan left running.
TEST_F(VerbsScanTest, RefusedScans) {
  EXPECT_FALSE(scan(Profile::Touch, "interact"));
  EXPECT_TRUE(logged("touch profile has nothing to scan"));
  EXPECT_FALSE(scan(Profile::KeyboardMouse, "jump"));
  EXPECT_FALSE(scan(Profile::KeyboardMouse, "interact", 0));
  EXPECT_FALSE(rt::binding_scan_in_progress());
  EXPECT_EQ(rt::binding_scan_frames_left(), 0);
}

TEST_F(VerbsScanTest, TheFoundHandlerMayStartTheNextScan) {
  // The movement rows are scanned one after another, each started from the last one's handler.
  const char* order[] = {"up", "down", "left", "right"};
  int next = 0;
  // A std::function rather than a plain lambda, because the found handler inside has to call it
  // again. Everything is captured by reference, so these locals must outlive the last scan; the
  // four taps below see to that.
  std::function<void()> start_next = [&] {
    rt::BindingScan s;
    s.verb = order[next];
    s.on_found = [&](const rt::Binding&) {
      // Counts up before starting again, so the next scan reads the following entry: after "up" is
      // found, next is 1 and "down" is scanned. At 4 the chain ends before order is read past its
      // end.
      if (++next < 4) start_next();
    };
    ASSERT_TRUE(rt::binding_scan_start(std::move(s)));
  };
  start_next();
  for (Key k : {Key::W, Key::S, Key::A, Key::D}) {
    tap(k);
    step(2);
  }
  EXPECT_EQ(next, 4);
  EXPECT_EQ(kb("up"), "key:w");
  EXPECT_EQ(kb("down"), "key:s");
  EXPECT_EQ(kb("left"), "key:a");
  EXPECT_EQ(kb("right"), "key:d");
  EXPECT_FALSE(rt::binding_scan_in_progress());
}

}  // namespace
}  // namespace verbs_test
