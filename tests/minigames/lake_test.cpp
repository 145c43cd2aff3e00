// The lake's games on the game's own rooms: the canoe and the fishing spot (lvLake), the dive,
// the dive tutorial (lvGardenLakeBelowStart), the contest's stages, the contest fish with their
// coin pop and spawner, and the fishing line's joints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/build_platform.h"
#include "core/oSettings.h"
#include "garden_fixture.h"
#include "minigames/lake/oCTSTrainingFish.h"
#include "minigames/lake/oCanoePlayer.h"
#include "minigames/lake/oCanoeWaterDown.h"
#include "minigames/lake/oLakeBubbles.h"
#include "minigames/lake/oLakeFish.h"
#include "minigames/lake/oLakeFishManager.h"
#include "minigames/lake/oLakeFish_Bunbuns.h"
#include "minigames/lake/oStringJoint.h"
#include "minigames/lake/oUnderwaterHUD.h"
#include "minigames/lake/oVignetteGame.h"
#include "minigames/lake/oWaterTransition.h"
#include "minigames/oGoodJob.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "world/transitions/oFadeIn.h"

namespace gardentest {
namespace {

// Index into the controller's ach array of the entry that the thirtieth catch sets to 1.
constexpr int kCH1Fish = 12;

// Shared set-up for the tests on the lake's rooms. It keeps no pointers of its own: objects are
// looked up when asked for, since several tests run across a room change.
class Lake : public GardenTest {
 protected:
  // The seed is set before the room starts, so whatever the room draws while starting is the same
  // on each run. The ASSERT leaves only this helper, not the calling test, which would go on in
  // the wrong room after a failure.
  void enter_lake_room(const std::string& room) {
    rt::random_set_seed(35);
    start_in_game_room(room);
    ASSERT_EQ(here(), room);
  }
  oMousePlayer* hand() { return rt::instance_first<oMousePlayer>(); }
  static std::string sprite_name(const rt::Instance* i) { return rt::sprite_get_name(i->sprite_index); }
  // Steps until the contest's display is there (the start banner makes it).
  oUnderwaterHUD* contest() {
    // The wait is capped at 400 frames, so a display that never comes ends in a null result
    // instead of an endless loop. Callers must check for null before using it.
    for (int n = 0; n < 400 && !rt::instance_exists<oUnderwaterHUD>(); ++n) step(1);
    return rt::instance_first<oUnderwaterHUD>();
  }
};

// --- The canoe -------------------------------------------------------------------------------

struct AimCase {
  const char* name;
  double dir;
  const char* sprite;
};

class CanoeAim : public Lake, public ::testing::WithParamInterface<AimCase> {};

TEST_P(CanoeAim, EveryDirectionFallsInASector) {
  // The sector choice is a free function of the direction alone, so these cases need no room.
  EXPECT_EQ(rt::sprite_get_name(CanoeFishSprite(GetParam().dir)), GetParam().sprite);
}

// Straight sectors are 40 degrees wide and diagonal ones 50. A boundary belongs to the sector that
// starts there: 19.9 is still Right, 20 is already UpRight. Right is the one sector that wraps,
// from 340 through 0 to just under 20.
INSTANTIATE_TEST_SUITE_P(
    SectorsAndBoundaries, CanoeAim,
    ::testing::Values(AimCase{"Right0", 0, "sCanoePlayerRightFish"},
                      AimCase{"Right19", 19.9, "sCanoePlayerRightFish"},
                      AimCase{"Boundary20", 20, "sCanoePlayerUpRightFish"},
                      AimCase{"UpRight45", 45, "sCanoePlayerUpRightFish"},
                      AimCase{"Boundary70", 70, "sCanoePlayerUpFish"},
                      AimCase{"Up90", 90, "sCanoePlayerUpFish"},
                      AimCase{"Boundary110", 110, "sCanoePlayerUpLeftFish"},
                      AimCase{"UpLeft135", 135, "sCanoePlayerUpLeftFish"},
                      AimCase{"Boundary160", 160, "sCanoePlayerLeftFish"},
                      AimCase{"Left180", 180, "sCanoePlayerLeftFish"},
                      AimCase{"Boundary200", 200, "sCanoePlayerDownLeftFish"},
                      AimCase{"DownLeft225", 225, "sCanoePlayerDownLeftFish"},
                      AimCase{"Boundary250", 250, "sCanoePlayerDownFish"},
                      AimCase{"Down270", 270, "sCanoePlayerDownFish"},
                      AimCase{"Boundary290", 290, "sCanoePlayerDownRightFish"},
                      AimCase{"DownRight315", 315, "sCanoePlayerDownRightFish"},
                      AimCase{"Boundary340", 340, "sCanoePlayerRightFish"},
                      AimCase{"Right359", 359.9, "sCanoePlayerRightFish"}),
    [](const ::testing::TestParamInfo<AimCase>& i) { return std::string(i.param.name); });

// On lvLake: from each of the eight sides of the bubbles, interact aims the canoe at them.
struct SideCase {
  const char* name;
  double from;  // direction from the bubbles to the canoe
  const char* sprite;
};

class CanoeFishes : public Lake, public ::testing::WithParamInterface<SideCase> {};

TEST_P(CanoeFishes, AimsAtTheBubblesFromEverySideAndDivesAfter150Frames) {
  enter_lake_room("lvLake");
  const oLakeBubbles* bubbles = rt::instance_first<oLakeBubbles>();
  ASSERT_NE(bubbles, nullptr);
  oCanoePlayer* canoe = rt::instance_first<oCanoePlayer>();
  ASSERT_NE(canoe, nullptr);
  EXPECT_FALSE(hand()->visible) << "the canoe draws the hand";
  const double d = GetParam().from;
  // The Hand is put 30 px from the bubbles, near enough for interact to work; the far test uses
  // 120. Screen y grows downwards, so direction 270 gives y + 30, below the bubbles.
  hand()->Place(bubbles->x + rt::lengthdir_x(30, d), bubbles->y + rt::lengthdir_y(30, d));
  step(2);
  EXPECT_DOUBLE_EQ(canoe->x, hand()->x) << "the canoe sits on the Hand";
  tap(rt::Key::Z);
  int frames = 0;
  // The frames spent here stay in the count, so the 150 checked at the end runs from the key press
  // and not from the change of state.
  while (canoe->state != "FISH_END" && frames < 5) {
    step(1);
    ++frames;
  }
  ASSERT_EQ(canoe->state, "FISH_END");
  // The Hand loses its state once the canoe fishes; an interact that is out of reach leaves it in
  // MOVE.
  EXPECT_EQ(hand()->state, "");
  EXPECT_EQ(sprite_name(canoe), GetParam().sprite);
  // The canoe is not touched after this loop, because the room it belongs to is left here. The
  // limit of 200 ends the test if the dive never comes.
  for (; frames < 200 && here() == "lvLake"; ++frames) step(1);
  EXPECT_EQ(here(), "lvGardenLakeBelow");
  EXPECT_NEAR(frames, 150, 2);
}

// The aim is opposite to the side the canoe stands on: from 225, down left of the bubbles, it
// points to 45, which is the UpRight sprite.
INSTANTIATE_TEST_SUITE_P(
    EightSides, CanoeFishes,
    ::testing::Values(SideCase{"FromTheLeft", 180, "sCanoePlayerRightFish"},
                      SideCase{"FromDownLeft", 225, "sCanoePlayerUpRightFish"},
                      SideCase{"FromBelow", 270, "sCanoePlayerUpFish"},
                      SideCase{"FromDownRight", 315, "sCanoePlayerUpLeftFish"},
                      SideCase{"FromTheRight", 0, "sCanoePlayerLeftFish"},
                      SideCase{"FromUpRight", 45, "sCanoePlayerDownLeftFish"},
                      SideCase{"FromAbove", 90, "sCanoePlayerDownFish"},
                      SideCase{"FromUpLeft", 135, "sCanoePlayerDownRightFish"}),
    [](const ::testing::TestParamInfo<SideCase>& i) { return std::string(i.param.name); });

TEST_F(Lake, AMovingCanoeLeavesAWakeEvery15FramesAndTheWakesFadeAway) {
  enter_lake_room("lvLake");
  step(5);
  EXPECT_EQ(rt::instance_number<oCanoeWaterDown>(), 0) << "a canoe standing still leaves none";
  press(rt::Key::Right);
  step(2);  // the canoe sees the Hand's first moving frame
  EXPECT_EQ(rt::instance_number<oCanoeWaterRight>(), 1);
  // The first wake comes as soon as the canoe moves, so one full interval later there are two, not
  // one.
  step(15);
  EXPECT_EQ(rt::instance_number<oCanoeWaterRight>(), 2);
  // Long enough for about 20 more wakes at one every 15 frames.
  step(300);
  release(rt::Key::Right);
  // Each wake goes at the end of its animation: a long paddle leaves only the last few.
  EXPECT_LE(rt::instance_number<oCanoeWaterDown>(), 4);
  step(120);
  EXPECT_EQ(rt::instance_number<oCanoeWaterDown>(), 0);
}

TEST_F(Lake, InteractFarFromTheBubblesDoesNothing) {
  enter_lake_room("lvLake");
  const oLakeBubbles* bubbles = rt::instance_first<oLakeBubbles>();
  // Four times the distance used in the tests where interact succeeds.
  hand()->Place(bubbles->x - 120, bubbles->y);
  step(2);
  tap(rt::Key::Z);
  step(3);
  EXPECT_NE(rt::instance_first<oCanoePlayer>()->state, "FISH_END");
  EXPECT_EQ(hand()->state, "MOVE");
}

// --- The dive and its tutorial ----------------------------------------------------------------

TEST_F(Lake, TheDiveChangesRoomUnderItAndClearsAway) {
  enter_lake_room("lvGardenLake");
  auto* dive = rt::instance_create_depth<oWaterTransition>(0, 0, -100);
  // Checked before any step: the transition already holds its room when it is created, without the
  // test setting it.
  EXPECT_EQ(dive->rm, rt::room_get_index("lvGardenLakeBelowStart"));
  // The loop stops in the very frame the room changes, so the next checks see the transition just
  // after the change and before it has cleared away.
  for (int n = 0; n < 120 && here() == "lvGardenLake"; ++n) step(1);
  ASSERT_EQ(here(), "lvGardenLakeBelowStart");
  ASSERT_TRUE(rt::instance_exists<oWaterTransition>()) << "it lives on across its change";
  step(200);
  EXPECT_FALSE(rt::instance_exists<oWaterTransition>());
}

TEST_F(Lake, TheTutorialCountsRealDashesThenThreeFishAndGoesOnToTheContest) {
  enter_lake_room("lvGardenLakeBelowStart");
  oCTSTrainingFish* tut = rt::instance_first<oCTSTrainingFish>();
  ASSERT_NE(tut, nullptr);
  EXPECT_EQ(hand()->state, "SWIM");
  // Right stays held through all three dashes, so each press of X finds the Hand already swimming
  // in a direction.
  press(rt::Key::Right);
  step(2);
  for (int k = 0; k < 3; ++k) {
    tap(rt::Key::X);
    step(40);
  }
  release(rt::Key::Right);
  EXPECT_EQ(tut->dodged, 3);
  EXPECT_EQ(tut->state, "DASH_END");
  // The tutorial pauses in DASH_END before it asks for the first catch.
  step(80);
  ASSERT_EQ(tut->state, "CATCH1");
  // The places where the training fish appear, in order. Only one is present at a time, so the
  // next is looked up after each catch.
  const double spots[3][2] = {{222, 122}, {52, 122}, {140, 64}};
  for (int k = 0; k < 3; ++k) {
    oTrainingFish* fish = rt::instance_first<oTrainingFish>();
    ASSERT_NE(fish, nullptr) << k;
    EXPECT_EQ(rt::instance_number<oTrainingFish>(), 1);
    EXPECT_DOUBLE_EQ(fish->x, spots[k][0]);
    EXPECT_DOUBLE_EQ(fish->y, spots[k][1]);
    // First an attempt from 100 px, which must leave the fish in place, then one from 10 px, which
    // catches it. The fish pointer is still good for the second placing only because the first
    // attempt failed.
    hand()->Place(fish->x + 100, fish->y);
    step(1);
    tap(rt::Key::Z);
    step(1);
    EXPECT_TRUE(rt::instance_exists<oTrainingFish>()) << "too far to catch";
    hand()->Place(fish->x + 10, fish->y);
    step(1);
    tap(rt::Key::Z);
    step(1);
    // The speed is read in the frame of the catch itself.
    EXPECT_DOUBLE_EQ(hand()->spd, 5) << "the swim boost";
    EXPECT_FALSE(hand()->boost);
    EXPECT_TRUE(rt::instance_exists<oShineFish>());
    // One more frame lets the tutorial react to the catch: it brings the next fish, or reaches
    // CATCH_END after the third.
    step(1);
  }
  EXPECT_EQ(tut->state, "CATCH_END");
  EXPECT_EQ(tut->catchState, -1);
  for (int n = 0; n < 200 && here() == "lvGardenLakeBelowStart"; ++n) step(1);
  EXPECT_EQ(here(), "lvGardenLakeBelow");
}

// --- The contest --------------------------------------------------------------------------------

struct StageCase {
  const char* name;
  const char* room;
  int points, rida;
  bool won;
  const char* next;
};

class ContestStages : public Lake, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ContestStages, EndWithTheirBannerWhenTheClockRunsOut) {
  const StageCase& c = GetParam();
  enter_lake_room(c.room);
  oUnderwaterHUD* hud = contest();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(hand()->idle) << "the banner freed the Hand";
  // The scores are written straight into the display once it exists, so the result does not depend
  // on catching any fish.
  hud->points = c.points;
  hud->skyepoints = c.rida;
  hud->alarm[1] = -1;  // Rida scores no more
  // Cuts the clock to its last 2, which the 130 frames below are enough to run out.
  hud->time = 2;
  step(130);
  EXPECT_EQ(hud->timeState, "END");
  EXPECT_TRUE(hand()->idle);
  EXPECT_FALSE(hud->visible);
  if (c.won) {
    const oGoodJob* g = rt::instance_first<oGoodJob>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->rm, rt::room_get_index(c.next));
    EXPECT_EQ(g->fadet, 90);
  } else {
    const oTooBad* b = rt::instance_first<oTooBad>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rm, rt::room_get_index(c.next));
  }
  for (int n = 0; n < 600 && here() == c.room; ++n) step(1);
  // A lost stage leads back to its own room, where a change cannot be seen by name. For those rows
  // the banner's rm checked above is the whole proof, and the loop just runs to its limit.
  if (std::string(c.next) != c.room) {
    EXPECT_EQ(here(), c.next);
  }
}

