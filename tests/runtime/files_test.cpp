// The save area: atomic writes that keep the old file on failure, refused names, the file and
// folder calls, byte buffers and the asynchronous save groups' answers.
#include "runtime/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "runtime/async.h"
#include "runtime/src/files/atomic_write.h"
#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

// Fixture for tests that work on real files below save_dir(). Tests make the runtime calls and
// then look at the same folder through std::filesystem, so a wrong answer and a wrong file both
// show.
class FilesTest : public test::RuntimeTest {
 protected:
  void TearDown() override {
    // A test that stops at a failed ASSERT can leave an injected write failure armed. Clearing it
    // here keeps it from hitting a write in the next test.
    rt::atomic_write_fail_clear();
    RuntimeTest::TearDown();
  }
  // Every entry of the save area, recursively, as relative names (sorted).
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    // The iterator lists a link to a folder as an entry but does not descend into it by default.
    // Its order is unspecified, hence the sort before callers compare whole lists.
    for (const auto& e : fs::recursive_directory_iterator(save_dir()))
      out.push_back(fs::relative(e.path(), save_dir()).generic_string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(FilesTest, WriteReadExistsDeleteRoundTrip) {
  EXPECT_FALSE(rt::file_exists("save.txt"));
  // A missing file gives no value, which differs from the empty string that an existing empty file
  // gives further down.
  EXPECT_FALSE(rt::file_text_read_all("save.txt").has_value());
  EXPECT_FALSE(rt::file_text_read_first_line("save.txt").has_value());

  ASSERT_TRUE(rt::file_text_write_all("save.txt", "{\"a\":1}\r\nsecond line\n"));
  EXPECT_TRUE(rt::file_exists("save.txt"));
  EXPECT_EQ(rt::file_text_read_all("save.txt"), "{\"a\":1}\r\nsecond line\n");
  // The first line ends before "\r\n", so the carriage return must not be part of the result.
  EXPECT_EQ(rt::file_text_read_first_line("save.txt"), "{\"a\":1}");

  // Replacing keeps exactly the new bytes (no stale tail from a longer old file).
  ASSERT_TRUE(rt::file_text_write_all("save.txt", "short"));
  EXPECT_EQ(rt::file_text_read_all("save.txt"), "short");
  EXPECT_EQ(rt::file_text_read_first_line("save.txt"), "short");
  // The old text was 21 bytes long, so a size of 5 proves that nothing of it remains.
  EXPECT_EQ(fs::file_size(save_dir() / "save.txt"), 5u);

  // Zero bytes and an empty file survive the trip.
  ASSERT_TRUE(rt::file_text_write_all("blob.bin", std::string("a\0b", 3)));
  EXPECT_EQ(rt::file_text_read_all("blob.bin"), std::string("a\0b", 3));
  ASSERT_TRUE(rt::file_text_write_all("empty.txt", ""));
  EXPECT_EQ(rt::file_text_read_all("empty.txt"), "");

  EXPECT_TRUE(rt::file_delete("save.txt"));
  EXPECT_FALSE(rt::file_exists("save.txt"));
  EXPECT_FALSE(rt::file_delete("save.txt"));  // nothing left to delete
}

TEST_F(FilesTest, FoldersAreCreatedOnWriteAndDeletedWithTheirContent) {
  // The write itself has to create "default"; no call made it beforehand.
  ASSERT_TRUE(rt::file_text_write_all("default/controls.txt", "x"));
  EXPECT_TRUE(rt::directory_exists("default"));
  ASSERT_TRUE(rt::directory_create("default/deeper/still"));
  ASSERT_TRUE(rt::file_text_write_all("default/deeper/still/f.txt", "y"));
  EXPECT_FALSE(rt::file_exists("default"));  // a folder is not a file
  EXPECT_FALSE(rt::file_delete("default"));

  EXPECT_TRUE(rt::directory_destroy("default"));
  EXPECT_FALSE(rt::directory_exists("default"));
  EXPECT_FALSE(rt::file_exists("default/controls.txt"));
  // A second destroy answers false, as a second file_delete does: the result says whether
  // something was removed.
  EXPECT_FALSE(rt::directory_destroy("default"));
  EXPECT_TRUE(entries().empty());
}

TEST_F(FilesTest, DeletionsNeverFollowALinkAndLeaveItWhereItIs) {
  // The link targets live in a separate temporary folder, so a deletion that followed a link would
  // destroy save.txt there, which the end of the test reads back.
  test::TempDir outside;
  { std::ofstream(outside.path() / "save.txt") << "keep"; }
  fs::create_symlink(outside.path() / "save.txt", save_dir() / "save.txt");
  fs::create_directory_symlink(outside.path(), save_dir() / "linked");
  ASSERT_TRUE(rt::file_text_write_all("real/file.txt", "x"));
  fs::create_directory_symlink(outside.path(), save_dir() / "real" / "inner");

  EXPECT_FALSE(rt::file_delete("save.txt"));         // the link itself
  EXPECT_FALSE(rt::file_delete("linked/save.txt"));  // a file behind a linked folder
  EXPECT_FALSE(rt::directory_destroy("linked"));
  // A folder holding a link loses everything else and keeps the link (and so itself).
  EXPECT_FALSE(rt::directory_destroy("real"));
  // The false result above does not mean that nothing happened: the ordinary file beside the link
  // is already gone.
  EXPECT_FALSE(fs::exists(save_dir() / "real" / "file.txt"));
  // symlink_status looks at the link itself. A plain status call would follow it and describe the
  // target instead.
  for (const char* link : {"save.txt", "linked", "real/inner"})
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(save_dir() / link))) << link;
  std::ifstream in(outside.path() / "save.txt");
  std::string content;
  in >> content;
  EXPECT_EQ(content, "keep");
}

