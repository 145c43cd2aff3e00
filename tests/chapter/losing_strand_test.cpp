// The flashlight strand's losses, each played as a player loses it and then won: Rida walks on
// with a stalker creeping up behind her and never turns to face it; its jumpscare, the game-over
// screen ("Try again?" waiting for a press however long nothing is pressed), the way back to the
// checkpoint the street's rooms recorded, and the street walked again with the stalker faced down.
// Each row's input, replayed once by the executable with the same seed, ends the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/names.h"
#include "chapter/autoplayer.h"
#include "chapter/strand_road.h"
#include "chases/oGameOver.h"
#include "core/oSettings.h"
#include "flashlight/oPlayer.h"
#include "support/harness.h"

namespace chapter {
namespace {

// The game-over screen: the reveal's hold before the picture, and from the press to the checkpoint.
constexpr long kGameOverHoldFrames = 250;
constexpr long kPressToCheckpointFrames = 300;
// How long the losing player leaves the question unanswered: far past anything the screen could
// be waiting out by itself.
constexpr long kUnansweredFrames = 3000;

const oGameOver* GameOver() {
  return rt::instance_first<oGameOver>();
}

// Rida walks on along the street without ever turning round, until the stalker behind her strikes.
Step WalkOnWithoutLookingBack(const std::string& name, double x, double y, const char* way) {
  return {name,
          [](Autoplayer&) { return Autoplayer::exists("oJumpscareGhabbit"); },
          [x, y, way](Autoplayer& p) {
            if (!Autoplayer::exists("oPlayer")) return;
            if (p.held(way) || p.walk_to(x, y, 3)) {
              for (const char* k : {"left", "right", "up", "down"})
                if (std::string(k) != way) p.key(k, false);
              p.key(way, true);
            }
          },
          6000,
          {},
          [](Autoplayer& p) {
            p.release_all();
            EXPECT_TRUE(Autoplayer::playing("aJumpscare"));
            EXPECT_FALSE(Autoplayer::exists("oPlayer")) << "the stalker takes Rida away";
          }};
}

// The jumpscare's end, the game-over screen with its question unanswered for a long while, then
// "interact" and the way back to `checkpoint`.
std::vector<Step> GameOverTo(const std::string& checkpoint) {
  auto entered = std::make_shared<long>(-1);
  auto pressed = std::make_shared<long>(-1);
  auto save = std::make_shared<std::string>();
  return {
      {"the jumpscare ends on the game-over screen",
       [](Autoplayer& p) { return In(p, "GAMEOVER"); },
       {},
       600,
       {},
       [checkpoint, entered, save](Autoplayer& p) {
         *entered = p.frames();
         *save = ReadFile(p.save_dir() / "save.txt");
         EXPECT_EQ(Controller()->CheckpointName(), checkpoint);
         EXPECT_FALSE(Autoplayer::exists("oGameOver")) << "the black holds first";
       }},
      {"the game-over picture after the black",
       [](Autoplayer&) { return GameOver() != nullptr; },
       {},
       400,
       {},
       [entered](Autoplayer& p) {
         EXPECT_GE(p.frames() - *entered, kGameOverHoldFrames);
         EXPECT_LE(p.frames() - *entered, kGameOverHoldFrames + 5);
         EXPECT_TRUE(Autoplayer::playing("aGameOver"));
       }},
      {"\"Try again?\" left unanswered",
       [entered](Autoplayer& p) {
         return p.frames() - *entered >= kGameOverHoldFrames + kUnansweredFrames;
       },
       {},
       kUnansweredFrames + 10,
       {},
       [](Autoplayer& p) {
         // The screen offers no other way on: it waits for the player, and still asks.
         EXPECT_EQ(p.room(), "GAMEOVER");
         ASSERT_NE(GameOver(), nullptr);
         EXPECT_EQ(GameOver()->sprite_index, sGameOver);
         EXPECT_EQ(GameOver()->aa, 1) << "the question still shows";
         EXPECT_TRUE(Autoplayer::exists("oGameOverText"));
       }},
      {"\"Try again?\" answered",
       [](Autoplayer&) { return chases::GameOverEnding(); },
       [pressed](Autoplayer& p) {
         if (*pressed < 0) {
           p.tap("z");
           *pressed = p.frames();
         }
       },
       60,
       {},
       [](Autoplayer&) {
         EXPECT_TRUE(Autoplayer::playing("aGameOverEnd"));
         EXPECT_FALSE(Autoplayer::playing("aGameOver"));
       }},
      {"back to the checkpoint",
       [checkpoint](Autoplayer& p) { return In(p, checkpoint); },
       {},
       kPressToCheckpointFrames + 60,
       {},
       [pressed, save](Autoplayer& p) {
         EXPECT_EQ(ReadFile(p.save_dir() / "save.txt"), *save) << "the way back saves nothing";
         EXPECT_GE(p.frames() - *pressed, kPressToCheckpointFrames);
         EXPECT_LE(p.frames() - *pressed, kPressToCheckpointFrames + 5);
       }},
      {"Rida stands in the checkpoint again",
       [](Autoplayer&) {
         const oPlayer* r = rt::instance_first<oPlayer>();
         return r && !r->idle;
       },
       {},
       600,
       {},
       {}},
  };
}

struct StrandLoss {
  const char* name;
  const char* loses_before;  // the strand's step the loss takes the place of
  const char* checkpoint;    // where the game over leads back to
  const char* again_from;    // the strand's step the retry plays on from
  const char* stop_before;   // the strand's step the row stops before ("": the strand's end)
  const char* won_when;      // the room that shows the street won
  std::vector<Step> (*lose)();
  bool by_touch = false;  // played by the screen alone: "Try again?" answered by a finger
};

void PrintTo(const StrandLoss& l, std::ostream* os) {
  *os << l.name;
}

// On the street the stalker comes from the left: she walks on to the right.
std::vector<Step> CaughtOnTheStreet() {
  return {WalkOnWithoutLookingBack("on down the street, never facing left", 2190, 156, "right")};
}

// On the lower street it comes from above: she walks on along the street, never facing up.
std::vector<Step> CaughtOnTheLowerStreet() {
  return {
      WalkOnWithoutLookingBack("on along the lower street, never facing up", 1600, 170, "right")};
}

const StrandLoss kStrandLosses[] = {
    // The side streets never move the checkpoint: a catch on the street leads back to the yard.
    {"TheStreetsStalker", "down the street to the bus stop", "lvHouseOutside", "across the yard",
     "to the newspaper", "lvStreetSave", CaughtOnTheStreet},
    {"TheLowerStreetsStalker", "along the lower street, its stalker faced down", "lvStreetSave",
     "up the side street", "", "lvStreet1", CaughtOnTheLowerStreet},
    {"TheLowerStreetsStalkerByTouch", "along the lower street, its stalker faced down",
     "lvStreetSave", "up the side street", "", "lvStreet1", CaughtOnTheLowerStreet, true},
};

const bool kRegistered = AddOtherRoad("StrandLosses", "GAMEOVER");

class StrandLosses : public ::testing::TestWithParam<StrandLoss> {};

TEST_P(StrandLosses, CaughtThenTheGameOverScreenLeadsBackAndTheStreetIsWon) {
  const StrandLoss& l = GetParam();
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save", {}, "lvPhotoIntro");
  p.avatar = "oPlayer";
  p.by_touch = l.by_touch;
  std::vector<Step> road = StepsBefore(StrandRoad(), l.loses_before);
  for (std::vector<Step> more : {l.lose(), GameOverTo(l.checkpoint)})
    road.insert(road.end(), more.begin(), more.end());
  // The retry plays on until the street is won, and a little past it.
  std::vector<Step> again = StepsFrom(StrandRoad(), l.again_from);
  if (*l.stop_before) again = StepsBefore(again, l.stop_before);
  road.insert(road.end(), again.begin(), again.end());
  bool blocked = false;
  const std::string why = p.play(road, blocked);
  EXPECT_EQ(why, "");
  EXPECT_FALSE(blocked);
  EXPECT_EQ(p.stuck(), "");
  EXPECT_EQ(p.room(), l.won_when);
  EXPECT_TRUE(p.rooms_entered().count("GAMEOVER"));
  EXPECT_GT(p.entered(l.won_when), p.entered("GAMEOVER")) << "the street won after the retry";
  // The input it gave, replayed once by the executable with the same seed, ends the same.
  ExpectTheReplayEndsTheSame(p, tmp.path() / "replay", {}, "lvPhotoIntro");
}

INSTANTIATE_TEST_SUITE_P(Losing, StrandLosses, ::testing::ValuesIn(kStrandLosses),
                         [](const ::testing::TestParamInfo<StrandLoss>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace chapter
