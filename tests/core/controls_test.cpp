// controls.txt through the asynchronous save group, its answers on later frames, and DeleteFile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "core/save_system.h"
#include "core_fixture.h"
#include "runtime/codec.h"
#include "runtime/src/files/atomic_write.h"
#include "runtime/verbs.h"

namespace coretest {
namespace {

constexpr const char* kGroupControls = "default/controls.txt";

class Controls : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    s = start_game();
    step(12);  // past the start-up load (no file: defaults)
    rt::log_clear();
  }
  oSettings* s = nullptr;
};

TEST_F(Controls, SavedThroughTheGroupAndRestored) {
  ASSERT_TRUE(
      rt::verb_binding_set("interact", rt::Profile::KeyboardMouse, 0, rt::bind_key(rt::Key::E)));
  const std::string exported = rt::bindings_export();
  SaveControls();
  // The answer comes on a later frame.
  EXPECT_FALSE(logged("Saved \"controls.txt\""));
  EXPECT_EQ(SaveSystemPending(), 1);
  step(1);
  EXPECT_TRUE(logged("Saved \"controls.txt\""));
  EXPECT_EQ(SaveSystemPending(), 0);
  const std::string file = *rt::file_text_read_all(kGroupControls);
  EXPECT_GE(file.size(), kControlsBufferBytes);
  EXPECT_EQ(file.substr(0, exported.size()), exported);
  EXPECT_EQ(file.find_first_not_of('\0', exported.size()), std::string::npos);

  rt::bindings_reset();
  ASSERT_EQ(rt::verb_binding_name("interact", rt::Profile::KeyboardMouse), "Z");
  LoadControls();
  step(1);
  EXPECT_TRUE(logged("Loaded control settings!"));
  EXPECT_EQ(rt::verb_binding_name("interact", rt::Profile::KeyboardMouse), "E");
  step(1);
  EXPECT_EQ(s->interact, "E");  // the step reads the names again
}

TEST_F(Controls, CorruptEmptyAndMissingFilesGiveTheDefaults) {
  const struct {
    const char* name;
    std::optional<std::string> bytes;
    const char* line;
  } cases[] = {
      {"not an export", std::string("{\"players\": 3}"),
       "Couldn't load control settings! - Controls could not be verified!"},
      {"garbage", std::string("\x01\x02garbage"),
       "Couldn't load control settings! - Controls could not be verified!"},
      {"1024 zero bytes", std::string(1024, '\0'),
       "Couldn't load control settings! - File was not found!"},
      {"missing", std::nullopt, "Couldn't load control settings! - File was not found!"},
  };
  for (const auto& c : cases) {
    rt::file_delete(kGroupControls);
    if (c.bytes) {
      ASSERT_TRUE(rt::file_text_write_all(kGroupControls, *c.bytes));
    }
    rt::verb_binding_set("interact", rt::Profile::KeyboardMouse, 0, rt::bind_key(rt::Key::E));
    rt::log_clear();
    LoadControls();
    step(1);
    EXPECT_TRUE(logged(c.line)) << c.name;
    EXPECT_EQ(rt::verb_binding_name("interact", rt::Profile::KeyboardMouse), "Z") << c.name;
  }
}

struct UnboundCase {
  const char* what;
  // The keyboard bindings the file gives each verb; a verb not named keeps its export.
  std::vector<std::pair<const char*, nlohmann::json>> keyboard;
  const char* restored;  // the verbs named in the warning, "" for none
  std::vector<std::pair<const char*, const char*>> names;  // verb -> its keyboard name after
};

// A controls.txt that leaves walking or the menus with no key on the keyboard: those verbs get
// their default keys back (the rest of the file stands), so a keyboard player can still move,
// pause and reach the controls screen.
TEST_F(Controls, VerbsTheKeyboardNeedsAreNeverLeftWithoutAKey) {
  const nlohmann::json none = nlohmann::json::array();
  const UnboundCase cases[] = {
      {"a whole file", {}, "", {{"up", "arrow up"}}},
      {"pause on a mouse button only",
       {{"pause", nlohmann::json::array({"mouse:right"})}},
       "pause",
       {{"up", "arrow up"}, {"interact", "Z"}}},
      {"interact moved, the directions unbound",
       {{"interact", nlohmann::json::array({"key:c"})}, {"up", none}, {"down", none},
        {"left", none}, {"right", none}},
       "up, down, left, right",
       {{"interact", "C"}, {"down", "arrow down"}}},
      {"every key unbound",
       {{"up", none}, {"down", none}, {"left", none}, {"right", none}, {"interact", none},
        {"action", none}, {"run", none}, {"pause", none}, {"stickPress", none}},
       "up, down, left, right, interact, pause",
       {{"up", "arrow up"}, {"right", "arrow right"}, {"interact", "Z"}, {"action", ""}}},
  };
  for (const UnboundCase& c : cases) {
    SCOPED_TRACE(c.what);
    rt::bindings_reset();
    nlohmann::json file = nlohmann::json::parse(rt::bindings_export());
    for (auto& player : file["players"])
      for (const auto& [verb, list] : c.keyboard) player["verbs"][verb]["keyboard_and_mouse"] = list;
    ASSERT_TRUE(rt::bindings_verify(file.dump()));
    ASSERT_TRUE(rt::file_text_write_all(kGroupControls, file.dump()));
    rt::log_clear();
    LoadControls();
    step(1);
    ASSERT_TRUE(logged("Loaded control settings!"));
    const std::string line = std::string("controls.txt: no key on the keyboard for ") +
                             c.restored + "; their default keys are bound again";
    EXPECT_EQ(logged(line), *c.restored != '\0');
    EXPECT_EQ(logged("no key on the keyboard"), *c.restored != '\0');
    for (const auto& [verb, name] : c.names)
      EXPECT_EQ(rt::verb_binding_name(verb, rt::Profile::KeyboardMouse), name) << verb;
  }
  // The keys given back work: the arrow walks, Escape pauses.
  press(rt::Key::Up);
  press(rt::Key::Escape);
  step(1);
  EXPECT_TRUE(rt::verb_check("up"));
  EXPECT_TRUE(rt::verb_check("pause"));
}