// Winning takes strictly more points than Rida: 3 to 2 wins, while 2 to 2 and 0 to 0 lose. The
// third stage ignores this and is won even at 0 to 0.
INSTANTIATE_TEST_SUITE_P(
    Stages, ContestStages,
    ::testing::Values(StageCase{"Stage1Won", "lvGardenLakeBelow", 3, 2, true, "lvGardenLakeStart"},
                      StageCase{"Stage1Lost", "lvGardenLakeBelow", 1, 2, false, "lvGardenLakeBelow"},
                      StageCase{"Stage1TieLoses", "lvGardenLakeBelow", 2, 2, false,
                                "lvGardenLakeBelow"},
                      StageCase{"Stage1NoCatchLoses", "lvGardenLakeBelow", 0, 0, false,
                                "lvGardenLakeBelow"},
                      StageCase{"Stage2Won", "lvGardenLakeBelow1", 5, 4, true, "lvGardenLakeStart1"},
                      StageCase{"Stage2Lost", "lvGardenLakeBelow1", 4, 5, false,
                                "lvGardenLakeBelow1"},
                      StageCase{"Stage3AlwaysWon", "lvGardenLakeBelow2", 0, 0, true,
                                "lvGardenLakeEnd"}),
    [](const ::testing::TestParamInfo<StageCase>& i) { return std::string(i.param.name); });

