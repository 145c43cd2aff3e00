// The quests of garden day 1: each marker's card and room, the card's choices, the quit road from
// a quest room, and the hand-out of a won quest back in the garden.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "dialogue/oItemCollected.h"
#include "frontend/oPause.h"
#include "garden_fixture.h"
#include "minigames/LeaveQuest.h"
#include "minigames/oEndQuest.h"
#include "minigames/oQuest.h"
#include "world/camera/oCamera.h"

namespace gardentest {
namespace {

// Every test starts in the garden room with hand pointing at its Hand. The pointer is read once in
// SetUp, so tests that change rooms fetch the Hand again with instance_first instead of using the
// field. Tests reach the markers and cards through the helpers, which work on the room that is
// current when they are called.
class Quests : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    enter("lvGardenDay1");
    step(25);  // past the controller's loading of the settings file
    hand = rt::instance_first<oMousePlayer>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use hand
    // without checking it.
    ASSERT_NE(hand, nullptr);
  }

  // Goes through every oQuest in play and keeps the one with this number, the last if several
  // match. The result is null when none does, and open_card uses it unchecked, so pass only
  // numbers that are on the board.
  oQuest* marker(int quest) {
    oQuest* found = nullptr;
    rt::with<oQuest>([&](oQuest& m) {
      if (m.quest == quest) found = &m;
    });
    return found;
  }

  /// Puts the marker under the Hand and presses "interact": the card opens.
  oQuestBorder* open_card(int quest) {
    // The marker is brought to the Hand, not the other way round, so the Hand stays where the room
    // put it. The result is null if no card opened, which callers must check.
    oQuest* m = marker(quest);
    m->x = hand->x;
    m->y = hand->y;
    step(2);
    press_now(rt::Key::Z);
    return rt::instance_first<oQuestBorder>();
  }

  // Waits until the card takes choices, for at most 60 frames, then one frame more. A card that
  // never reaches SELECT does not fail here but in the caller's next checks.
  void settle_card(oQuestBorder* card) {
    for (int n = 0; n < 60 && card->state != "SELECT"; ++n) step(1);
    step(1);
  }

  oMousePlayer* hand = nullptr;
};

