// The menus from the title into play: the main menu's tiles and hidden sequence, the chapter
// select and the chapter-1 card's Continue (with and without a save), the locked notice, the act
// select's acts and scene menus, and the pause gate along the way.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "assets/names.h"
#include "collectibles/oCollectiblesMenu.h"
#include "core/oControllerAudioDebug.h"
#include "core/oRoomRestart.h"
#include "core/save_progress.h"
#include "frontend/act_select.h"
#include "frontend/chapter_select.h"
#include "frontend/notices.h"
#include "frontend/oMenu.h"
#include "settings/oSettingsMenu.h"
#include "frontend_fixture.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "world/transitions/oFadeIn.h"
#include "world/effects/rings.h"

namespace fetest {
namespace {

// The act and scene rooms come with later parts of the game; these stand in for them.
const std::vector<std::string> kPlayRooms = {
    "lvGardenDay1",        "qmrRida2",       "qmrBoxers1",          "qmrTask1",
    "ctsWellTrainingRoom", "lvFightStart1",  "lvFightStart2",       "lvFightStart3",
    "lvGardenDay2",        "lvGardenLake",   "lvGardenLakeStart",   "lvGardenLakeStart1",
    "lvGardenLakeCabin2",  "lvRidaBasement", "lvRidaBasementSneak", "lvLabyrinth",
    "qmrLabyrinth",        "lvPortal"};

class Menus : public FrontendTest {
 protected:
  oSettings* to_menu() {
    oSettings* s = boot(true, kPlayRooms);
    step(11);  // past the settings load
    go("MENU");
    step(5);  // the menu accepts from its fifth frame
    return s;
  }
  // A tap and the frames after it (a key tapped twice needs a frame up between the taps).
  void press_once(rt::Key k, int then = 2) {
    tap(k);
    step(then);
  }
};

TEST_F(Menus, ContinueFromASaveReachesTheCheckpointRoomThroughLoadch1) {
  oSettings* s = to_menu();
  s->deathRoom = std::string("lvGardenDay1");
  ASSERT_TRUE(SaveGame());
  s->deathRoom = rt::room_get_index("PCINTRO");  // only the file knows the checkpoint now
  EXPECT_FALSE(gate());

  press_once(kInteract);  // PLAY
  ASSERT_GT(until_room("CHAPTERSELECT", 60), 0);
  EXPECT_FALSE(gate());
  step(2);
  press_once(kInteract);  // chapter 1
  ASSERT_TRUE(rt::instance_exists<oMenuCH1>());
  press_once(kInteract);  // Continue
  ASSERT_FALSE(rt::instance_first<oMenuCH1>()->accept);
  EXPECT_EQ(std::get<std::string>(s->deathRoom), "lvGardenDay1");
  // Speed lines at the very front, drifting 0.2 and shrinking 1 a frame, until the card's
  // timer removes them.
  const oSpeedLines* lines = rt::instance_first<oSpeedLines>();
  ASSERT_NE(lines, nullptr);
  EXPECT_DOUBLE_EQ(lines->yy, 0.2);
  EXPECT_DOUBLE_EQ(lines->spd, 1);
  EXPECT_DOUBLE_EQ(lines->depth, frontend::kFrontDepth);
  EXPECT_GT(rt::instance_number<oSpeedLine>(), 0);
  // The effect runs its 150 frames in the menu room with the gate still closed.
  step(148);
  EXPECT_FALSE(gate());
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  step(1);
  EXPECT_TRUE(rt::instance_exists<oFadeIn>());
  EXPECT_TRUE(gate());  // leaving into play
  EXPECT_GT(until_room("LOADCH1", 40), 0);
  const int n = until_room("lvGardenDay1", 100);
  EXPECT_GT(n, 20);
  EXPECT_TRUE(logged("Loading room: lvGardenDay1"));
}

// A save.txt that resumes in the loading room itself once left Continue on a black screen for
// good. It is damage: Continue plays the backup, the damaged file is kept aside, and the notice
// that says so is still up in the room the player reaches.
TEST_F(Menus, ContinueFromADamagedSavePlaysTheBackupAndSaysSo) {
  oSettings* s = to_menu();
  nlohmann::json progress = nlohmann::json::parse(ProgressToJson(*s).dump());
  progress["deathRoom"] = "LOADCH1";
  ASSERT_TRUE(rt::file_text_write_all(kProgressFile, progress.dump()));
  progress["deathRoom"] = "lvGardenDay1";
  ASSERT_TRUE(rt::file_text_write_all(kProgressBackupFile, progress.dump()));

  press_once(kInteract);  // PLAY
  ASSERT_GT(until_room("CHAPTERSELECT", 60), 0);
  step(2);
  press_once(kInteract);  // chapter 1
  press_once(kInteract);  // Continue
  EXPECT_TRUE(rt::file_exists("save.txt.damaged"));
  EXPECT_FALSE(rt::file_exists(kProgressFile));
  EXPECT_TRUE(rt::instance_exists<oWarningFileDamaged>());
  EXPECT_GT(until_room("LOADCH1", 200), 0);
  EXPECT_GT(until_room("lvGardenDay1", 100), 0);
  EXPECT_TRUE(logged("Loading room: lvGardenDay1"));
  const oWarningFileDamaged* n = rt::instance_first<oWarningFileDamaged>();
  ASSERT_NE(n, nullptr) << "the notice did not last into the room";
  EXPECT_EQ(n->keys, std::vector<std::string>{"noticeProgressDamaged"});
  EXPECT_GT(n->a, 0);
}

TEST_F(Menus, ContinueWithoutASaveShowsTheNoticeThenTheNewGame) {
  oSettings* s = boot(true, kPlayRooms);
  step(11);
  go("CHAPTERSELECT");
  step(2);
  press_once(kInteract);
  press_once(kInteract);
  ASSERT_FALSE(rt::file_exists("save.txt"));
  EXPECT_GT(until_room("LOADCH1", 200), 149);
  step(20);
  const oLoadGame* lg = rt::instance_first<oLoadGame>();
  ASSERT_NE(lg, nullptr);
  EXPECT_TRUE(lg->nosave);
  EXPECT_GT(until_room("PCINTRO", 520), 470);
  (void)s;
}

TEST_F(Menus, ActsOfAnUnfinishedChapterShowTheNoticeWithThePauseGateClosed) {
  boot(true, kPlayRooms);
  step(11);
  go("CHAPTERSELECT");
  step(2);
  press_once(kInteract);
  press_once(rt::Key::Right, 11);  // Acts
  ASSERT_EQ(rt::instance_first<oMenuCH1>()->menu_index, 1);
  press_once(kInteract);
  ASSERT_TRUE(rt::instance_exists<oActSelectStop>());
  EXPECT_FALSE(gate());
  step(20);
  // "pause" closes the notice and opens no pause menu.
  press_once(kPause);
  EXPECT_FALSE(rt::instance_exists<oActSelectStop>());
  EXPECT_EQ(Controller()->paused, 0);
  step(10);
  EXPECT_TRUE(rt::instance_first<oMenuCH1>()->accept);
  // The card's back leaves for the main menu with the fade.
  press_once(kAction);
  EXPECT_FALSE(rt::instance_exists<oMenuCH1>());
  EXPECT_GT(until_room("MENU", 60), 0);
}

TEST_F(Menus, CardShowsTheActAndThePlaytimeOfTheController) {
  oSettings* s = boot(true, kPlayRooms);
  step(11);
  go("CHAPTERSELECT");
  s->currentAct = 0;
  s->playtimeHours = 0;
  s->playtimeMinutes = 5;
  s->playtimeSeconds = 3;
  step(2);
  press_once(kInteract, 2);
  const oMenuCH1* card = rt::instance_first<oMenuCH1>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->act, "Act 1 - The Computer");
  EXPECT_EQ(card->bg, 0);
  EXPECT_EQ(card->playtime, "0:05:03");
  const int bgs[9] = {0, 0, 1, 1, 2, 2, 3, 3, 4};
  for (int act = 0; act <= 8; ++act) {
    const ActCard c = ActCardFor(act);
    EXPECT_EQ(c.nameKey, "textCH1Act" + std::to_string(act == 0 ? 1 : act)) << act;
    EXPECT_EQ(c.bg, bgs[act]) << act;
  }
}

struct TileCase {
  const char* name;
  std::vector<rt::Key> moves;
  const char* tile;
  int index;
};
// A failing row reads as its name in the test output.
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class MainMenuTiles : public Menus, public ::testing::WithParamInterface<TileCase> {};

TEST_P(MainMenuTiles, DirectionsMoveTheSelectionByTheTable) {
  const TileCase& c = GetParam();
  to_menu();
  for (rt::Key k : c.moves) press_once(k, 2);
  const oMenu* m = rt::instance_first<oMenu>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->menu, c.tile);
  EXPECT_EQ(m->menu_index, c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MainMenuTiles,
    ::testing::Values(
        TileCase{"PlayRight", {rt::Key::Right}, "COLLECTIONS", 1},
        TileCase{"CollectionsDown", {rt::Key::Right, rt::Key::Down}, "SETTINGS", 2},
        TileCase{"CollectionsUp", {rt::Key::Right, rt::Key::Up}, "EXIT", 3},
        TileCase{"SettingsDown", {rt::Key::Right, rt::Key::Down, rt::Key::Down}, "VARDEL", 4},
        TileCase{"VardelRight",
                 {rt::Key::Right, rt::Key::Down, rt::Key::Down, rt::Key::Right},
                 "EXIT",
                 3},
        TileCase{"ExitLeft", {rt::Key::Right, rt::Key::Up, rt::Key::Left}, "VARDEL", 4},
        TileCase{"BackToPlay", {rt::Key::Right, rt::Key::Down, rt::Key::Left}, "PLAY", 0},
        TileCase{"PlayIgnoresUp", {rt::Key::Up, rt::Key::Left}, "PLAY", 0}),
    [](const ::testing::TestParamInfo<TileCase>& i) { return std::string(i.param.name); });

TEST_F(Menus, SettingsAndCollectionsOpenOverTheMenuAndHandItBack) {
  to_menu();
  // Settings: the hub opens over the hidden menu, and back gives it the menu again.
  press_once(rt::Key::Right, 2);
  press_once(rt::Key::Down, 2);
  press_once(kInteract);
  oMenu* m = rt::instance_first<oMenu>();
  ASSERT_TRUE(rt::instance_exists<oSettingsMenu>());
  EXPECT_FALSE(m->accept);
  EXPECT_FALSE(m->visible);
  EXPECT_FALSE(logged("oSettingsMenu is not in this build yet"));
  press_once(kAction, 3);
  EXPECT_FALSE(rt::instance_exists<oSettingsMenu>());
  EXPECT_TRUE(m->visible);
  EXPECT_TRUE(m->accept);
  // Collections, after their wipe: the hub opens over the hidden menu and gives it back.
  press_once(rt::Key::Up, 2);
  press_once(kInteract, 31);
  ASSERT_TRUE(rt::instance_exists<oCollectiblesMenu>());
  EXPECT_FALSE(m->visible);
  step(30);                    // the hub settles before it listens
  press_once(rt::Key::X, 31);  // action leaves the hub after its wipe
  EXPECT_FALSE(rt::instance_exists<oCollectiblesMenu>());
  EXPECT_TRUE(m->visible);
  step(10);
  EXPECT_TRUE(m->accept);
  EXPECT_TRUE(rt::audio_is_playing(aMenu));
  EXPECT_EQ(here(), "MENU");
}

TEST_F(Menus, HiddenSequenceNeedsEightMatchesAndOneMoreThenRestartsThroughExit) {
  oSettings* s = to_menu();
  const std::vector<rt::Key> wrong_then_right = {rt::Key::Up, rt::Key::Down};
  for (rt::Key k : wrong_then_right) press_once(k);
  EXPECT_EQ(rt::instance_first<oMenu>()->cheatCodeState, 0);  // down broke it; not a new start
  // The menu's own moves alone never make it: its eighth press is one with no meaning here.
  const rt::Key moves[9] = {rt::Key::Up,   rt::Key::Up,    rt::Key::Down, rt::Key::Down,
                            rt::Key::Left, rt::Key::Right, rt::Key::Left, rt::Key::Right,
                            rt::Key::Down};
  for (rt::Key k : moves) press_once(k);
  EXPECT_FALSE(s->beatChapter1);
  EXPECT_EQ(here(), "MENU");
  EXPECT_EQ(rt::instance_first<oMenu>()->cheatCodeState, 0);
  const rt::Key seq[8] = {rt::Key::Up,   rt::Key::Up,    rt::Key::Down, rt::Key::Down,
                          rt::Key::Left, rt::Key::Right, rt::Key::Left, kAction};
  for (rt::Key k : seq) press_once(k);
  EXPECT_EQ(rt::instance_first<oMenu>()->cheatCodeState, 8);
  EXPECT_FALSE(s->beatChapter1);
  press_once(kAction);
  EXPECT_TRUE(s->beatChapter1);
  EXPECT_TRUE(s->startGame);
  EXPECT_EQ(here(), "EXIT");
  EXPECT_TRUE(logged("Pressed: action | New State: 8"));
  EXPECT_GT(until_room("MENU", 61), 58);
}

struct ActCase {
  const char* name;
  int rightPresses;  // from act 1
  int downPresses;   // in the scene menu (-1: the act starts at once)
  const char* room;
};
// A failing row reads as its name in the test output.
void PrintTo(const ActCase& c, std::ostream* os) { *os << c.name; }

class ActRoutes : public Menus, public ::testing::WithParamInterface<ActCase> {};

TEST_P(ActRoutes, EachActStartsItsRoom) {
  const ActCase& c = GetParam();
  oSettings* s = boot(true, kPlayRooms);
  s->beatChapter1 = true;
  s->afterFight = true;
  step(11);
  go("SELECTCH1");
  EXPECT_FALSE(gate());
  step(10);
  for (int k = 0; k < c.rightPresses; ++k) press_once(rt::Key::Right, 11);
  oActSelect* a = rt::instance_first<oActSelect>();
  ASSERT_EQ(a->state, c.rightPresses % 8);
  press_once(kInteract);
  if (c.downPresses >= 0) {
    step(1);
    ASSERT_TRUE(rt::instance_exists<oActSceneMenu>());
    for (int k = 0; k < c.downPresses; ++k) press_once(rt::Key::Down, 11);
    press_once(kInteract);
    EXPECT_TRUE(gate());
  }
  // The start is marked once, however long the fade takes: the hit and a 10-frame shake.
  EXPECT_TRUE(a->fade);
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  EXPECT_FALSE(rt::audio_is_playing(aMenu));
  step(10);
  EXPECT_FALSE(rt::layer_get_visible("Shake"));
  EXPECT_GT(until_room(c.room, 60), 0);
  const bool fight = std::string(c.name).rfind("Act4", 0) == 0;
  EXPECT_EQ(s->afterFight, !fight) << "afterFight";
  EXPECT_EQ(rt::instance_exists<oRoomRestart>(), std::string(c.room) == "lvGarden");
}

INSTANTIATE_TEST_SUITE_P(
    Acts, ActRoutes,
    ::testing::Values(ActCase{"Act1", 0, -1, "PCWALK"}, ActCase{"Act3", 2, -1, "qmrRida2"},
                      ActCase{"Act5", 4, -1, "qmrBoxers1"}, ActCase{"Act2Garden", 1, 0, "lvGarden"},
                      ActCase{"Act2Task", 1, 1, "qmrTask1"},
                      ActCase{"Act4Training", 3, 0, "ctsWellTrainingRoom"},
                      ActCase{"Act4Fight3", 3, 3, "lvFightStart3"},
                      ActCase{"Act6Lake1", 5, 3, "lvGardenLakeStart1"},
                      ActCase{"Act7Sneak", 6, 2, "lvRidaBasementSneak"},
                      ActCase{"Act8Portal", 7, 2, "lvPortal"}),
    [](const ::testing::TestParamInfo<ActCase>& i) { return std::string(i.param.name); });

TEST_F(Menus, ActSelectWrapsAndItsSceneMenuBacksOutWithTheGateClosed) {
  oSettings* s = boot(true, kPlayRooms);
  s->beatChapter1 = true;
  step(11);
  go("SELECTCH1");
  step(10);
  press_once(rt::Key::Left, 11);
  oActSelect* a = rt::instance_first<oActSelect>();
  EXPECT_EQ(a->state, 7);
  EXPECT_TRUE(rt::layer_get_visible("ACT_8_BG"));  // a backdrop, not the bare screen
  EXPECT_TRUE(rt::layer_get_visible("ACT_8_BG1"));
  EXPECT_FALSE(rt::layer_get_visible("ACT_1_BG"));
  press_once(rt::Key::Right, 11);
  EXPECT_EQ(a->state, 0);
  press_once(rt::Key::Right, 11);  // act 2
  press_once(kInteract, 2);
  ASSERT_TRUE(rt::instance_exists<oActSceneMenu>());
  press_once(rt::Key::Down, 11);
  press_once(rt::Key::Down, 11);  // the back entry (third row)
  press_once(kInteract);
  EXPECT_FALSE(rt::instance_exists<oActSceneMenu>());
  EXPECT_FALSE(gate());  // backing out is not leaving into play
  step(10);
  EXPECT_TRUE(a->accept);
  EXPECT_EQ(a->Row(), 1);
  press_once(kAction);
  EXPECT_EQ(here(), "CHAPTERSELECT");
}

}  // namespace
}  // namespace fetest

