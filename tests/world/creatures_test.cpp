// Ambient creatures and readable props: the page's cooldown and its last leaf, the Watcher's page
// that changes room, the paper note and a jumpscare, crickets that flee, birds that fly off.
#include <gtest/gtest.h>

#include <ostream>

#include "cursor/oMouseQmr.h"
#include "dialogue/actors/oHandFall.h"
#include "runtime/audio.h"
#include "world/creatures/creatures.h"
#include "world/creatures/pages.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/still_to_come.h"
#include "world/zones/markers.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class Props : public WorldTest {
 protected:
  void interact() { tap(rt::Key::Z); }
};

TEST_F(Props, APageTurnsOneLeafPerCooldownThenShowsTheLastAndCloses) {
  start_in({"lvReading"});
  auto* page = rt::instance_create_layer<oPage>(40, 30, "Instances");
  const rt::Handle page_id = page->handle();
  // Not before 10 frames have passed since it opened.
  step(5);
  interact();
  step(1);
  EXPECT_DOUBLE_EQ(page->image_index, 0);
  step(5);
  interact();
  step(1);
  EXPECT_DOUBLE_EQ(page->image_index, 1);
  // Presses less than 10 frames apart turn one leaf only.
  step(3);
  interact();
  step(1);
  EXPECT_DOUBLE_EQ(page->image_index, 1);
  step(8);
  interact();
  step(1);
  EXPECT_DOUBLE_EQ(page->image_index, 3);
  // The last leaf comes with the in-fiction cursor, where the page is.
  ASSERT_EQ(rt::instance_number<oMouseQmr>(), 1);
  EXPECT_DOUBLE_EQ(rt::instance_first<oMouseQmr>()->x, 40);
  step(19);
  EXPECT_TRUE(rt::instance_exists(page_id));
  step(1);
  EXPECT_FALSE(rt::instance_exists(page_id));
}

TEST_F(Props, TheWatchersPageIgnoresTheFirstTenFramesThenLeavesForTheTitle) {
  start_in({"qmrHome", "qmrTitle"});
  const rt::Sound ambience = rt::sound_find("aAmbience4");
  ASSERT_TRUE(rt::audio_is_playing(ambience));  // the room's own start
  rt::instance_create_layer<oPage1>(0, 0, "Instances");
  step(3);
  interact();
  step(2);
  EXPECT_EQ(here(), "qmrHome");
  step(6);
  interact();
  step(1);
  EXPECT_EQ(here(), "qmrTitle");
  EXPECT_FALSE(rt::audio_is_playing(ambience));
  EXPECT_EQ(rt::instance_number<oPage1>(), 0);
}

TEST_F(Props, ThePaperNoteFreesTheHandTenFramesAfterItsPress) {
  start_in({"lvWoodsLake2"});
  oMousePlayer* hand = hand_at(100, 100);
  hand->idle = true;
  auto* note = rt::instance_create_layer<oPaperHandThing>(0, 0, "Instances");
  const rt::Handle note_id = note->handle();
  step(11);
  interact();
  step(1);
  EXPECT_TRUE(note->destroy);
  EXPECT_FALSE(hand->idle);
  EXPECT_EQ(hand->state, "MOVE");
  step(9);
  EXPECT_TRUE(rt::instance_exists(note_id));
  step(1);
  EXPECT_FALSE(rt::instance_exists(note_id));
}

TEST_F(Props, AJumpscareRemovesTheNoteWithoutFreeingTheHand) {
  start_in({"lvWoodsLake2"});
  oMousePlayer* hand = hand_at(100, 100);
  hand->idle = true;
  auto* note = rt::instance_create_layer<oPaperHandThing>(0, 0, "Instances");
  const rt::Handle note_id = note->handle();
  bool scare = false;
  StepsToCome().jumpscareShowing.fill = [&] { return scare; };
  step(5);
  EXPECT_TRUE(rt::instance_exists(note_id));
  scare = true;
  step(1);
  EXPECT_FALSE(rt::instance_exists(note_id));
  EXPECT_TRUE(hand->idle);
}

struct CricketCase {
  const char* name;
  double gap;  // pixels between the cricket and the Hand
  bool flees;
};
// A failing row reads as its name in the test output.
void PrintTo(const CricketCase& c, std::ostream* os) { *os << c.name; }

class Cricket : public Props, public ::testing::WithParamInterface<CricketCase> {};

TEST_P(Cricket, FleesFromTheHandWithinTenPixelsAndCutsItsChirp) {
  start_in({"lvMeadow"});
  hand_at(100 + GetParam().gap, 100);
  auto* cricket = rt::instance_create_layer<oCricket>(100, 100, "Instances");
  const rt::Handle cricket_id = cricket->handle();
  EXPECT_EQ(rt::instance_number<oAudioEmitter>(), 1);  // its chirp
  step(2);
  EXPECT_EQ(cricket->run, GetParam().flees);
  EXPECT_EQ(rt::audio_is_playing(rt::sound_find("aCricket")), !GetParam().flees);
  if (!GetParam().flees) return;
  int frames = 2;
  while (rt::instance_exists(cricket_id) && frames < 80) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 50);
}

INSTANTIATE_TEST_SUITE_P(Gaps, Cricket,
                         ::testing::Values(CricketCase{"StaysAtEleven", 11, false},
                                           CricketCase{"FleesAtNine", 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Props, BirdsStayPerchedUntilTheFallingHandLands) {
  start_in({"lvGarden"});
  auto* fall = rt::instance_create_layer<oHandFall>(300, 0, "Instances");
  fall->state = "";  // held in the air until the test lets it land
  auto* bird = rt::instance_create_layer<oBirdFlies>(100, 100, "Instances");
  bird->image_xscale = -1;
  step(5);
  EXPECT_FALSE(bird->fly);
  EXPECT_DOUBLE_EQ(bird->y, 100);
  EXPECT_EQ(bird->sprite_index, bird->flySprite);
  fall->state = "LAND";
  step(1);
  fall->state = "";  // once off, it never lands again
  step(9);
  EXPECT_TRUE(bird->fly);
  EXPECT_EQ(bird->sprite_index, bird->idleSprite);
  EXPECT_NEAR(bird->y, 100 - 10 * bird->spd, 1e-9);
  EXPECT_NEAR(bird->x, 100 - 10 * bird->spd, 1e-9);
}

TEST_F(Props, ABubblePopsIntoItsEndWithASound) {
  start_in({"lvGardenLake"});
  auto* bubble = rt::instance_create_layer<oBubble>(50, 50, "Instances");
  step(4);
  EXPECT_EQ(rt::sprite_get_name(bubble->sprite_index), "sBubble");
  rt::instance_destroy(bubble);
  EXPECT_EQ(rt::instance_number<oBubbleEnd>(), 1);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aPoof")));
}

}  // namespace
}  // namespace worldtest