TEST_F(Lake, TheClockTurnsRedAt19AndTicks19TimesRidaScoresFromHerSchedule) {
  enter_lake_room("lvGardenLakeBelow");
  oUnderwaterHUD* hud = contest();
  ASSERT_NE(hud, nullptr);
  // The alarm holds the frames left until her first score, so stepping 1101 frames from here
  // passes it wherever it lies in this range.
  ASSERT_GE(hud->alarm[1], 399);
  ASSERT_LE(hud->alarm[1], 1100);
  hud->points = 100;  // the result is not the point here
  step(1101);
  EXPECT_GE(hud->skyepoints, 1) << "her first score comes by frame 1100";
  EXPECT_EQ(hud->skyepoints, 1) << "and it is worth 1";
  int ticks = 0;
  bool was_ticking = false;
  bool red_at_19 = false;
  // Runs until the clock leaves IDLE; 5400 frames is only a limit against a clock that never ends.
  for (int n = 0; n < 5400 && hud->timeState == "IDLE"; ++n) {
    step(1);
    // A tick is shorter than a second: each one starts from silence.
    const bool ticking = playing(aClockTick);
    // Counts only the change from silence to sound, so a tick heard over several frames counts
    // once: silent, on, on, silent, on makes 2.
    ticks += static_cast<int>(ticking && !was_ticking);
    was_ticking = ticking;
    // One frame with 255 while the clock shows 19 is enough, as the number may change before the
    // colour does. At 20 the check is stricter: every frame must read 65280.
    if (hud->time == 19 && hud->c == 255) red_at_19 = true;
    if (hud->time == 20) {
      EXPECT_EQ(hud->c, 65280u);
    }
  }
  EXPECT_TRUE(red_at_19);
  EXPECT_EQ(ticks, 19);
}

