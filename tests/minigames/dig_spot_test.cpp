// The dig spot of garden day 1, on the game's own map: with the shed's shovel in hand the Hand
// digs three times; the page, the achievement, the clue, and the dug hole kept in save.txt.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "collectibles/documents.h"
#include "collectibles/oCluesIcon.h"
#include "core/oSettings.h"
#include "dialogue/oColText.h"
#include "dialogue/oItemCollected.h"
#include "garden_fixture.h"
#include "minigames/dig/oDirtHole.h"
#include "minigames/shed/oGardenShed.h"
#include "minigames/oQuest.h"
#include "runtime/assets.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace gardentest {
namespace {

class DigSpot : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    enter("lvGardenDay1");
    step(25);
    spot = rt::instance_first<oDirtHole>();
    hand = rt::instance_first<oMousePlayer>();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(hand, nullptr);
  }

  /// One dig: waits for the prompt, starts the button with "interact", misses `misses` times,
  /// then hits its window. False when a step never came.
  bool dig(int misses = 0) {
    for (int n = 0; n < 200 && spot->state != "START_DIG"; ++n) step(1);
    if (spot->state != "START_DIG") return false;
    press_now(rt::Key::Z);
    for (int m = 0; m <= misses; ++m) {
      oButton* b = nullptr;
      for (int n = 0; n < 200 && !(b = rt::instance_first<oButton>()); ++n) step(1);
      if (!b) return false;
      if (m < misses) {
        press_now(rt::Key::Z);  // at once: outside the window
        for (int n = 0; n < 200 && (rt::instance_exists<oFail>() ||
                                    rt::instance_exists<oButton>());
             ++n)
          step(1);
        continue;
      }
      if (!wait_for_window(rt::Ref<oButton>(b))) return false;
      press_now(rt::Key::Z);
    }
    for (int n = 0; n < 5 && spot->state == "DIG"; ++n) step(1);
    return spot->state == "DIG_END";
  }

  oDirtHole* spot = nullptr;
  oMousePlayer* hand = nullptr;
};

TEST_F(DigSpot, WithoutTheShovelTheZoneStaysOutOfReach) {
  // The spot's own dig zone, kept at the room's origin, far from the hole, until the shovel is
  // carried.
  const auto* zone = dynamic_cast<const oColQuestion*>(rt::resolve(spot->zone));
  ASSERT_NE(zone, nullptr);
  const double zx = zone->x, zy = zone->y;
  EXPECT_GT(std::hypot(zx - spot->x, zy - spot->y), 100);
  hand->Place(spot->x, spot->y);
  step(5);
  press_now(rt::Key::Z);  // the spot's own examine box may answer; the dig does not start
  step(70);
  EXPECT_EQ(zone->x, zx);
  EXPECT_EQ(zone->y, zy);
  EXPECT_EQ(spot->state, "IDLE");
  EXPECT_FALSE(rt::instance_exists<oButtonPress>());
  EXPECT_NE(hand->sprite_index, sHandDigShovel);
}

// The press at the shed's door that opens its lock or asks for the shovel is the shed's alone: no
// dig starts at the other end of the garden, and the Hand stays at the door.
struct ShedPress {
  const char* name;
  bool open;             // the shed stands open (its lock was opened): the press asks for the shovel
  const char* answers;   // what the press brings
};
void PrintTo(const ShedPress& c, std::ostream* os) { *os << c.name; }

class DigSpotShed : public DigSpot, public ::testing::WithParamInterface<ShedPress> {};

