// A save file that is there but cannot be read (no permission, a failing disk) is not a damaged
// one: it may hold the newest progress. The game plays on without it, keeps it aside, and no
// later save writes over it. Reads fail through the save area's test seam, since the tests run as
// root and a file's mode does not stop root.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/save_progress.h"
#include "core/save_settings.h"
#include "core/save_system.h"
#include "core_fixture.h"
#include "runtime/codec.h"
#include "runtime/runtime.h"
#include "runtime/src/files/atomic_write.h"
#include "runtime/verbs.h"
#include "support/param_name.h"

namespace coretest {
namespace {

enum class Which { Progress, Settings, Controls };

struct UnreadableCase {
  const char* what;
  Which which;
  const char* file;      // in the save area
  const char* instead;   // the end of the one log line
};
std::string RowName(const UnreadableCase& c) {
  return c.what;
}
void PrintTo(const UnreadableCase& c, std::ostream* os) {
  *os << RowName(c);
}

class UnreadableSave : public CoreTest, public ::testing::WithParamInterface<UnreadableCase> {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    s = start_game("rmStart", {"PCINTRO", "lvGarden", "lvBoxersWell2"});
    step(12);  // past the start-up load
  }
  void TearDown() override {
    rt::file_read_fail_clear();
    CoreTest::TearDown();
  }
  std::string newest() const {
    switch (GetParam().which) {
      case Which::Progress: {
        nlohmann::json o = ProgressToJson(*s);
        o["deathRoom"] = "lvBoxersWell2";
        o["handFish"] = 7;
        return o.dump();
      }
      case Which::Settings:
        return rt::base64_encode(nlohmann::json{{"coins", 77}}.dump());
      case Which::Controls:
        break;
    }
    return rt::bindings_export() + std::string(kControlsBufferBytes, '\0');
  }
  void load() {
    switch (GetParam().which) {
      case Which::Progress:
        LoadGame();
        break;
      case Which::Settings:
        LoadSettings();
        break;
      case Which::Controls:
        LoadControls();
        step(1);  // the group's answer
        break;
    }
  }
  void save() {
    switch (GetParam().which) {
      case Which::Progress:
        SaveGame();
        break;
      case Which::Settings:
        SaveSettings();
        break;
      case Which::Controls:
        SaveControls();
        step(1);
        break;
    }
  }
  oSettings* s = nullptr;
};

TEST_P(UnreadableSave, PlaysOnWithoutItKeepsItAsideAndNeverSavesOverIt) {
  const UnreadableCase& c = GetParam();
  const std::string file = newest();
  write_save_file(c.file, file);
  nlohmann::json backup = ProgressToJson(*s);
  backup["deathRoom"] = "lvGarden";
  backup["handFish"] = 3;
  write_save_file(kProgressBackupFile, backup.dump());
  rt::file_read_fail_for(rt::save_area() / c.file);
  rt::log_clear();

  load();
  const std::string aside = std::string(c.file) + ".unreadable";
  EXPECT_TRUE(logged(std::string(c.file) + " could not be read (" + std::strerror(EIO) +
                     "); kept as " + aside + "; " + c.instead));
  EXPECT_FALSE(logged("corrupted"));
  EXPECT_EQ(rt::file_text_read_all(aside).value_or(""), file);
  if (c.which == Which::Progress) {
    EXPECT_EQ(s->CheckpointName(), "lvGarden");
    EXPECT_EQ(s->handFish, 3);
  }

  // The next save writes a fresh file; the one kept aside still holds what it held.
  rt::file_read_fail_clear();
  save();
  EXPECT_TRUE(rt::file_exists(c.file));
  EXPECT_EQ(rt::file_text_read_all(aside).value_or(""), file);
  if (c.which == Which::Progress) {
    // Nothing read was good, so the backup is not replaced by the fresh save's predecessor.
    EXPECT_EQ(nlohmann::json::parse(*rt::file_text_read_all(kProgressBackupFile))["handFish"], 3);
  }

  // A second unreadable file does not replace the first one kept.
  rt::file_read_fail_for(rt::save_area() / c.file);
  rt::log_clear();
  load();
  EXPECT_TRUE(logged("kept as " + aside + ".2"));
  EXPECT_EQ(rt::file_text_read_all(aside).value_or(""), file);
}

// When the file can't even be moved aside (here every aside name is taken already), it stays
// where it is, and no save this run writes over it.
TEST_P(UnreadableSave, AFileThatCannotBeMovedAsideIsNeverSavedOver) {
  const UnreadableCase& c = GetParam();
  const std::string file = newest();
  write_save_file(c.file, file);
  for (int n = 1; n <= 20; ++n) {
    std::string aside = std::string(c.file) + ".unreadable";
    if (n > 1) aside += "." + std::to_string(n);
    write_save_file(aside, "older");
  }
  nlohmann::json backup = ProgressToJson(*s);
  backup["deathRoom"] = "lvGarden";
  write_save_file(kProgressBackupFile, backup.dump());
  rt::file_read_fail_for(rt::save_area() / c.file);
  rt::log_clear();

  load();
  EXPECT_TRUE(logged("20 unreadable copies are kept already"));
  EXPECT_TRUE(logged(std::string(c.file) + " could not be read (" + std::strerror(EIO) +
                     "); left as it is and not saved over this run; " + c.instead));

  rt::file_read_fail_clear();
  rt::log_clear();
  save();
  EXPECT_EQ(rt::file_text_read_all(c.file).value_or(""), file);
  EXPECT_TRUE(logged("the unreadable file is kept"));
  EXPECT_EQ(rt::file_text_read_all(std::string(c.file) + ".unreadable.20").value_or(""), "older");
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSave,
    ::testing::Values(
        UnreadableCase{"save", Which::Progress, kProgressFile, "playing from save_bu.txt"},
        UnreadableCase{"settings", Which::Settings, kSettingsFile,
                       "playing with the default settings"},
        UnreadableCase{"controls", Which::Controls, "default/controls.txt",
                       "using the default controls"}),
    test::NameRows());

}  // namespace
}  // namespace coretest