// --- The contest fish ---------------------------------------------------------------------------

TEST_F(Lake, ACatchScoresPaysByKindBoostsAndThe30thUnlocksTheAchievement) {
  enter_lake_room("lvGardenLakeBelow1");
  oUnderwaterHUD* hud = contest();
  ASSERT_NE(hud, nullptr);
  // Gives the spawner time to bring its fish, so that the count taken next can be compared after
  // the catch.
  step(20);
  const int spawned = rt::instance_number<oLakeFish>();
  ASSERT_GE(spawned, 3);
  ASSERT_LE(spawned, 8);
  // One short of 30, so the single catch below is the one that unlocks the achievement.
  Controller()->handFish = 29;
  const int coins = Controller()->coins;
  oLakeFish* fish = rt::instance_first<oLakeFish>();
  // Puts the fish in a known state, with its alarm too far off to fire during the test.
  fish->state = "IDLE";
  fish->alarm[0] = 1000;
  hand()->Place(fish->x, fish->y);
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(hud->points, 0) << "an idle fish turns to flee first: not caught this frame";
  step(1);  // the key comes up
  EXPECT_EQ(fish->state, "FLEE");
  // The fleeing fish may have moved, so the Hand is put on it again.
  hand()->Place(fish->x, fish->y);
  // Read before the catch, because the fish may no longer exist afterwards and the pay depends on
  // this picture.
  const rt::Sprite kind = fish->sprite_index;
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(hud->points, 1);
  EXPECT_EQ(hud->state, "ANGRY");
  EXPECT_EQ(Controller()->handFish, 30);
  // sLakeFish pays 20, sLakeFish3 pays 30 and any other picture 10.
  const int paid = kind == sLakeFish ? 20 : kind == sLakeFish3 ? 30 : 10;
  EXPECT_EQ(Controller()->coins, coins + paid);
  EXPECT_EQ(Controller()->ach[kCH1Fish], 1);
  const oLakeFish_Bunbuns* pop = rt::instance_first<oLakeFish_Bunbuns>();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->coinsGain, paid);
  step(1);
  EXPECT_EQ(rt::instance_number<oLakeFish>(), spawned) << "a replacement comes";
  // The pop's "+" line fades after 60 frames; the counter after about 111.
  step(100);
  EXPECT_TRUE(rt::instance_exists<oLakeFish_Bunbuns>());
  step(40);
  EXPECT_FALSE(rt::instance_exists<oLakeFish_Bunbuns>());
}