TEST_P(DigSpotShed, APressAtTheShedStartsNoDig) {
  const ShedPress& c = GetParam();
  oGardenShed* shed = rt::instance_first<oGardenShed>();
  ASSERT_NE(shed, nullptr);
  if (c.open) {  // as the lock's right code leaves it
    shed->state = "OPENED";
    shed->open = true;
    shed->accept = true;
  }
  const oColQuestion* door = rt::instance_nearest<oColQuestion>(shed->x, shed->y);
  ASSERT_NE(door, nullptr);
  hand->Place((door->bbox_left() + door->bbox_right()) / 2, (door->bbox_top() + door->bbox_bottom()) / 2);
  step(3);
  ASSERT_TRUE(door->meet);
  const double hx = hand->x, hy = hand->y;
  press_now(rt::Key::Z);
  step(70);
  EXPECT_TRUE(world::first_named(c.answers)) << c.answers;
  EXPECT_EQ(spot->state, "IDLE");
  EXPECT_FALSE(rt::instance_exists<oButtonPress>());
  EXPECT_NE(hand->sprite_index, sHandDigShovel);
  EXPECT_EQ(hand->x, hx);
  EXPECT_EQ(hand->y, hy);
}

INSTANTIATE_TEST_SUITE_P(Shed, DigSpotShed,
                         ::testing::Values(ShedPress{"ShutItsLockOpens", false, "oLockWoods"},
                                           ShedPress{"OpenTheShovelIsOffered", true, "oTextHandpalShovel"}),
                         [](const ::testing::TestParamInfo<ShedPress>& i) { return std::string(i.param.name); });

// The lower garden holds the spot, and the Handpal's walk down to it after the pages; what the
// well door's, the sign's and the board's zones stand for is drawn by them.
TEST_F(DigSpot, TheLowerGardenHoldsTheSpotAndShowsWhatItsZonesStandFor) {
  EXPECT_EQ(spot->x, 888);
  EXPECT_EQ(spot->y, 1769);
  EXPECT_EQ(spot->bx, 845);
  EXPECT_EQ(spot->by, 1764);
  // The hint is made at (1020, 1414), 50 px higher, and walks 240 px down before it turns.
  for (const double y : {1414.0 - 50, 1414.0 - 50 + 240, 1787.0 + 16})
    EXPECT_LT(y, rt::room_height() - 20) << "inside the south wall";
  EXPECT_LT(1020, rt::room_width() - 20);
  EXPECT_TRUE(rt::layer_exists("Shovel"));
  EXPECT_FALSE(rt::layer_get_visible("Shovel")) << "no shovel in the ground before the dig";
  auto near = [](const rt::LayerSprite* s, rt::Instance* zone) {
    return s && zone && std::hypot(s->x - zone->x, s->y - zone->y) < 60;
  };
  const rt::LayerSprite* door = rt::layer_sprite_get("Props", "wellDoor");
  const rt::LayerSprite* sign = rt::layer_sprite_get("Props", "gardenSign");
  const rt::LayerSprite* board = rt::layer_sprite_get("Props", "questBoard");
  ASSERT_TRUE(door && sign && board);
  EXPECT_TRUE(near(door, rt::instance_nearest<oColButton>(door->x, door->y)));
  EXPECT_TRUE(near(sign, rt::instance_nearest<oColText>(sign->x, sign->y)));
  EXPECT_TRUE(near(board, rt::instance_nearest<oQuest>(board->x, board->y)));
  EXPECT_EQ(rt::sprite_get_name(door->sprite), "sWellDoor");
  EXPECT_EQ(rt::sprite_get_name(sign->sprite), "sGardenSign");
}

// The small page lies by the quest board, out of sight until the three quests are won; then it is
// read there like any page and its clue is found on closing it.
TEST_F(DigSpot, TheSmallPageByTheBoardIsReadOnceTheQuestsAreWon) {
  oPageSmall* page = rt::instance_first<oPageSmall>();
  ASSERT_NE(page, nullptr) << "the garden holds no small page";
  const oQuest* board = rt::instance_nearest<oQuest>(page->x, page->y);
  ASSERT_NE(board, nullptr);
  EXPECT_LT(std::hypot(page->x - board->x, page->y - board->y), 60);
  oSettings* s = Controller();
  s->c[2] = 0;
  hand->Place(page->x, page->y);
  step(3);
  EXPECT_FALSE(page->visible);
  press_now(rt::Key::Z);
  step(2);
  EXPECT_FALSE(page->show) << "not before the quests are won";
  for (int q = 1; q <= 3; ++q) s->q[static_cast<size_t>(q)] = 1;
  step(2);
  EXPECT_TRUE(page->visible);
  press_now(rt::Key::Z);
  step(1);
  ASSERT_TRUE(page->show);
  for (int n = 0; n < 60 && page->show; ++n) {
    tap(rt::Key::Z);
    step(2);
  }
  EXPECT_FALSE(page->show);
  EXPECT_EQ(s->c[2], 1);
}