TEST_F(FilesTest, NamesThatLeaveTheSaveAreaAreRefusedAndLogged) {
  // A file beside the save area that a bad name would reach.
  const fs::path outside = save_dir().parent_path() / (save_dir().filename().string() + "-victim");
  { std::ofstream(outside) << "keep"; }
  // Only the leaf name is kept, so that "../" plus this name, resolved from the save area, lands
  // exactly on the victim file.
  const std::string victim = outside.filename().string();

  // Besides paths that lead outside, the list holds names that resolve to the save area itself,
  // such as "a/..", "." and the empty name; directory_destroy on one of those would otherwise aim
  // at the whole area. Backslash and drive forms are refused on every platform, and a name with a
  // zero byte would be cut to "a" by a C path call.
  const std::vector<std::string> refused = {"",
                                            "/etc/passwd",
                                            outside.string(),
                                            "../" + victim,
                                            "a/../../" + victim,
                                            "..",
                                            "a/..",
                                            ".",
                                            "./",
                                            "..\\" + victim,
                                            "\\" + victim,
                                            "C:\\" + victim,
                                            std::string("a\0b", 3)};
  for (const std::string& name : refused) {
    SCOPED_TRACE("name: \"" + name + "\"");
    // Cleared for each name, so the "refused" found below was logged for this name and not for an
    // earlier one.
    rt::log_clear();
    EXPECT_FALSE(rt::file_text_write_all(name, "evil"));
    EXPECT_TRUE(logged("refused"));
    EXPECT_FALSE(rt::file_exists(name));
    EXPECT_FALSE(rt::file_text_read_all(name).has_value());
    EXPECT_FALSE(rt::file_delete(name));
    EXPECT_FALSE(rt::directory_destroy(name));
  }
  std::ifstream in(outside);
  std::string content;
  in >> content;
  EXPECT_EQ(content, "keep");
  fs::remove(outside);
  // Also shows that a refused name leaves no folder behind, such as the "a" in "a/../../".
  EXPECT_TRUE(entries().empty());

  // ".." that stays inside is an ordinary name.
  struct Ok {
    // name is what the caller passes and stored is where the file must turn up. For "a/../b.txt"
    // no folder "a" exists, so the name has to be reduced as text before the file system sees it.
    // Backslashes count as separators, so "f\g.txt" lands in folder "f".
    std::string name, stored;
  };
  for (const Ok& c : std::vector<Ok>{{"a/../b.txt", "b.txt"},
                                     {"./c.txt", "c.txt"},
                                     {"d//e.txt", "d/e.txt"},
                                     {"f\\g.txt", "f/g.txt"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(rt::file_text_write_all(c.name, "ok"));
    EXPECT_TRUE(fs::exists(save_dir() / c.stored));
  }
}

TEST_F(FilesTest, AFailedWriteAtAnyStepKeepsTheOldFileAndReportsIt) {
  // Covers failures from creating the temporary up to the rename that puts it in place. Until that
  // rename succeeds the old file must stay untouched.
  const std::vector<rt::AtomicWriteStep> steps = {
      rt::AtomicWriteStep::Create, rt::AtomicWriteStep::Write, rt::AtomicWriteStep::Sync,
      rt::AtomicWriteStep::Close, rt::AtomicWriteStep::Rename};
  ASSERT_TRUE(rt::file_text_write_all("settings.txt", "old content"));
  for (rt::AtomicWriteStep step : steps) {
    SCOPED_TRACE(static_cast<int>(step));
    rt::log_clear();
    // Arms one failure at the given step; the write on the next line runs into it.
    rt::atomic_write_fail_next(step);
    EXPECT_FALSE(rt::file_text_write_all("settings.txt", "new content that never lands"));
    EXPECT_EQ(rt::file_text_read_all("settings.txt"), "old content");
    EXPECT_TRUE(logged("settings.txt"));
    EXPECT_TRUE(logged("Input/output error"));
    // No temporary file is left behind.
    EXPECT_EQ(entries(), std::vector<std::string>{"settings.txt"});
  }
  // The failure was for one write only.
  EXPECT_TRUE(rt::file_text_write_all("settings.txt", "new"));
  EXPECT_EQ(rt::file_text_read_all("settings.txt"), "new");
}

TEST_F(FilesTest, ARealRenameFailureIsReportedAndCleansUp) {
  // A folder where the file should go: rename() refuses to replace it.
  ASSERT_TRUE(rt::directory_create("taken"));
  // The inner file lets the test see that the folder kept its content, not merely that a folder of
  // that name still exists.
  ASSERT_TRUE(rt::file_text_write_all("taken/inner.txt", "inner"));
  rt::log_clear();
  EXPECT_FALSE(rt::file_text_write_all("taken", "text"));
  EXPECT_TRUE(logged("taken"));
  EXPECT_TRUE(rt::directory_exists("taken"));
  EXPECT_EQ(rt::file_text_read_all("taken/inner.txt"), "inner");
  // The listing includes dot files, so a leftover temporary would show up here as an extra entry.
  EXPECT_EQ(entries(), (std::vector<std::string>{"taken", "taken/inner.txt"}));
}

// What a kill mid-write leaves: the write's temporary beside the file. Only the temporaries of
// the file named go; its look-alikes and the file itself stay.
TEST_F(FilesTest, StaleTemporariesOfAFileAreRemovedAndNothingElse) {
  ASSERT_TRUE(rt::file_text_write_all("save.txt", "kept"));
  // A temporary is a dot, the file's name, ".tmp." and exactly six characters. "Ab12Cd" and
  // "zzzzzz" fit; "short" has five and "toolong" seven, and the others belong to another name or
  // lack the leading dot.
  for (const char* leaf : {".save.txt.tmp.Ab12Cd", ".save.txt.tmp.zzzzzz", ".save.txt.tmp.short",
                           ".save.txt.tmp.toolong", ".settings.txt.tmp.abcdef",
                           "x.save.txt.tmp.abcdef", "save.txt.tmp.abcdef"})
    ASSERT_TRUE(rt::file_text_write_all(leaf, "half a save"));
  // "folder" has six letters and so fits the pattern, but it is a directory and must be left
  // alone.
  ASSERT_TRUE(rt::directory_create(".save.txt.tmp.folder"));
  rt::log_clear();
  EXPECT_EQ(rt::file_remove_stale_temporaries("save.txt"), 2);
  EXPECT_TRUE(logged(".save.txt.tmp.Ab12Cd, left by a write that was cut off"));
  const std::vector<std::string> kept = {
      ".save.txt.tmp.folder",     ".save.txt.tmp.short", ".save.txt.tmp.toolong",
      ".settings.txt.tmp.abcdef", "save.txt",            "save.txt.tmp.abcdef",
      "x.save.txt.tmp.abcdef"};
  EXPECT_EQ(entries(), kept);
  EXPECT_EQ(rt::file_text_read_all("save.txt"), "kept");
  // In a folder of the save area, and with nothing to remove.
  ASSERT_TRUE(rt::file_text_write_all("default/.controls.txt.tmp.q1w2e3", "half"));
  // The dot and the suffix go around the leaf name only, so the search takes place inside
  // "default".
  EXPECT_EQ(rt::file_remove_stale_temporaries("default/controls.txt"), 1);
  EXPECT_FALSE(rt::file_exists("default/.controls.txt.tmp.q1w2e3"));
  EXPECT_EQ(rt::file_remove_stale_temporaries("nothing/here.txt"), 0);
  // A name that leaves the save area removes nothing and counts as 0.
  EXPECT_EQ(rt::file_remove_stale_temporaries("../escape.txt"), 0);
}

TEST_F(FilesTest, BufferIsZeroFilledGrowsAndReadsUpToTheFirstZero) {
  rt::Buffer b(1024);
  EXPECT_EQ(b.size(), 1024u);
  // peek returns raw bytes including zeros, whereas read_text stops at the first zero.
  EXPECT_EQ(b.peek(100), std::string(100, '\0'));
  b.write_text("{\"players\":[]}");
  EXPECT_EQ(b.size(), 1024u);  // fits: no growth
  EXPECT_EQ(b.read_text(), "{\"players\":[]}");
  EXPECT_EQ(b.peek(3), "{\"p");

  rt::Buffer small(1);
  const std::string long_text(3000, 'x');
  small.write_text(long_text);
  EXPECT_GE(small.size(), 3000u);
  EXPECT_EQ(small.read_text(), long_text);  // grown bytes are zero, so the text ends there
  // Asking for more than the buffer holds gives what is there, without reading past the end or
  // growing it.
  EXPECT_EQ(small.peek(5000).size(), small.size());
  small.fill_zero();
  EXPECT_EQ(small.read_text(), "");

  // Saving the whole buffer keeps the zero tail; loading gives the file's size.
  ASSERT_TRUE(rt::buffer_save(b, "controls.txt"));
  EXPECT_EQ(fs::file_size(save_dir() / "controls.txt"), 1024u);
  rt::Buffer back(1);
  // Loading replaces the size too: the buffer had 1 byte and takes on the file's 1024.
  ASSERT_TRUE(rt::buffer_load(back, "controls.txt"));
  EXPECT_EQ(back.size(), 1024u);
  EXPECT_EQ(back.read_text(), "{\"players\":[]}");
  EXPECT_FALSE(rt::buffer_load(back, "missing.txt"));
  // A part of the buffer.
  ASSERT_TRUE(rt::buffer_save(b, "part.txt", 2, 7));
  EXPECT_EQ(rt::file_text_read_all("part.txt"), "players");
}

// --- Asynchronous save groups --------------------------------------------------------------------

struct Answer {
  std::int64_t frame;
  rt::AsyncEvent event;
};

class oSaveAsker : public rt::Instance {
  RT_OBJECT(oSaveAsker, rt::Instance)
 public:
  std::function<void(oSaveAsker&)> on_step_fn;  // runs once, in the frame it is set for
  std::vector<Answer> answers;
  void on_step() override {
    if (on_step_fn) {
      // The callback is moved out and the member emptied before the call. This makes it run once,
      // and lets it set a new on_step_fn without destroying the function that is still running.
      // The explicit nullptr is needed because a moved-from std::function has an unspecified
      // value.
      auto fn = std::move(on_step_fn);
      on_step_fn = nullptr;
      fn(*this);
    }
  }
  void on_async(const rt::AsyncEvent& e) override { answers.push_back({rt::current_frame(), e}); }
};
RT_DEFINE_OBJECT(oSaveAsker)

TEST_F(FilesTest, GroupSaveIsDoneAtOnceAndAnsweredOnALaterFrame) {
  start(make_room("rmFilesAsync"));
  auto* asker = rt::instance_create_layer<oSaveAsker>(0, 0, "Instances");
  step();

  rt::Buffer buffer(1024);
  buffer.write_text("{\"mouse\":{}}");
  // Starts at -1, the value group_end gives when no group is open, so the later check for at least
  // 1 also proves that the callback ran.
  int ticket = -1;
  std::int64_t asked_frame = -1;
  asker->on_step_fn = [&](oSaveAsker& self) {
    asked_frame = rt::current_frame();
    // The group's name acts as the folder: "controls.txt" ends up as "default/controls.txt".
    rt::buffer_async_group_begin("default");
    EXPECT_TRUE(rt::buffer_save_async(buffer, "controls.txt", 0, buffer.size()));
    // The handle names the instance whose on_async receives the answer; the returned ticket comes
    // back as the event's "id".
    ticket = rt::buffer_async_group_end(self.handle());
    // The file is written by the time the group ends; only the answer waits.
    EXPECT_EQ(fs::file_size(save_dir() / "default" / "controls.txt"), 1024u);
  };
  step();
  EXPECT_GE(ticket, 1);
  EXPECT_TRUE(asker->answers.empty());  // not in the frame that asked
  step();
  ASSERT_EQ(asker->answers.size(), 1u);
  const Answer& a = asker->answers[0];
  EXPECT_EQ(a.frame, asked_frame + 1);
  EXPECT_EQ(a.event.kind, "save_load");
  EXPECT_EQ(a.event.data["id"], ticket);
  EXPECT_EQ(a.event.data["status"], true);
  EXPECT_EQ(a.event.data["error"], 0);
  step(3);
  EXPECT_EQ(asker->answers.size(), 1u);  // answered once
  // The file holds all 1024 bytes with a zero tail, so just the 12 characters of the text are
  // compared.
  EXPECT_EQ(rt::file_text_read_all("default/controls.txt")->substr(0, 12), "{\"mouse\":{}}");
}

TEST_F(FilesTest, GroupLoadFillsTheBufferAndAMissingFileAnswersFalse) {
  start(make_room("rmFilesLoad"));
  auto* asker = rt::instance_create_layer<oSaveAsker>(0, 0, "Instances");
  std::string stored = "{\"players\":[1,2]}";
  // Pads the text with zeros to the size a saved 1024-byte buffer would have.
  stored.resize(1024, '\0');
  ASSERT_TRUE(rt::file_text_write_all("default/controls.txt", stored));

  rt::Buffer found(1), missing(1);
  rt::buffer_async_group_begin("default");
  rt::buffer_load_async(found, "controls.txt");
  const int t1 = rt::buffer_async_group_end(asker->handle());
  rt::buffer_async_group_begin("default");
  rt::buffer_load_async(missing, "nothing.txt");
  const int t2 = rt::buffer_async_group_end(asker->handle());
  EXPECT_NE(t1, t2);
  // Checked before any step: the data is in the buffer once the group has ended, and only the
  // events wait for a frame. The failed load leaves its buffer at 1 byte.
  EXPECT_EQ(found.size(), 1024u);
  EXPECT_EQ(found.read_text(), "{\"players\":[1,2]}");
  EXPECT_EQ(missing.size(), 1u);

  step();
  // Both groups are answered within one step, in the order in which they ended.
  ASSERT_EQ(asker->answers.size(), 2u);
  EXPECT_EQ(asker->answers[0].event.data["id"], t1);
  EXPECT_EQ(asker->answers[0].event.data["status"], true);
  EXPECT_EQ(asker->answers[1].event.data["id"], t2);
  EXPECT_EQ(asker->answers[1].event.data["status"], false);
  EXPECT_NE(asker->answers[1].event.data["error"], 0);
}

TEST_F(FilesTest, GroupCallsOutOfOrderAreLoggedAndAFailedSaveAnswersFalse) {
  start(make_room("rmFilesMisuse"));
  auto* asker = rt::instance_create_layer<oSaveAsker>(0, 0, "Instances");
  rt::Buffer b(4);
  EXPECT_FALSE(rt::buffer_save_async(b, "x.txt"));
  // Ending a group that was never begun gives -1 instead of a ticket.
  EXPECT_EQ(rt::buffer_async_group_end(asker->handle()), -1);
  EXPECT_TRUE(logged("no save group is open"));

  rt::buffer_async_group_begin("default");
  rt::buffer_save_async(b, "x.txt");
  // Armed after buffer_save_async and still effective, because the queued save is written when the
  // group ends. Moving this line below group_end would let the save succeed.
  rt::atomic_write_fail_next(rt::AtomicWriteStep::Sync);
  const int t = rt::buffer_async_group_end(asker->handle());
  EXPECT_FALSE(rt::file_exists("default/x.txt"));
  step();
  // There is one answer for two group_end calls: the rejected one sends no event, while the failed
  // save does report back with its ticket and a false status.
  ASSERT_EQ(asker->answers.size(), 1u);
  EXPECT_EQ(asker->answers[0].event.data["id"], t);
  EXPECT_EQ(asker->answers[0].event.data["status"], false);
}

}  // namespace