TEST_F(Lake, TheFishStayWithinTheSpawnersCountOver20000Frames) {
  enter_lake_room("lvGardenLakeBelow1");
  oUnderwaterHUD* hud = contest();
  ASSERT_NE(hud, nullptr);
  // This holds for the present display only; the loop sets it again each frame because a restart
  // makes a new one.
  hud->stop = true;  // the clock stands: the room is not left
  ASSERT_NE(rt::instance_first<oLakeFishManager>(), nullptr);
  step(20);
  // A grabber's catch restarts the room with a fresh spawner (and a fresh count): each frame is
  // judged against the spawner of that frame.
  int over = 0, frames_with_fish = 0;
  const rt::Key keys[4] = {rt::Key::Right, rt::Key::Down, rt::Key::Left, rt::Key::Up};
  for (int n = 0; n < 20000; ++n) {
    // Every 500 frames the held key changes, after all four are released so that two never
    // overlap. The Hand goes right, down, left and up, a round of 2000 frames made ten times.
    if (n % 500 == 0) {
      for (rt::Key k : keys) release(k);
      press(keys[(n / 500) % 4]);
    }
    // 97 shares no factor with 500, so the presses fall at different points of each stretch.
    if (n % 97 == 0) tap(rt::Key::Z);
    step(1);
    if (oUnderwaterHUD* h = rt::instance_first<oUnderwaterHUD>()) h->stop = true;
    const oLakeFishManager* spawner = rt::instance_first<oLakeFishManager>();
    const int live = rt::instance_number<oLakeFish>();
    // A frame without a spawner has no count to compare with and is passed over.
    if (spawner && live > spawner->t) ++over;
    if (live > 0) ++frames_with_fish;
  }
  EXPECT_EQ(over, 0) << "frames with more live fish than the spawner's count";
  // Guards the check above, which an empty lake would also pass: fish must be present in more than
  // half of the frames.
  EXPECT_GT(frames_with_fish, 10000);
}