struct DigCase {
  const char* name;
  int misses;       // misses before each good press
  bool clue_found;  // c00 already set
};
void PrintTo(const DigCase& c, std::ostream* os) { *os << c.name; }

class DigRoad : public DigSpot, public ::testing::WithParamInterface<DigCase> {};

TEST_P(DigRoad, ThreeGoodDigsGiveThePageTheClueAndKeepTheHoleDug) {
  const DigCase& c = GetParam();
  oSettings* s = Controller();
  s->c[0] = c.clue_found ? 1 : 0;
  s->handShovel = 1;  // as the shed's answer leaves it
  hand->shovel = true;
  step(2);
  hand->Place(spot->x, spot->y);
  step(3);
  press_now(rt::Key::Z);
  EXPECT_TRUE(hand->idle);
  EXPECT_EQ(hand->sprite_index, sHandDigShovel);
  EXPECT_EQ(hand->x, 917);
  EXPECT_EQ(hand->y, 1787);
  for (int d = 0; d < 3; ++d) {
    ASSERT_TRUE(dig(c.misses)) << "dig " << d;
    EXPECT_EQ(static_cast<int>(spot->image_index), d + 1);
  }
  EXPECT_TRUE(rt::instance_exists<oCPage>());
  step(61);
  EXPECT_TRUE(s->ach[4]) << "CH1SHOVEL 60 frames after the third dig";
  for (int n = 0; n < 200 && !rt::instance_exists<oItemCollected>(); ++n) step(1);
  ASSERT_TRUE(rt::instance_exists<oItemCollected>());
  EXPECT_EQ(s->handShovel, 2) << "the pop-up's save must see the dug hole";
  for (int n = 0; n < 300 && rt::instance_exists<oItemCollected>(); ++n) {
    tap(rt::Key::Z);
    step(2);
  }
  ASSERT_FALSE(rt::instance_exists<oItemCollected>());
  step(15);
  EXPECT_EQ(s->handShovel, 2);
  EXPECT_FALSE(hand->idle);
  EXPECT_FALSE(hand->shovel);
  EXPECT_EQ(rt::instance_first<oCPage>()->page, 15);
  EXPECT_EQ(rt::instance_first<oCPage>()->x, 909);
  EXPECT_EQ(rt::instance_first<oCPage>()->y, 1779);
  EXPECT_TRUE(rt::layer_get_visible("Shovel")) << "the shovel left stuck in the ground";
  EXPECT_EQ(s->c[0], 1);
  EXPECT_EQ(rt::instance_exists<oCluesIcon>(), !c.clue_found);
  const auto save = rt::file_text_read_all("save.txt");
  ASSERT_TRUE(save.has_value());
  EXPECT_EQ(nlohmann::json::parse(*save)["handShovel"], 2)
      << "a loss after the dig keeps the dug hole";
  // Back in the garden afresh later (as after a loss and the continue), the hole stays dug.
  rt::room_goto(rt::room_get_index("lvCabin"));
  step(2);
  rt::room_reset(rt::room_get_index("lvGardenDay1"));
  rt::room_goto(rt::room_get_index("lvGardenDay1"));
  step(3);
  ASSERT_NE(rt::instance_first<oDirtHole>(), nullptr);
  EXPECT_EQ(s->handShovel, 2);
  EXPECT_EQ(static_cast<int>(rt::instance_first<oDirtHole>()->image_index), 3);
}

INSTANTIATE_TEST_SUITE_P(Garden, DigRoad,
                         ::testing::Values(DigCase{"ThreeStraight", 0, false},
                                           DigCase{"MissesFirst", 1, false},
                                           DigCase{"ClueAlreadyFound", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gardentest