// One marker on the board. The title is held as a translation key and goes through Text() in the
// test, so the row does not repeat the wording.
struct MarkerCase {
  const char* name;
  int quest;
  const char* title_key;
  const char* room;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class QuestMarkers : public Quests, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(QuestMarkers, EachMarkerOpensItsCardAndItsRoom) {
  const MarkerCase& c = GetParam();
  oQuest* m = marker(c.quest);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name, Text(c.title_key));
  oQuestBorder* card = open_card(c.quest);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(hand->idle);
  EXPECT_TRUE(m->select);
  EXPECT_EQ(card->name, m->name);
  EXPECT_EQ(card->desc, m->desc);
  EXPECT_TRUE(playing(aOpen));
  settle_card(card);
  EXPECT_FALSE(m->visible) << "the marker hides while its card is open";
  EXPECT_EQ(static_cast<int>(card->image_index), 1) << "the card opens on yes";
  press_now(rt::Key::Z);
  EXPECT_EQ(card->state, "DESTROYING");
  EXPECT_TRUE(playing(aHitButton1));
  // The room changes some frames after the choice. The loop stops at the change or after 40
  // frames, so a card that leads nowhere fails the next check instead of hanging the test.
  for (int n = 0; n < 40 && here() == "lvGardenDay1"; ++n) step(1);
  EXPECT_EQ(here(), c.room);
  step(1);
  // This is 1 for all three markers, so it is not the marker's number: the Hoops row, quest 2,
  // expects 1 as well.
  EXPECT_EQ(Controller()->quest, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Board, QuestMarkers,
    ::testing::Values(MarkerCase{"RockPaperScissors", 1, "quest01_name", "qmrRockPaperScissors"},
                      MarkerCase{"Hoops", 2, "quest02_name", "qmrHoopin"},
                      MarkerCase{"HideAndSeek", 3, "quest03_name", "qmrHideSeek"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both rows run one after the other in the same garden with marker 2, so the second also proves
// that a closed card can be opened again.
TEST_F(Quests, TheCardClosesOnNoOrActionAndFreesTheHand) {
  struct Case {
    const char* name;
    bool choose_no;  // left, then interact; else "action" with yes selected
  };
  for (const Case c : {Case{"No", true}, Case{"Action", false}}) {
    SCOPED_TRACE(c.name);
    oQuestBorder* card = open_card(2);
    ASSERT_NE(card, nullptr);
    settle_card(card);
    if (c.choose_no) {
      press_now(rt::Key::Left);
      EXPECT_EQ(static_cast<int>(card->image_index), 0);
      EXPECT_TRUE(playing(aScrollDown));
      // The selection stops at the end and does not wrap round: image_index goes from 1 to 0 on
      // the first press and stays 0 on the second.
      press_now(rt::Key::Left);
      EXPECT_EQ(static_cast<int>(card->image_index), 0) << "no stays selected";
      press_now(rt::Key::Z);
    } else {
      // Yes is still selected here, so this shows that "action" closes the card and does not
      // confirm the choice.
      press_now(rt::Key::X);
    }
    EXPECT_EQ(card->state, "END");
    EXPECT_TRUE(playing(aClose));
    // END is set at once, but the card is removed only later. From here on card may point to a
    // removed instance, so the checks ask the runtime instead.
    step(12);
    EXPECT_FALSE(rt::instance_exists<oQuestBorder>());
    EXPECT_FALSE(hand->idle);
    EXPECT_FALSE(marker(2)->select);
    EXPECT_EQ(here(), "lvGardenDay1");
    step(5);
  }
}

// Two things pick the sprite: the win flag q[1] and whether the Hand is over the marker. The test
// goes through all four pairs: neither, won, won with the Hand, and the Hand alone.
TEST_F(Quests, IconsShowTheHandAndTheWin) {
  oQuest* m = marker(1);
  step(2);
  EXPECT_EQ(m->sprite, sQuestIcon);
  Controller()->q[1] = 1;
  step(1);
  EXPECT_EQ(m->sprite, sQuestIconCompleted);
  m->x = hand->x;
  m->y = hand->y;
  step(1);
  EXPECT_EQ(m->sprite, sQuestIconCompleted1);
  Controller()->q[1] = 0;
  step(1);
  EXPECT_EQ(m->sprite, sQuestIcon1);
  // The fade has to start from a full 1 for the frame count below to mean anything, so the icon
  // first gets 20 frames under the Hand.
  step(20);
  EXPECT_DOUBLE_EQ(m->a, 1);
  m->x = hand->x + 300;
  int frames = 0;
  // Counts the frames up to and including the one where a reaches zero. The limit of 60 keeps an
  // icon that never fades from looping for ever.
  while (m->a > 0 && frames < 60) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 17) << "the icon fades out over about 17 frames";
  EXPECT_LT(m->i, 0.1) << "and its animation starts over";
}

struct QuitCase {
  const char* name;
  int quest;
  const char* room;
  int settle;  // frames before the pause (the hoops room's START banner opens the gate)
};
// A failing row reads as its name in the test output.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitRoad : public Quests, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitRoad, QuittingAQuestLosesItBackInTheGarden) {
  const QuitCase& c = GetParam();
  oSettings* s = Controller();
  // An unusual amount, so that a quit quest which pays or charges anything shows up at the end.
  s->coins = 123;
  rt::room_goto(rt::room_get_index(c.room));
  step(1);
  ASSERT_EQ(here(), c.room);
  step(c.settle);
  // Escape is pressed only once pausing is set, so each row's settle must be long enough for its
  // room to get there.
  ASSERT_TRUE(s->pausing);
  press_now(rt::Key::Escape);
  ASSERT_EQ(s->paused, 1);
  ASSERT_TRUE(rt::instance_exists<oPause>());
  // The menu answers from its 30th frame: down to quit, and interact.
  step(30);
  for (int k = 0; k < 3; ++k) {
    tap(rt::Key::Down);
    step(11);
  }
  press_now(rt::Key::Z);
  EXPECT_FALSE(rt::instance_exists<oPause>());
  step(2);  // the game ends itself as lost at its next frame
  EXPECT_TRUE(rt::instance_exists<oTooBad>());
  ASSERT_TRUE(rt::instance_exists<oEndQuest>());
  // No key is pressed in this loop: the lost game has to find its own way back to the garden
  // within 400 frames.
  for (int n = 0; n < 400 && here() != "lvGardenDay1"; ++n) step(1);
  ASSERT_EQ(here(), "lvGardenDay1");
  step(3);
  EXPECT_EQ(s->q[c.quest], 0);
  EXPECT_EQ(s->coins, 123);
  EXPECT_FALSE(rt::instance_exists<oEndQuest>());
  EXPECT_FALSE(rt::instance_exists<oItemCollected>());
  ASSERT_NE(rt::instance_first<oMousePlayer>(), nullptr);
  EXPECT_FALSE(rt::instance_first<oMousePlayer>()->idle);
}

INSTANTIATE_TEST_SUITE_P(Rooms, QuitRoad,
                         ::testing::Values(QuitCase{"Hoops", 2, "qmrHoopin", 300},
                                           QuitCase{"HideAndSeek", 3, "qmrHideSeek", 300},
                                           QuitCase{"RockPaperScissors", 1, "qmrRockPaperScissors",
                                                    1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A win banner made by hand stands for a game that already has its result. LeaveQuest must then
// add no losing banner and leave the existing one alive.
TEST_F(Quests, QuittingOnceTheGameHasItsResultChangesNothing) {
  rt::room_goto(rt::room_get_index("qmrRockPaperScissors"));
  step(1);
  auto* good = rt::instance_create_depth<oGoodJob>(0, 0, 0);
  good->next = false;
  good->rm = rt::room_get_index("lvGardenDay1");
  LeaveQuest();
  step(1);
  EXPECT_FALSE(rt::instance_exists<oTooBad>());
  EXPECT_TRUE(good->alive());
  EXPECT_FALSE(rt::instance_exists<oEndQuest>());
}

TEST_F(Quests, LeaveQuestOutsideAQuestRoomDoesNothing) {
  LeaveQuest();
  step(1);
  EXPECT_FALSE(rt::instance_exists<oTooBad>());
  EXPECT_FALSE(rt::instance_exists<oEndQuest>());
}

// The fields up to popup_open are the set-up, and paper is the expected result. In these rows a
// paper is due exactly when the quest is won and its flag was still 0.
struct HandOutCase {
  const char* name;
  int quest;
  bool win;
  int flag_before;
  bool popup_open;  // an item pop-up is already open back in the garden
  bool paper;
};
void PrintTo(const HandOutCase& c, std::ostream* os) { *os << c.name; }

class HandOut : public Quests, public ::testing::WithParamInterface<HandOutCase> {};

TEST_P(HandOut, AWonQuestGivesItsPaperOnce) {
  const HandOutCase& c = GetParam();
  oSettings* s = Controller();
  s->q[c.quest] = c.flag_before;
  // The marker has to be reached before the room changes, since marker() looks only at instances
  // in play.
  marker(c.quest)->select = true;
  rt::room_goto(rt::room_get_index("qmrHoopin"));
  step(1);
  // Made in the quest room, this instance must live on into the garden to do its work there. Every
  // row uses the hoops room, so the quest number comes from the field and not from the room.
  auto* out = rt::instance_create_depth<oEndQuest>(0, 0, -9999);
  out->quest = c.quest;
  out->win = c.win;
  step(5);
  EXPECT_TRUE(out->alive()) << "nothing happens without a Hand";
  rt::room_goto(rt::room_get_index("lvGardenDay1"));
  step(1);
  ASSERT_EQ(here(), "lvGardenDay1");
  rt::Instance* earlier = nullptr;
  if (c.popup_open) earlier = rt::instance_create_layer<oItemCollected>(0, 0, "Text");
  step(2);
  // Reads as: the Hand must be free, except in the row with an open pop-up, where its state is not
  // checked.
  EXPECT_FALSE(rt::instance_first<oMousePlayer>()->idle && !c.popup_open);
  EXPECT_TRUE(playing(aGardenBG));
  EXPECT_TRUE(playing(aGardenEnd));
  if (earlier) {
    EXPECT_EQ(s->q[c.quest], c.flag_before) << "the paper waits for the open pop-up";
    rt::instance_destroy(earlier);
    step(2);
  }
  // Any earlier pop-up has been destroyed by now, so one found here is the paper itself.
  const oItemCollected* pop = rt::instance_first<oItemCollected>();
  EXPECT_EQ(pop != nullptr, c.paper);
  if (pop) {
    EXPECT_EQ(pop->sprite, c.quest == 1 ? sPageHand1 : c.quest == 2 ? sPageHand2 : sPageHand3);
    EXPECT_EQ(pop->item, Text("itemPieceOfPaper"));
  }
  // A win leaves the flag at 1 whether or not it was set before, and a loss leaves it as it was.
  EXPECT_EQ(s->q[c.quest], c.win ? 1 : c.flag_before);
  EXPECT_FALSE(rt::instance_exists<oEndQuest>());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOut,
    ::testing::Values(HandOutCase{"FirstWinHoops", 2, true, 0, false, true},
                      HandOutCase{"FirstWinRockPaperScissors", 1, true, 0, false, true},
                      HandOutCase{"FirstWinHideAndSeek", 3, true, 0, false, true},
                      HandOutCase{"SecondWin", 2, true, 1, false, false},
                      HandOutCase{"Loss", 3, false, 0, false, false},
                      HandOutCase{"WinWhileAPopUpIsOpen", 2, true, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gardentest

namespace gardentest {
namespace {

// The keys the garden games look up through tables rather than quoted calls.
class GardenGamesData : public GardenTest {};

// A missing key ends the test at once, as it has no cells to look at, while an empty cell is only
// noted, so one run lists every locale a key lacks.
TEST_F(GardenGamesData, TheirTranslationKeysHaveAllTenLanguages) {
  for (const char* key : {"gardeningTutorial_0", "quest01_name", "quest01_desc", "quest02_name",
                          "quest02_desc", "quest03_name", "quest03_desc", "itemPieceOfPaper"}) {
    ASSERT_TRUE(TranslationHasKey(key)) << key;
    for (int locale = 0; locale < kLanguageCount; ++locale)
      EXPECT_FALSE(TranslationCell(key, locale).empty()) << key << " lacks locale " << locale;
  }
}

}  // namespace
}  // namespace gardentest