// Wiping every fish with Backspace is a developer's key: the player's build ignores it.
TEST_F(Lake, BackspaceWipesNoFishInThePlayersBuild) {
  enter_lake_room("lvGardenLakeBelow1");
  step(20);
  const int fish = rt::instance_number<oLakeFish>();
  ASSERT_GT(fish, 0);
  tap(rt::Key::Backspace);
  step(2);
  // In a developer build the key may wipe the fish, so nothing is checked there after the press.
  if (!kDeveloperBuild) {
    EXPECT_EQ(rt::instance_number<oLakeFish>(), fish);
  }
}

// --- The fishing line ---------------------------------------------------------------------------

TEST_F(Lake, TheLineFadesInAndItsJointsLagBehindTheHand) {
  enter_lake_room("lvGardenLakeBelowStart");
  const oStringJoint* top = rt::instance_first<oStringJoint>();
  ASSERT_NE(top, nullptr);
  EXPECT_DOUBLE_EQ(hand()->aa, 0);
  // The joint starts its fade in the second frame, not the first, so the frames are stepped singly
  // here.
  step(1);
  EXPECT_FALSE(top->fade);
  step(1);
  EXPECT_TRUE(top->fade);
  step(14);
  EXPECT_NEAR(hand()->aa, 0.72, 1e-9);
  const double start = top->x;
  hand()->Place(hand()->x + 200, hand()->y);
  step(2);
  // 0.4 percent of the 200 px a frame: the line's top lags far behind.
  EXPECT_GT(top->x - start, 0.5);
  // At that rate one pull moves the top 0.8 px and two would move it about 1.6, so this bound
  // admits a single pull within the two frames.
  EXPECT_LT(top->x - start, 1.0);
}

}  // namespace
}  // namespace gardentest
