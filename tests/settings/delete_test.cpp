// Deleting saved data: each row removes exactly what it lists, in the save area only; links
// planted in the save area (and what they point at) survive every row; the store's achievements
// are cleared in their order; the data-deleted screen's deaf wait, its restart, and a touch-only
// player's way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/platform/achievements.h"
#include "core/platform/services.h"
#include "runtime/input.h"
#include "settings/oDeleteSave.h"
#include "settings/oDeleteSaveMenu.h"
#include "settings_fixture.h"
#include "support/param_name.h"

namespace settingstest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettings =
    R"({"startGame":true,"f05":3,"c02":1,"coins":50,"a03":1,"a03_claim":1,"beatChapter1":true})";

// Every file the rows may touch, in the save area's root, the save group's folder and the store's
// folders, plus the controls.
const std::vector<std::string> kPlanted = {"save.txt",         "save_bu.txt",
                                           "menu.txt",         "default/save.txt",
                                           "default/save_bu.txt", "default/settings.txt",
                                           "default/menu.txt", "default/controls.txt",
                                           "-1/cloud.txt",     "0/cloud.txt"};

void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

std::string read(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct RowCase {
  const char* name;
  int row;
  std::vector<std::string> gone;  // of kPlanted and settings.txt; every other file stays
};
std::string RowName(const RowCase& c) { return c.name; }
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class DeleteRows : public SettingsTest, public ::testing::WithParamInterface<RowCase> {
 protected:
  void choose_row(int row) {
    open_hub_from_menu();
    down(3);
    tap_then(kInteract, 1);
    ASSERT_TRUE(rt::instance_exists<oDeleteSaveMenu>());
    step(20);  // deaf for twenty frames
    down(row);
    tap_then(kInteract, 1);
  }
};

TEST_P(DeleteRows, EachRowRemovesExactlyWhatItListsAndNothingElse) {
  const RowCase& c = GetParam();
  oSettings* s = to_menu(kSettings);
  for (const std::string& f : kPlanted) write(save_dir() / f, f);
  test::TempDir outside;
  write(outside.path() / "keep.txt", "mine");
  platform::Reset();

  choose_row(c.row);
  oDeleteSave* screen = rt::instance_first<oDeleteSave>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->complete);
  EXPECT_FALSE(rt::instance_exists<oDeleteSaveMenu>());

  std::vector<std::string> all = kPlanted;
  all.push_back("settings.txt");
  for (const std::string& f : all) {
    const bool gone = std::find(c.gone.begin(), c.gone.end(), f) != c.gone.end();
    EXPECT_EQ(fs::exists(save_dir() / f), !gone) << f;
  }
  EXPECT_EQ(read(outside.path() / "keep.txt"), "mine");

  if (c.row == 1) {
    const nlohmann::json file = settings_file();
    EXPECT_EQ(file.value("f05", -1), 0);
    EXPECT_EQ(file.value("c02", -1), 0);
    EXPECT_EQ(file.value("coins", -1), 50);
    EXPECT_EQ(file.value("a03", -1), 1);
    EXPECT_EQ(file.value("a03_claim", -1), 1);
    EXPECT_TRUE(s->beatChapter1);
  }
  if (c.row == 2) {
    const std::vector<std::string> order = {
        "CH1GARDEN_NO",  "CH1PC",        "CH1FIGHT1",       "CH1FIGHT2",  "CH1FIGHT3",
        "CH1ZIZ_LIE",    "CH1ZIZ_TRUTH", "CH1GARDEN_TIRED", "CH1HOOPS",   "CH1FIGHTTRAIN",
        "CH1FIGHT4",     "CH1FISH",      "CH1LABYRINTH",    "CH1SHOVEL",  "CH1BEAT",
        "CH1BOXERSNAME", "CH1BOXERS_NO", "CH1SECRETSCENE",  "CH1CLUES",   "CH1PORTAL"};
    EXPECT_EQ(platform::DesktopAchievementClears(), order);
    for (const std::string& name : order) EXPECT_NE(AchievementFind(name), nullptr) << name;
    EXPECT_TRUE(logged("File deleted - SETTINGS"));
    EXPECT_TRUE(logged("File deleted - MENU"));
  } else {
    EXPECT_TRUE(platform::DesktopAchievementClears().empty());
  }
  if (c.row != 1) {
    EXPECT_TRUE(logged("File deleted - SAVE"));
    EXPECT_TRUE(logged("File deleted - SAVE BACKUP"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DeleteRows,
    ::testing::Values(
        RowCase{"ChapterProgress", 0,
                {"save.txt", "save_bu.txt", "default/save.txt", "default/save_bu.txt",
                 "-1/cloud.txt", "0/cloud.txt"}},
        RowCase{"Collectibles", 1, {}},
        RowCase{"Everything", 2,
                {"save.txt", "save_bu.txt", "menu.txt", "settings.txt", "default/save.txt",
                 "default/save_bu.txt", "default/settings.txt", "default/menu.txt"}}),
    test::NameRows());

TEST_F(SettingsTest, TheDeleteMenuIsDeafForTwentyFramesAndReturnGivesTheHubBackTenFramesLater) {
  to_menu();
  for (const char* f : {"save.txt", "settings.txt"}) ASSERT_TRUE(rt::file_text_write_all(f, "x"));
  oSettingsMenu* hub = open_hub_from_menu();
  ASSERT_NE(hub, nullptr);
  down(3);
  tap_then(kInteract, 2);
  oDeleteSaveMenu* menu = rt::instance_first<oDeleteSaveMenu>();
  ASSERT_NE(menu, nullptr);
  tap_then(kInteract, 2);  // the first row, were it read
  EXPECT_FALSE(rt::instance_exists<oDeleteSave>());
  EXPECT_EQ(menu->menu_index, 0);
  step(16);
  EXPECT_FALSE(menu->accept);
  step(1);
  ASSERT_TRUE(menu->accept);  // twenty frames after it opened
  tap_then(rt::Key::Up, 11);  // from the first row up to return
  EXPECT_EQ(menu->menu_index, 3);
  const int saves = log_count("Saved \"settings.txt\"");
  tap_then(kInteract, 1);
  EXPECT_FALSE(rt::instance_exists<oDeleteSaveMenu>());
  EXPECT_FALSE(rt::instance_exists<oDeleteSave>());
  EXPECT_EQ(log_count("Saved \"settings.txt\""), saves);  // return saves nothing
  EXPECT_TRUE(rt::layer_get_visible("BLUE"));
  EXPECT_FALSE(rt::layer_get_visible("RED"));
  EXPECT_TRUE(rt::file_exists("save.txt"));
  step(9);
  EXPECT_FALSE(hub->accept);
  step(1);
  EXPECT_TRUE(hub->accept);
}

struct LinkCase {
  const char* name;
  const char* link;     // in the save area
  bool to_folder;       // the link points at the outside folder, else at its file
  int row;
};
std::string RowName(const LinkCase& c) { return c.name; }
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class PlantedLinks : public SettingsTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PlantedLinks, ALinkInTheSaveAreaAndWhatItPointsAtSurvive) {
  const LinkCase& c = GetParam();
  to_menu();
  test::TempDir outside;
  write(outside.path() / "save.txt", "outside");
  write(outside.path() / "settings.txt", "outside");
  const fs::path link = save_dir() / c.link;
  fs::create_directories(link.parent_path());
  if (c.to_folder)
    fs::create_directory_symlink(outside.path(), link);
  else
    fs::create_symlink(outside.path() / "save.txt", link);

  open_hub_from_menu();
  down(3);
  tap_then(kInteract, 1);
  step(20);
  down(c.row);
  tap_then(kInteract, 1);
  oDeleteSave* screen = rt::instance_first<oDeleteSave>();
  ASSERT_NE(screen, nullptr);

  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link was removed";
  EXPECT_EQ(read(outside.path() / "save.txt"), "outside");
  EXPECT_EQ(read(outside.path() / "settings.txt"), "outside");
  // A link that stood where a file or folder to delete was is reported, not passed as deleted.
  const std::string top = fs::path(c.link).begin()->string();
  const bool in_the_way = top == "save.txt" || top == "0" || top == "-1" || top == "default";
  EXPECT_EQ(screen->complete, !in_the_way);
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedLinks,
    ::testing::Values(LinkCase{"SaveFileIsALink", "save.txt", false, 0},
                      LinkCase{"StoreFolderIsALink", "0", true, 0},
                      LinkCase{"LinkInsideTheStoreFolder", "-1/inner", true, 0},
                      LinkCase{"GroupFolderIsALinkChapter", "default", true, 0},
                      LinkCase{"GroupFolderIsALinkEverything", "default", true, 2},
                      LinkCase{"LinkBesideTheFilesEverything", "other", true, 2}),
    test::NameRows());

struct LeaveCase {
  const char* name;
  int how;  // 0 a key, 1 a tap, 2 a finger on the on-screen interact button, 3 key with mouse held
  bool restarts;
};
std::string RowName(const LeaveCase& c) { return c.name; }
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class DataDeleted : public SettingsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(DataDeleted, DeafForSixtyFramesThenRestartsTheWholeGame) {
  const LeaveCase& c = GetParam();
  to_menu();
  const rt::Handle old_controller = Controller()->handle();
  open_hub_from_menu();
  down(3);
  tap_then(kInteract, 1);
  step(20);
  down(2);
  tap_then(kInteract, 1);  // everything
  oDeleteSave* screen = rt::instance_first<oDeleteSave>();
  ASSERT_NE(screen, nullptr);
  tap_then(rt::Key::Z, 30);
  EXPECT_TRUE(rt::instance_exists<oDeleteSave>());
  EXPECT_FALSE(screen->accept);
  step(30);
  ASSERT_TRUE(screen->accept);

  switch (c.how) {
    case 0:
      tap(rt::Key::Q);
      break;
    case 1:
      touch(0, true, 160, 90);
      break;
    case 2:
      // The touch controls' interact button: a finger that the input layer also takes as the
      // left mouse button.
      touch(0, true, 300, 150);
      break;
    case 3:
      mouse_button(1, true, 160, 90);
      step(1);
      tap(rt::Key::Q);
      break;
  }
  step(1);
  EXPECT_EQ(!rt::instance_exists<oDeleteSave>(), c.restarts);
  if (!c.restarts) return;
  EXPECT_EQ(here(), "rmStart");
  ASSERT_NE(Controller(), nullptr);
  EXPECT_FALSE(rt::instance_exists(old_controller));
  // With every file gone the boot takes the first-run road.
  if (c.how == 0) {
    EXPECT_GT(until_room("LANGUAGESETUP", 2000), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, DataDeleted,
                         ::testing::Values(LeaveCase{"AnyKey", 0, true},
                                           LeaveCase{"TapOnTheScreen", 1, true},
                                           LeaveCase{"FingerOnTheInteractButton", 2, true},
                                           LeaveCase{"MouseButtonHeldBlocks", 3, false}),
                         test::NameRows());

}  // namespace
}  // namespace settingstest