TEST_F(Controls, AFailedSaveIsReportedAsAFailure) {
  SaveControls();
  step(1);
  const std::string old = *rt::file_text_read_all(kGroupControls);
  rt::verb_binding_set("run", rt::Profile::KeyboardMouse, 0, rt::bind_key(rt::Key::C));
  rt::log_clear();
  rt::atomic_write_fail_next(rt::AtomicWriteStep::Rename);
  SaveControls();
  step(1);
  EXPECT_TRUE(logged("Failed to save \"controls.txt\" (error)"));
  EXPECT_FALSE(logged("Saved \"controls.txt\""));
  EXPECT_EQ(*rt::file_text_read_all(kGroupControls), old);
  rt::atomic_write_fail_clear();
}

TEST_F(Controls, AnswersAreResolvedByTicket) {
  std::string result;
  auto buffer = std::make_shared<rt::Buffer>(4);
  auto t = SaveBufferToFile(buffer, "probe.bin", 0, 4, [&](SaveTicket& tk) { result = tk.result; });
  ASSERT_GE(t->id, 1);
  EXPECT_EQ(t->result, "pending");
  EXPECT_EQ(t->groupName, "default");
  // An id that is not ours changes nothing; the real answer still resolves the ticket.
  SaveSystemAsyncEvent({{"id", t->id + 100}, {"status", true}, {"error", 0}});
  EXPECT_EQ(result, "");
  EXPECT_EQ(SaveSystemPending(), 1);
  // A non-zero error with a true status is an error.
  SaveSystemAsyncEvent({{"id", t->id}, {"status", true}, {"error", 1}});
  EXPECT_EQ(result, "error");
  EXPECT_EQ(SaveSystemPending(), 0);
  step(1);  // the platform's own answer for the id arrives too and finds no ticket
  EXPECT_EQ(result, "error");
}

TEST_F(Controls, DeleteFileReportsWhatReallyHappened) {
  SaveControls();
  step(1);
  ASSERT_TRUE(rt::file_exists(kGroupControls));
  ASSERT_TRUE(rt::file_text_write_all("save.txt", "{}"));
  std::string seen;
  SaveTicket t = DeleteFile("controls.txt", [&](SaveTicket& tk) { seen = tk.result; });
  EXPECT_EQ(t.result, "success");
  EXPECT_EQ(seen, "success");
  EXPECT_EQ(t.operation, "delete");
  EXPECT_FALSE(rt::file_exists(kGroupControls));
  // Nothing there: the answer says so.
  EXPECT_EQ(DeleteFile("controls.txt").result, "error");
  // The progress file lives in the save area itself, out of the group's reach.
  EXPECT_EQ(DeleteFile("save.txt").result, "error");
  EXPECT_TRUE(rt::file_exists("save.txt"));
}

}  // namespace
}  // namespace coretest

namespace coretest {
namespace {

class MenuFile : public CoreTest {};

TEST_F(MenuFile, WrittenAsBase64AndReadBackThroughTheResetTimer) {
  oSettings* s = start_game();
  s->menu = 3;
  ASSERT_TRUE(ExitToMenu());
  const auto text = rt::base64_decode(*rt::file_text_read_all(kMenuFile));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(nlohmann::json::parse(*text), nlohmann::json({{"menu", 3}}));
  s->menu = 0;
  LoadToMenu();
  EXPECT_EQ(s->menu, 3);
  step(kMenuResetDelayFrames);
  EXPECT_TRUE(logged("MENU DATA RESET"));
  EXPECT_EQ(s->menu, 0);
  rt::file_delete(kMenuFile);
  LoadToMenu();
  EXPECT_TRUE(logged("ERROR: No SETTINGS DATA COULD BE FOUND (MENU.txt)"));
}

}  // namespace
}  // namespace coretest