namespace fetest {
namespace {

TEST_F(Menus, ChapterTwoOpensItsStorePageAndTheOverlayHandsBack) {
  boot(true);
  step(11);
  go("CHAPTERSELECT");
  step(2);
  press_once(rt::Key::Right);
  oChapterSelect* c = rt::instance_first<oChapterSelect>();
  ASSERT_EQ(c->state, "CH2");
  press_once(kInteract);  // within the 30 frames after the change: nothing
  EXPECT_FALSE(rt::instance_exists<oLoadURL>());
  step(30);
  press_once(kInteract);
  ASSERT_TRUE(rt::instance_exists<oLoadURL>());
  EXPECT_TRUE(logged(std::string("store page asked for: ") + kChapter2StoreId));
  EXPECT_FALSE(c->drawText);
  press_once(kInteract);  // the overlay waits 60 frames before it takes a key
  EXPECT_TRUE(rt::instance_exists<oLoadURL>());
  step(60);
  press_once(rt::Key::Q);
  EXPECT_FALSE(rt::instance_exists<oLoadURL>());
  EXPECT_TRUE(c->drawText);
  step(10);
  EXPECT_TRUE(c->accept);
  EXPECT_EQ(c->state, "CH2");
}

}  // namespace
}  // namespace fetest

namespace fetest {
namespace {

TEST_F(Menus, TheDeveloperSwitchLeadsToTheActMenuWhichStartsActs) {
  oSettings* s = boot(true, kPlayRooms);
  s->beta = true;
  step(11);
  go("CHAPTERSELECT");
  step(2);
  press_once(kInteract);
  press_once(rt::Key::Right, 11);
  press_once(kInteract);
  ASSERT_EQ(here(), "TESTMENU");
  step(10);
  const oTestingMenuCH1* dev = rt::instance_first<oTestingMenuCH1>();
  ASSERT_NE(dev, nullptr);
  ASSERT_TRUE(dev->accept);
  EXPECT_EQ(dev->option.size(), 9u);
  for (int k = 0; k < 3; ++k) press_once(rt::Key::Down, 11);  // ACT 3
  press_once(kInteract);
  EXPECT_TRUE(gate());
  EXPECT_GT(until_room("qmrRida2", 60), 0);
}

// The speaker manager's debug twin stands in the test menu: on its first step it lists the audio
// listeners the platform offers (here only the room's own), and, no pad loudspeaker among them,
// makes no emitter and plays no test sound; it lists them once.
TEST_F(Menus, TheTestMenuListsTheAudioListenersOnce) {
  oSettings* s = boot(true, kPlayRooms);
  s->beta = true;
  step(11);
  go("CHAPTERSELECT");
  step(2);
  press_once(kInteract);
  press_once(rt::Key::Right, 11);
  rt::log_clear();
  press_once(kInteract);
  ASSERT_EQ(here(), "TESTMENU");
  step(30);
  const oControllerAudioDebug* debug = rt::instance_first<oControllerAudioDebug>();
  ASSERT_NE(debug, nullptr) << "the test menu places it";
  EXPECT_TRUE(debug->setup);
  EXPECT_FALSE(rt::audio_emitter_exists(debug->emitter));
  const auto count = [](const std::string& text) {
    int n = 0;
    for (const std::string& l : rt::log_lines()) n += l == text;
    return n;
  };
  EXPECT_EQ(count("Listeners detected: 1"), 1);
  EXPECT_EQ(count(R"(Listener 0: {"index":0,"mask":1,"name":"default"})"), 1);
  EXPECT_EQ(count("Controller setup complete!"), 1);
  EXPECT_FALSE(logged("Emitter 0 mask set"));
  EXPECT_FALSE(logged("Played test sound on controller"));
}

}  // namespace
}  // namespace fetest
