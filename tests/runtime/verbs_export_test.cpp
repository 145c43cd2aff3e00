// Export, verification and import of all bindings: a round trip keeps every binding of every
// player, and a malformed or incomplete text fails verification and changes nothing.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "verbs_fixture.h"

namespace verbs_test {
namespace {

using nlohmann::json;

// Checks that the exported JSON text carries the whole binding state out and back in, and that a
// damaged text is turned away. The tests treat the string from bindings_export() as a snapshot of
// that state: they compare it before and after verify and import to see what changed.
// rebind_a_few() first moves the bindings away from their defaults, so an import that merely fell
// back to the defaults would show.
class VerbsExportTest : public VerbsTest {
 protected:
  /// Bindings that differ from the defaults on every profile and in more than one player.
  static void rebind_a_few() {
    // The helper has to return void, because a failing ASSERT_TRUE leaves the function with a
    // plain return.
    ASSERT_TRUE(
        rt::verb_binding_set_safe("interact", Profile::KeyboardMouse, 0, rt::bind_key(Key::Enter)));
    // Filling slot 2 leaves slot 1 empty, a gap the text must keep: after the import slot 1 reads
    // "" and slot 2 "mouse button left".
    ASSERT_TRUE(rt::verb_binding_set("interact", Profile::KeyboardMouse, 2, rt::bind_mouse(1)));
    ASSERT_TRUE(rt::verb_binding_set_safe("run", Profile::Gamepad, 0,
                                          rt::bind_pad(PadButton::RightShoulder)));
    // By default slot 0 holds the left stick. The import runs over restored defaults, so one that
    // skipped empty slots would leave the stick here.
    ASSERT_TRUE(rt::verb_binding_set("up", Profile::Gamepad, 0, rt::bind_none()));
    ASSERT_TRUE(rt::verb_binding_set("pause", Profile::Touch, 0, rt::bind_none()));
    // The last argument is the player. Player 2 must come back with "A" while player 0 keeps
    // "arrow left".
    ASSERT_TRUE(rt::verb_binding_set("left", Profile::KeyboardMouse, 0, rt::bind_key(Key::A), 2));
    rt::verbs_axis_thresholds_set(0.35, 0.2);
    rt::input_touch_as_left_button(false);
  }
};

TEST_F(VerbsExportTest, ExportVerifyImportRoundTrip) {
  rebind_a_few();
  const std::string text = rt::bindings_export();
  ASSERT_TRUE(json::accept(text));
  EXPECT_EQ(json::parse(text)["players"].size(), 4u);

  rt::bindings_reset();
  rt::verbs_axis_thresholds_set(0.5, 0.3);
  rt::input_touch_as_left_button(true);
  // Guards the rest of the test: if the state still matched the text, an import that did nothing
  // would pass.
  ASSERT_NE(rt::bindings_export(), text);

  EXPECT_TRUE(rt::bindings_verify(text));
  EXPECT_NE(rt::bindings_export(), text) << "verification changes nothing";
  ASSERT_TRUE(rt::bindings_import(text));
  EXPECT_EQ(rt::bindings_export(), text);
  EXPECT_EQ(rt::verb_binding_name("interact", Profile::KeyboardMouse), "enter");
  EXPECT_EQ(rt::verb_binding_name("interact", Profile::KeyboardMouse, 1), "");
  EXPECT_EQ(rt::verb_binding_name("interact", Profile::KeyboardMouse, 2), "mouse button left");
  EXPECT_EQ(rt::verb_binding_name("run", Profile::Gamepad), "gamepad shoulder r");
  EXPECT_TRUE(rt::verb_binding_get("up", Profile::Gamepad).empty());
  EXPECT_EQ(rt::verb_binding_name("left", Profile::KeyboardMouse, 0, 2), "A");
  EXPECT_EQ(rt::verb_binding_name("left", Profile::KeyboardMouse, 0, 0), "arrow left");
  EXPECT_DOUBLE_EQ(rt::verbs_stick_threshold(), 0.35);

  // The imported bindings are the ones the verbs read.
  press(Key::Enter);
  // Enter is no default of "interact" (that is Z), so a press here can come only from the imported
  // binding.
  step();
  EXPECT_EQ(verb_state("interact"), "HP.");
}

TEST_F(VerbsExportTest, TheDefaultsExportAsTheyWereDeclared) {
  const json j = json::parse(rt::bindings_export());
  const json& up = j["players"][0]["verbs"]["up"];
  // A braced list of plain strings builds a JSON array. It would become an object only if each
  // element were itself a pair led by a string.
  EXPECT_EQ(up["keyboard_and_mouse"], json({"key:up"}));
  EXPECT_EQ(up["gamepad"], json({"axis:lefty-", "pad:dpadup"}));
  EXPECT_EQ(up["touch"], json({"virtual"}));
  EXPECT_EQ(j["players"][3]["verbs"]["run"]["keyboard_and_mouse"], json({"key:shift"}));
  // A profile without bindings is written as an empty list, not left out; a missing profile fails
  // verification in the next test.
  EXPECT_EQ(j["players"][0]["verbs"]["stickPress"]["touch"], json::array());
}

TEST_F(VerbsExportTest, MalformedTextsFailAndLeaveTheBindingsAlone) {
  rebind_a_few();
  const std::string before = rt::bindings_export();
  const json good = json::parse(before);

  struct Case {
    const char* what;
    std::function<std::string()> text;
    const char* reason;  // part of the logged reason
  };
  // Wraps one change in a function that runs later. Each run copies `good` before editing, so no
  // case sees another's damage. `good` is held by reference and must outlive the cases.
  auto edit = [&good](std::function<void(json&)> fn) {
    return [&good, fn] {
      json j = good;
      fn(j);
      return j.dump();
    };
  };
  const std::vector<Case> cases = {
      {"empty", [] { return std::string(); }, "not JSON"},
      {"not JSON", [] { return std::string("players: none"); }, "not JSON"},
      {"cut short", [&before] { return before.substr(0, before.size() / 2); }, "not JSON"},
      {"an array", [] { return std::string("[]"); }, "not an object"},
      {"no players", edit([](json& j) { j.erase("players"); }), "no \"players\""},
      {"no accessibility", edit([](json& j) { j.erase("accessibility"); }), "no \"accessibility\""},
      {"an unknown member", edit([](json& j) { j["extra"] = 1; }), "unknown members"},
      {"three players", edit([](json& j) { j["players"].erase(3); }), "list of 4"},
      {"a player without verbs", edit([](json& j) { j["players"][1] = json::object(); }),
       "no \"verbs\""},
      {"a verb missing", edit([](json& j) { j["players"][2]["verbs"].erase("run"); }),
       "misses the verb \"run\""},
      {"an unknown verb",
       edit([](json& j) { j["players"][0]["verbs"]["jump"] = j["players"][0]["verbs"]["up"]; }),
       "unknown verb \"jump\""},
      {"a profile missing", edit([](json& j) { j["players"][0]["verbs"]["up"].erase("touch"); }),
       "no \"touch\""},
      {"an unknown key",
       edit([](json& j) { j["players"][0]["verbs"]["up"]["keyboard_and_mouse"][0] = "key:hyper"; }),
       "bad keyboard_and_mouse binding"},
      {"a pad button on the keyboard",
       edit([](json& j) { j["players"][0]["verbs"]["up"]["keyboard_and_mouse"][0] = "pad:a"; }),
       "bad keyboard_and_mouse binding"},
      {"a key on the touch profile",
       edit([](json& j) { j["players"][0]["verbs"]["up"]["touch"][0] = "key:z"; }),
       "bad touch binding"},
      {"a number for a binding",
       edit([](json& j) { j["players"][0]["verbs"]["up"]["gamepad"][0] = 3; }),
       "bad gamepad binding"},
      {"five slots", edit([](json& j) {
         // Five different pad buttons, so that the length of the list is what gets refused and not
         // an entry in it.
         j["players"][0]["verbs"]["up"]["gamepad"] = {"pad:a", "pad:b", "pad:x", "pad:y",
                                                      "pad:back"};
       }),
       "at most 4"},
      {"a threshold out of range", edit([](json& j) { j["accessibility"]["stick_threshold"] = 2; }),
       "threshold"},
      {"a flag that is no flag", edit([](json& j) { j["mouse"]["touch_is_left_button"] = "yes"; }),
       "touch_is_left_button"},
  };
  // The exact export passes, so each case fails for its own fault alone.
  ASSERT_TRUE(rt::bindings_verify(before));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = c.text();
    // Cleared for each case so a reason logged by an earlier one cannot match. The reason is also
    // looked up before the import runs, so it comes from the verification.
    rt::log_clear();
    EXPECT_FALSE(rt::bindings_verify(text));
    EXPECT_TRUE(logged(c.reason)) << "expected the reason \"" << c.reason << "\"";
    EXPECT_FALSE(rt::bindings_import(text));
    EXPECT_TRUE(logged("bindings unchanged"));
    EXPECT_EQ(rt::bindings_export(), before);
  }
}

TEST_F(VerbsExportTest, AnExportOfOtherVerbsDoesNotFit) {
  const std::string ours = rt::bindings_export();
  rt::verbs_clear();
  // Only "jump" is declared now, so the earlier text names nine verbs that no longer exist and
  // lacks the one that does.
  ASSERT_TRUE(rt::verb_define({"jump", {rt::bind_key(Key::Space)}, {}, {}}));
  EXPECT_FALSE(rt::bindings_verify(ours));
  const std::string theirs = rt::bindings_export();
  // A text is measured against the verbs declared at the moment, not against a fixed list.
  EXPECT_TRUE(rt::bindings_verify(theirs));
}

}  // namespace
}  // namespace verbs_test
