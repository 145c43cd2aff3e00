// The Boxers' club lost as a player loses it, each game once, then won: the training bout taken
// standing still, the first fight counted out, the second lost on the fourth knock-down, the third
// lost in the fist on the fourth knock-down (and, retried, won after a knock-down, which keeps its
// achievement back), the clash of hands let drift away, and after the story a rematch from the
// Boxers' chooser and the training bout taken on again. Each row plays the club's own road up to
// its game from the act-4 checkpoint, loses it, checks where the loss leads and what it resets and
// keeps, then wins it with the road's own steps and goes on to the road's next step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "chapter/boxers_stretch.h"
#include "core/oSettings.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oCTSTrainingRoom.h"
#include "minigames/fights/oClash.h"
#include "minigames/fights/oFightChoose.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oHandFight.h"
#include "minigames/fights/oHandFightCrush.h"
#include "minigames/fights/oHandFightDown.h"
#include "minigames/oGoodJob.h"
#include "runtime/object.h"
#include "support/harness.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"

namespace chapter {
namespace {

const bool kRegistered = AddOtherRoad("BoxersLosses", "ctsWellTrainingRoomLose");

// The failure banner holds this long before its fade starts; the fade then takes the room.
constexpr long kBannerHoldFrames = 200;
constexpr long kBannerToRoomAtMost = 300;
// A fight's knock-down marks: the fourth knock-down of the Hand loses.
constexpr int kLosingKnockDowns = 4;
// The third boxer's hits take 20; a grab takes the same and then drains.
constexpr double kThirdBoxerHit = 20;
constexpr double kLetGrabsLandBelow = 40;
// A wind-up is dodged this late (the road's own rule, see PlayTheBout).
constexpr double kDodgeWindUpFrame = 6;

/// What a row saw while it lost: the frame the banner came, the purse, the Hand's get-ups.
struct Seen {
  long banner = -1;
  int coins = -1;  // the purse when the loss began
  int getUps = 0;
  std::string hudState;
  bool cinematicAgain = false;
};

oFightHUD* HUD() { return rt::instance_first<oFightHUD>(); }

/// The saved progress's checkpoint room.
std::string DeathRoom(Autoplayer& p) { return p.saved_progress().value("deathRoom", ""); }

/// An achievement's flag as the game holds it (the next settings save writes it).
int Earned(int flag) { return Controller()->ach[static_cast<size_t>(flag)]; }

/// Counts the Hand's get-ups: its HUD watches again after a knock-down.
void WatchGetUps(Seen& seen) {
  const oFightHUD* h = HUD();
  const std::string now = h ? h->state : "";
  if (seen.hudState == "WAIT" && now == "IDLE") ++seen.getUps;
  seen.hudState = now;
}

/// A losing step's act, which first notes the purse.
std::function<void(Autoplayer&)> Losing(std::shared_ptr<Seen> seen,
                                        std::function<void(Autoplayer&)> act = {}) {
  return [seen, act](Autoplayer& p) {
    if (seen->coins < 0) seen->coins = Controller()->coins;
    if (act) act(p);
  };
}

/// The banner shows: the step that loses ends there.
bool BannerUp(Autoplayer& p, Seen& seen) {
  if (!rt::instance_exists<oTooBad>()) return false;
  if (seen.banner < 0) seen.banner = p.frames();
  return true;
}

/// The banner's way back: into `room` no sooner than its hold, and soon after it.
Step BackTo(const std::string& room, std::shared_ptr<Seen> seen) {
  return {"the banner leads back to " + room, [room](Autoplayer& p) { return In(p, room); }, {},
          kBannerToRoomAtMost + 60, {},
          [room, seen](Autoplayer& p) {
            EXPECT_GE(p.frames() - seen->banner, kBannerHoldFrames) << "the banner held its time";
            EXPECT_LE(p.frames() - seen->banner, kBannerToRoomAtMost);
            ASSERT_GE(seen->coins, 0);
            EXPECT_EQ(Controller()->coins, seen->coins) << "a loss pays nothing";
          }};
}

/// The retried fight's HUD, new: nothing counted, both sides full.
Step FreshHUD(const std::string& room, double enemyFull) {
  return {"the retried fight's HUD",
          [room](Autoplayer& p) { return In(p, room) && HUD() != nullptr; }, {}, 3000, {},
          [enemyFull](Autoplayer&) {
            const oFightHUD* h = HUD();
            EXPECT_EQ(h->hp, 100);
            EXPECT_EQ(h->hpEnemy, enemyFull);
            EXPECT_EQ(h->tries, 0);
            EXPECT_EQ(h->triesPlayer, 0) << "a retry starts with no knock-downs counted";
            EXPECT_EQ(h->state, "IDLE");
          }};
}

/// The boxer's wind-up, dodged as the road dodges it.
void Dodge(Autoplayer& p, const oBoxer& b) {
  const bool left = b.sprite_index == b.Pictures().prepL ||
                    (b.Style().grabL != rt::no_sprite && b.sprite_index == b.Style().grabL);
  if ((b.state == "PREPARE" || b.state == "PREPARE_GRAB") && b.image_index >= kDodgeWindUpFrame)
    p.tap(left ? "right" : "left");
  else if (b.state == "ATTACK")
    p.tap(b.sprite_index == b.Pictures().atkL ? "right" : "left");
}

// --- The training bout -----------------------------------------------------------------------------

std::vector<Step> LoseTheTraining() {
  auto seen = std::make_shared<Seen>();
  auto before = std::make_shared<std::string>();
  std::vector<Step> s;
  // The tutorial's checks passed as the road passes them; then the Hand stands and takes the
  // dummy's blows, ten of which lose.
  s.push_back({"the training bout lost standing still",
               [seen](Autoplayer& p) { return BannerUp(p, *seen); },
               Losing(seen, [before](Autoplayer& p) {
                 if (before->empty()) *before = DeathRoom(p);
                 if (rt::instance_exists<oCTSTrainingRoom>()) PlayTheBout()(p);
               }),
               8000, {},
               [before](Autoplayer& p) {
                 EXPECT_TRUE(Autoplayer::playing("aTooBad"));
                 EXPECT_FALSE(Autoplayer::playing("aFightTraining")) << "the bout's music stops";
                 EXPECT_FALSE(rt::instance_exists<oHandFight>()) << "the Hand leaves the ring";
                 EXPECT_FALSE(rt::instance_exists<oFightTrainingHUD>());
                 const oDummy* d = rt::instance_first<oDummy>();
                 ASSERT_NE(d, nullptr);
                 EXPECT_EQ(d->state, "NOTHING");
                 EXPECT_EQ(Controller()->ach[10], 0);
                 EXPECT_EQ(DeathRoom(p), *before) << "a lost bout saves nothing";
               }});
  s.push_back(BackTo("ctsWellTrainingRoomLose", seen));
  // The Boxers' word on the loss, its pages turned as they come, and the wipe back to the ring.
  auto heard = std::make_shared<bool>(false);
  s.push_back({"the Boxers' word on the loss",
               [heard](Autoplayer& p) {
                 *heard |= In(p, "ctsWellTrainingRoomLose") &&
                           Autoplayer::exists("oTextBoxersTrainingRoomLose");
                 return In(p, "lvTrainingFight");
               },
               {}, 3000, {}, [heard](Autoplayer&) {
                 EXPECT_TRUE(*heard) << "the loss's scene plays";
                 EXPECT_EQ(Controller()->ach[10], 0);
               }});
  s.push_back({"the tutorial again", [](Autoplayer&) { return rt::instance_exists<oCTSTrainingRoom>(); },
               {}, 300, {}, {}});
  return s;
}

// --- The fights ----------------------------------------------------------------------------------

/// Fight 1: eight blows taken, the Hand left lying, the count runs out.
std::vector<Step> CountedOut() {
  auto seen = std::make_shared<Seen>();
  std::vector<Step> s;
  s.push_back({"the first fight counted out", [seen](Autoplayer& p) { return BannerUp(p, *seen); },
               Losing(seen), 12000, {}, [](Autoplayer& p) {
                 const oHandFightDown* d = rt::instance_first<oHandFightDown>();
                 ASSERT_NE(d, nullptr);
                 EXPECT_FALSE(d->lose) << "the first knock-down gives a count";
                 EXPECT_GT(d->ii, 68) << "the count ran out";
                 EXPECT_EQ(HUD()->triesPlayer, 1);
                 EXPECT_TRUE(Autoplayer::playing("aTooBad"));
                 EXPECT_FALSE(Autoplayer::playing("aFight1"));
                 EXPECT_FALSE(Autoplayer::playing("aFightClaps"));
                 EXPECT_EQ(DeathRoom(p), "lvFightStart1");
               }});
  s.push_back(BackTo("lvFightStart1", seen));
  s.push_back(WaitFor("the first fight's intro again", "lvFight1", 3000));
  s.push_back(FreshHUD("lvFight1", 200));
  return s;
}

/// Fight 2: every blow taken, the count beaten three times, the fourth knock-down loses outright.
std::vector<Step> KnockedDownForGood() {
  auto seen = std::make_shared<Seen>();
  std::vector<Step> s;
  s.push_back({"the second fight lost on the fourth knock-down",
               [seen](Autoplayer& p) { return BannerUp(p, *seen); },
               Losing(seen, [seen](Autoplayer& p) {
                 WatchGetUps(*seen);
                 const oHandFightDown* d = rt::instance_first<oHandFightDown>();
                 if (d && !d->lose && d->start && p.frames() % 3 == 0) p.tap("z");
               }),
               30000, {}, [seen](Autoplayer& p) {
                 EXPECT_EQ(seen->getUps, kLosingKnockDowns - 1);
                 const oHandFightDown* d = rt::instance_first<oHandFightDown>();
                 ASSERT_NE(d, nullptr);
                 EXPECT_TRUE(d->lose);
                 EXPECT_FALSE(d->start) << "the losing knock-down shows no count";
                 EXPECT_EQ(HUD()->triesPlayer, kLosingKnockDowns);
                 EXPECT_FALSE(Autoplayer::playing("aBoxersCount1"));
                 EXPECT_TRUE(Autoplayer::playing("aTooBad"));
                 EXPECT_FALSE(Autoplayer::playing("aFight2"));
                 EXPECT_EQ(DeathRoom(p), "lvFightStart2");
               }});
  s.push_back(BackTo("lvFightStart2", seen));
  s.push_back(WaitFor("the second fight's intro again", "lvFight2", 3000));
  s.push_back(FreshHUD("lvFight2", 200));
  return s;
}

/// Fight 3: the boxer knocked down once as the road does it (his grabs come from his second stage
/// on), then three knock-downs taken and got up from, grabs broken out of, and on the fourth the
/// fist: the Hand low, a grab let land, the grip not fought.
std::vector<Step> LostInTheFist() {
  auto seen = std::make_shared<Seen>();
  std::vector<Step> s;
  s.push_back({"the third boxer's first knock-down",
               [](Autoplayer&) { return HUD() && HUD()->tries >= 1 && rt::instance_exists<oFighter3>(); },
               PlayTheBout(), 12000, {}, {}});
  s.push_back({"the third fight lost in the fist", [seen](Autoplayer& p) { return BannerUp(p, *seen); },
               Losing(seen, [seen](Autoplayer& p) {
                 WatchGetUps(*seen);
                 const oFightHUD* h = HUD();
                 if (!h) return;
                 if (const oHandFightDown* d = rt::instance_first<oHandFightDown>()) {
                   if (d->start && p.frames() % 3 == 0) p.tap("z");
                   return;
                 }
                 if (const oHandFightCrush* c = rt::instance_first<oHandFightCrush>()) {
                   // Broken out of while the fight is not at stake; on the last knock-down held.
                   if (h->triesPlayer < kLosingKnockDowns - 1 && c->start && p.frames() % 3 == 0) {
                     p.tap(p.frames() % 2 ? "up" : "down");
                   }
                   return;
                 }
                 const oFighter3* b = rt::instance_first<oFighter3>();
                 const oHandFight* hand = rt::instance_first<oHandFight>();
                 if (!b || !hand || hand->state != "IDLE") return;
                 if (h->triesPlayer < kLosingKnockDowns - 1) return;  // every blow lands
                 // The last knock-down: blows taken while one more leaves the Hand standing, then
                 // only a grab let through.
                 const bool grab = b->state == "PREPARE_GRAB" || b->grab;
                 if (grab ? h->hp > kLetGrabsLandBelow : h->hp <= kThirdBoxerHit) Dodge(p, *b);
               }),
               30000, {}, [](Autoplayer& p) {
                 const oHandFightCrush* c = rt::instance_first<oHandFightCrush>();
                 ASSERT_NE(c, nullptr) << "the grab ends the fight";
                 EXPECT_FALSE(c->start) << "the grip stops";
                 EXPECT_FALSE(rt::instance_exists<oHandFightDown>())
                     << "one banner and no knock-down object";
                 EXPECT_EQ(HUD()->triesPlayer, kLosingKnockDowns - 1);
                 EXPECT_FALSE(HUD()->visible);
                 EXPECT_TRUE(Autoplayer::playing("aRPCHurt"));
                 EXPECT_TRUE(Autoplayer::playing("aTooBad"));
                 EXPECT_FALSE(Autoplayer::playing("aFight3"));
                 EXPECT_EQ(DeathRoom(p), "lvFightStart3");
               }});
  s.push_back(BackTo("lvFightStart3", seen));
  s.push_back(WaitFor("the third fight's intro again", "lvFight3", 3000));
  s.push_back(FreshHUD("lvFight3", 260));
  // The retry: five blows taken standing, then got up from and won as the road wins it.
  s.push_back({"knocked down in the retried fight",
               [](Autoplayer&) { return rt::instance_exists<oHandFightDown>(); }, {}, 6000, {}, {}});
  return s;
}

/// The clash: nothing pressed while the hands drift past their limit.
std::vector<Step> DriftedAway() {
  auto seen = std::make_shared<Seen>();
  std::vector<Step> s;
  s.push_back({"the clash let drift", [seen](Autoplayer& p) { return BannerUp(p, *seen); },
               Losing(seen), 3000, {}, [](Autoplayer&) {
                 const oClashHands* h = rt::instance_first<oClashHands>();
                 ASSERT_NE(h, nullptr);
                 EXPECT_FALSE(h->start);
                 EXPECT_GT(h->x, 80);
                 EXPECT_TRUE(Autoplayer::playing("aTooBad"));
                 EXPECT_FALSE(Autoplayer::playing("aFight3End")) << "the loss silences the clash";
               }});
  s.push_back(BackTo("lvFight3ClashStart", seen));
  // The retry is the wipe and the clash again, not the cinematic and its talk.
  s.push_back({"the wipe again", [](Autoplayer& p) { return In(p, "lvFight3Clash"); },
               [seen](Autoplayer& p) { seen->cinematicAgain |= In(p, "lvFight3End"); }, 600, {},
               [seen](Autoplayer&) { EXPECT_FALSE(seen->cinematicAgain); }});
  s.push_back({"the hands locked again", [](Autoplayer&) { return rt::instance_exists<oClashHands>(); },
               {}, 600, {}, [](Autoplayer&) {
                 const oClashHands* h = rt::instance_first<oClashHands>();
                 EXPECT_EQ(h->meter.run, 220) << "the retried clash starts with a full meter";
                 EXPECT_TRUE(h->start);
               }});
  return s;
}

/// A rematch from the Boxers' chooser: the first fight, lost by the count, and taken again and won;
/// both lead back to the chooser, and neither saves.
std::vector<Step> RematchCountedOut() {
  auto seen = std::make_shared<Seen>();
  auto before = std::make_shared<std::string>();
  auto choose = [before](Autoplayer& p) {
    if (before->empty()) *before = DeathRoom(p);
    const oFightChoose* c = rt::instance_first<oFightChoose>();
    if (c && c->accept && c->ii == 1 && c->fight == 1 && p.frames() % 20 == 0) p.tap("z");
  };
  std::vector<Step> s;
  s.push_back({"the first fight's rematch chosen", [](Autoplayer& p) { return In(p, "lvFightStart1"); },
               choose, 3000, {}, {}});
  s.push_back(WaitFor("the rematch's intro", "lvFight1", 3000));
  s.push_back({"the rematch counted out", [seen](Autoplayer& p) { return BannerUp(p, *seen); },
               Losing(seen), 12000, {}, [before](Autoplayer& p) {
                 const oHandFightDown* d = rt::instance_first<oHandFightDown>();
                 ASSERT_NE(d, nullptr);
                 EXPECT_GT(d->ii, 68);
                 EXPECT_TRUE(Controller()->afterFight);
                 EXPECT_EQ(DeathRoom(p), *before) << "a rematch saves nothing";
               }});
  s.push_back(BackTo("lvFightChoose", seen));
  s.push_back({"the rematch chosen again", [](Autoplayer& p) { return In(p, "lvFightStart1"); }, choose,
               3000, {}, {}});
  s.push_back(WaitFor("the rematch's intro again", "lvFight1", 3000));
  s.push_back(FreshHUD("lvFight1", 200));
  s.push_back({"the rematch won", [](Autoplayer& p) { return In(p, "lvFightChoose"); }, PlayTheBout(),
               20000, {}, [before](Autoplayer& p) {
                 EXPECT_EQ(DeathRoom(p), *before) << "a rematch saves nothing";
               }});
  return s;
}

/// After the story the training dummy is there to fight again: taken on at its marker, the
/// question answered yes.
Step TheDummyAgain(const std::string& name) {
  return {name, [](Autoplayer& p) { return In(p, "lvTrainingFight"); },
          AtMarker(0), 3000, {}, {}};
}

/// The replayed bout lost (back to the training room, the well's music on again, no scene), then
/// taken on again and won.
std::vector<Step> LoseTheTrainingAfterTheStory() {
  auto seen = std::make_shared<Seen>();
  const std::vector<Step> door = StepsFrom(TheBoxersClub(), "the training room's door");
  std::vector<Step> s(door.begin(), door.begin() + 2);  // in, and the Hand free there
  s.push_back(TheDummyAgain("the dummy taken on again"));
  s.push_back({"the replayed bout lost standing still",
               [seen](Autoplayer& p) { return BannerUp(p, *seen); },
               Losing(seen, [](Autoplayer& p) {
                 if (rt::instance_exists<oCTSTrainingRoom>()) PlayTheBout()(p);
               }),
               8000, {}, [](Autoplayer&) {
                 EXPECT_TRUE(Controller()->afterFight);
                 EXPECT_FALSE(rt::instance_exists<oHandFight>());
               }});
  s.push_back(BackTo("lvWellTrainingRoom1", seen));
  s.back().then = [seen, then = s.back().then](Autoplayer& p) {
    then(p);
    EXPECT_FALSE(p.rooms_entered().count("ctsWellTrainingRoomLose")) << "no scene after the story";
    EXPECT_TRUE(Autoplayer::playing("aExplain")) << "the well's music is back";
  };
  s.push_back(door[1]);
  s.push_back(TheDummyAgain("the dummy taken on once more"));
  s.push_back({"the replayed bout won", [](Autoplayer& p) { return In(p, "lvWellTrainingRoom1"); },
               PlayTheBout(), 20000, {}, {}});
  return s;
}

// --- The rows ------------------------------------------------------------------------------------

struct Loss {
  const char* name;
  const char* game;      // the road's step that wins the game: the road is played up to it
  std::vector<Step> (*lose)();
  const char* retry;     // the road's step the win starts from, after the loss
  const char* through;   // the road's step after the game, played as the last
  const char* rooms;     // rooms the loss enters, space-separated
  void (*check)(Autoplayer&);  // what the win leaves, once played
};

void TrainingWonUnhitAfterTheLoss(Autoplayer& p) {
  EXPECT_EQ(p.saved_settings().value("a10", 0), 1) << "the retried bout, won unhit, earns its achievement";
}

void FirstWonCleanOnTheRetry(Autoplayer&) {
  EXPECT_EQ(Earned(7), 1) << "the retry counts no knock-down of the lost fight";
}

void SecondWonCleanOnTheRetry(Autoplayer&) { EXPECT_EQ(Earned(8), 1); }

void ThirdWonAfterAKnockDown(Autoplayer&) {
  EXPECT_EQ(Earned(7), 1);
  EXPECT_EQ(Earned(8), 1);
  EXPECT_EQ(Earned(9), 0) << "fight 3 won after a knock-down earns nothing";
}

void ClashWonOnTheRetry(Autoplayer& p) { EXPECT_TRUE(p.rooms_entered().count("qmrBoxers1")); }

void RematchLeftToTheWell(Autoplayer& p) {
  EXPECT_EQ(p.room(), "lvBoxersWell2") << "the road goes back to the well";
}

const Loss kLosses[] = {
    {"TheTrainingBout", "the training bout", LoseTheTraining, "the training bout",
     "on to lvWellTrainingRoom", "ctsWellTrainingRoomLose", TrainingWonUnhitAfterTheLoss},
    {"TheFirstFight", "the first fight", CountedOut, "the first fight", "on to lvFightStart2", "",
     FirstWonCleanOnTheRetry},
    {"TheSecondFight", "the second fight", KnockedDownForGood, "the second fight",
     "on to lvFightStart3", "", SecondWonCleanOnTheRetry},
    {"TheThirdFight", "the third fight", LostInTheFist, "the third fight",
     "on to lvFight3ClashStart", "", ThirdWonAfterAKnockDown},
    {"TheClash", "the clash", DriftedAway, "the clash", "on to lvBoxersWell2", "",
     ClashWonOnTheRetry},
    {"TheTrainingAfterTheStory", "the training room's door", LoseTheTrainingAfterTheStory,
     "the Hand free in lvWellTrainingRoom1", "the Hand free in lvBoxersWell2", "",
     RematchLeftToTheWell},
    {"TheFirstFightsRematch", "the chooser left", RematchCountedOut, "the chooser left",
     "the Hand free in lvBoxersWell2", "", RematchLeftToTheWell},
};

void PrintTo(const Loss& l, std::ostream* os) { *os << l.name; }

std::vector<Step> Road(const Loss& l) {
  const std::vector<Step> club = TheBoxersClub();
  std::vector<Step> s = StepsBefore(club, l.game);
  for (Step& x : l.lose()) s.push_back(std::move(x));
  const std::vector<Step> from = StepsFrom(club, l.retry);
  std::vector<Step> win = StepsBefore(from, l.through);
  win.push_back(StepsFrom(from, l.through).front());
  for (Step& x : win) s.push_back(std::move(x));
  return s;
}

class BoxersLosses : public ::testing::TestWithParam<Loss> {
 protected:
  test::TempDir tmp_;
};

TEST_P(BoxersLosses, LostOnceThenWonAndTheRoadGoesOn) {
  ASSERT_TRUE(kRegistered);
  const Loss& l = GetParam();
  const fs::path fixture = fs::path(TEST_DATA_DIR) / "chapter" / "lvElevatorStart";
  Autoplayer p(tmp_.path() / "save", fixture);
  bool blocked = false;
  EXPECT_EQ(p.play(Road(l), blocked), "");
  EXPECT_FALSE(blocked);
  ExpectTheRoadsEnd(p, l.rooms);
  l.check(p);
  ExpectTheReplayEndsTheSame(p, tmp_.path() / "replay", fixture);
}

INSTANTIATE_TEST_SUITE_P(Losing, BoxersLosses, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<Loss>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace chapter
