// The labyrinth's and the portal's losses, each played as a player loses it and then won on the
// last stretch's own steps: in the hedge labyrinth, standing in a searchlight's beam (the chaser
// lands by the light and is let loose) and walking up to the chaser until it strikes, or standing
// in an open gate until it shuts; in the tunnels, taking the opening whose rings run slow; in the
// portal, steering into the rocks until the sixth one ends the fall. Each row checks the rule the
// game answers with (the respawn at the last map post with the lantern, the tunnels started over,
// the fall started afresh), that the road goes on, the stuck rule, and that its input, replayed
// once by the executable with the same seed, ends the same.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "chapter/labyrinth_stretch.h"
#include "chases/labyrinth/oFlowerEyeLight.h"
#include "chases/labyrinth/oLabyrinth.h"
#include "core/oSettings.h"
#include "minigames/portal/oPortal.h"
#include "runtime/audio.h"
#include "runtime/view.h"
#include "support/harness.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {

// The labyrinth's respawn: the jumpscare holds this long, then the new Hand stands frozen under
// the reveal this long before it is given back.
constexpr long kRespawnFrames = 400, kRespawnReleaseFrames = 10;
// Where a jumpscare parks the chaser again.
constexpr double kParkedChaserX = 70, kParkedChaserY = 5000;
// A searchlight's catch: the chaser is set down after this long and let loose after this long.
constexpr long kSetDownFrames = 80, kLetLooseFrames = 160;
// Where the losing player stands in a downward beam: below the light, in the middle of its reach.
constexpr double kInTheBeamPx = 90;
// The gate's half width, and how far beside it the player waits for it to open.
constexpr double kGateHalfWidthPx = 30, kBesideTheGatePx = 50;
// The tunnel scare's hold before the first fork again.
constexpr long kTunnelRestartFrames = 400;
// The hits a fall takes.
constexpr int kPortalHealth = 6;
// The checkpoint the tunnels' rows continue from: the entry of the tunnels, written by the last
// stretch's road (see MazeLossFixtures below).
constexpr const char* kTunnelsFixture = "qmrLabyrinth";

// The searchlights' hum, heard all through the labyrinth: a scare pauses it with every sound.
bool HumPaused() {
  return rt::audio_is_paused(rt::sound_find("aFlowerEye"));
}

oMousePlayer* Hand() {
  return rt::instance_first<oMousePlayer>();
}

rt::Instance* Chaser() {
  return Autoplayer::find("oRuviduLabyrinth");
}

std::string StateOf(const rt::Instance* i) {
  return i ? Autoplayer::fields(*i).value("state", "") : "";
}

/// The map post the controller says was touched last.
const rt::Instance* LastPost() {
  const rt::Instance* post = nullptr;
  const int last = Controller()->handLabyrinthMap;
  rt::with<rt::Instance>([&](rt::Instance& i) {
    if (!post && i.type().name() == std::string("oLabyrinthMapPost") &&
        Autoplayer::fields(i).value("point", 0) == last)
      post = &i;
  });
  return post;
}

oFlowerEyeLight* CaughtBy() {
  oFlowerEyeLight* caught = nullptr;
  rt::with<oFlowerEyeLight>([&](oFlowerEyeLight& l) {
    if (!caught && l.state == "CAUGHT") caught = &l;
  });
  return caught;
}

/// What the losing road saw, for the checks of later steps.
struct Seen {
  long at = -1;  // the frame the loss (or its scare) began
  double spawnx = 0, spawny = 0;
  const oFlowerEyeLight* light = nullptr;  // the light that caught the Hand
  std::string save;
};

// --- The hedge labyrinth ------------------------------------------------------------------------

/// At a catch in the labyrinth: the frame, the respawn point it will use and the save file then.
void NoteTheLabyrinthsCatch(Autoplayer& p, Seen& seen) {
  p.release_all();
  seen.at = p.frames();
  const oLabyrinth* l = rt::instance_first<oLabyrinth>();
  ASSERT_NE(l, nullptr);
  seen.spawnx = l->spawnx;
  seen.spawny = l->spawny;
  seen.save = ReadFile(p.save_dir() / "save.txt");
}

/// The Hand walks into the beam of the nearest light that sweeps downwards and stands there.
Step StandInABeam(const std::shared_ptr<Seen>& seen) {
  auto light = std::make_shared<const oFlowerEyeLight*>(nullptr);
  return {"stood in a searchlight's beam",
          [](Autoplayer&) { return CaughtBy() != nullptr; },
          [light](Autoplayer& p) {
            const oMousePlayer* h = Hand();
            if (!h || h->idle) return;
            if (!*light) {
              double best = std::numeric_limits<double>::max();
              rt::with<oFlowerEyeLight>([&](oFlowerEyeLight& l) {
                const double d = std::hypot(l.x - h->x, l.y - h->y);
                if (l.angle == 0 && d < best) {
                  best = d;
                  *light = &l;
                }
              });
            }
            p.avoid.clear();
            if (*light && p.walk_to((*light)->x, (*light)->y + kInTheBeamPx, 3)) p.release_all();
          },
          4000,
          {},
          [seen](Autoplayer& p) {
            p.release_all();
            const oFlowerEyeLight* l = CaughtBy();
            seen->at = p.frames();
            seen->light = l;
            EXPECT_TRUE(Hand()->idle) << "the beam freezes the Hand";
            EXPECT_EQ(Hand()->state, "IDLE");
            EXPECT_TRUE(Autoplayer::playing("aJumpscareLow2"));
            EXPECT_TRUE(Autoplayer::playing("aLaugh8Bit"));
          }};
}

/// The chaser lands by the light and is let loose; the Hand is given back.
Step TheChaserLetLoose(const std::shared_ptr<Seen>& seen) {
  return {"the chaser set down by the light and let loose",
          [](Autoplayer&) {
            const oMousePlayer* h = Hand();
            return h && !h->idle && h->state == "MOVE";
          },
          {},
          kSetDownFrames + kLetLooseFrames + 60,
          {},
          [seen](Autoplayer& p) {
            EXPECT_EQ(p.frames() - seen->at, kSetDownFrames + kLetLooseFrames);
            const rt::Instance* c = Chaser();
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(StateOf(c), "WANDER");
            // Set down at the light's own checkpoint, the light standing still till the Hand
            // leaves.
            EXPECT_DOUBLE_EQ(c->xstart, seen->light->xx);
            EXPECT_DOUBLE_EQ(c->ystart, seen->light->yy);
            EXPECT_EQ(seen->light->state, "STOP");
          }};
}

/// The Hand walks up to the chaser and stays on it until it strikes.
Step WalkIntoTheChaser(const std::shared_ptr<Seen>& seen) {
  return {"walked up to the chaser until it strikes",
          [](Autoplayer&) { return Autoplayer::exists("oJumpscareRuvidu"); },
          [](Autoplayer& p) {
            const rt::Instance* c = Chaser();
            const oMousePlayer* h = Hand();
            if (!c || !h || h->idle) return;
            p.avoid.clear();
            if (p.walk_to(c->x, c->y, 2)) p.release_all();
          },
          3000,
          {},
          [seen](Autoplayer& p) {
            ASSERT_NO_FATAL_FAILURE(NoteTheLabyrinthsCatch(p, *seen));
            EXPECT_TRUE(Autoplayer::playing("aJumpscareHand"));
            EXPECT_FALSE(Autoplayer::playing("aCaughtFish")) << "the chase music stops";
            EXPECT_TRUE(Hand()->idle);
            EXPECT_TRUE(HumPaused()) << "the scare pauses every sound";
          }};
}

/// The Hand waits beside the nearest gate for it to open, steps into it and stands there until it
/// shuts on it.
Step StandInAGate(const std::shared_ptr<Seen>& seen) {
  auto gate = std::make_shared<const rt::Instance*>(nullptr);
  return {"stood in an open gate until it shuts",
          [](Autoplayer&) { return Autoplayer::exists("oJumpscareLabyrinth"); },
          [gate](Autoplayer& p) {
            const oMousePlayer* h = Hand();
            if (!h || h->idle) return;
            if (!*gate) {
              const rt::ObjectType* type = rt::object_find("oLabyrinthGate");
              double best = std::numeric_limits<double>::max();
              rt::with<rt::Instance>([&](rt::Instance& g) {
                const double d = std::hypot(g.xstart - h->x, g.ystart - h->y);
                if (&g.type() == type && d < best) {
                  best = d;
                  *gate = &g;
                }
              });
            }
            if (!*gate) return;
            const rt::Instance& g = **gate;
            p.avoid.clear();
            const bool open = StateOf(&g) == "OPEN";
            const bool inside = std::abs(h->x - g.xstart) < kGateHalfWidthPx / 2;
            const double side = h->x < g.xstart ? -kBesideTheGatePx : kBesideTheGatePx;
            const bool there = open || inside ? p.walk_to(g.xstart, g.ystart, 3)
                                              : p.walk_to(g.xstart + side, g.ystart, 3);
            if (there) p.release_all();
          },
          6000,
          {},
          [seen](Autoplayer& p) {
            ASSERT_NO_FATAL_FAILURE(NoteTheLabyrinthsCatch(p, *seen));
            EXPECT_FALSE(Autoplayer::exists("oRuviduLabyrinth")) << "the chaser goes at once";
            EXPECT_TRUE(Autoplayer::playing("aJumpscareLow"));
            EXPECT_TRUE(Hand()->idle);
            EXPECT_TRUE(HumPaused()) << "the scare pauses every sound";
          }};
}

/// The labyrinth's respawn: a new Hand with the lantern at the respawn point the scare began with,
/// the chaser parked outside the maze, nothing saved.
Step RespawnAtTheLastMapPost(const std::shared_ptr<Seen>& seen) {
  return {"the respawn at the last map post",
          [](Autoplayer&) {
            const oMousePlayer* h = Hand();
            return h && !h->idle && h->state == "MOVE" && !Autoplayer::exists("oJumpscare");
          },
          {},
          kRespawnFrames + kRespawnReleaseFrames + 60,
          {},
          [seen](Autoplayer& p) {
            EXPECT_EQ(p.frames() - seen->at, kRespawnFrames + kRespawnReleaseFrames);
            const oMousePlayer* h = Hand();
            const rt::Instance* post = LastPost();
            ASSERT_NE(post, nullptr);
            EXPECT_DOUBLE_EQ(seen->spawnx, post->x)
                << "the respawn point is the last map post's place";
            EXPECT_DOUBLE_EQ(seen->spawny, post->y);
            EXPECT_DOUBLE_EQ(h->x, seen->spawnx);
            EXPECT_DOUBLE_EQ(h->y, seen->spawny + chases::kStandBelowPostPx)
                << "just below the post, where it is seen";
            EXPECT_TRUE(h->lantern) << "the new Hand carries the lantern";
            EXPECT_EQ(p.room(), "lvLabyrinth");
            const rt::Instance* c = Chaser();
            ASSERT_NE(c, nullptr);
            EXPECT_DOUBLE_EQ(c->xstart, kParkedChaserX);
            EXPECT_DOUBLE_EQ(c->ystart, kParkedChaserY);
            EXPECT_EQ(StateOf(c), "WAIT");
            EXPECT_EQ(ReadFile(p.save_dir() / "save.txt"), seen->save) << "a respawn saves nothing";
            EXPECT_TRUE(Autoplayer::playing("aFlowerEye"));
            EXPECT_FALSE(HumPaused()) << "the sounds the scare paused play on";
          }};
}

// --- The tunnels
// ----------------------------------------------------------------------------------

/// At the first fork the cursor is held over each opening while its rings are watched, and the
/// opening whose rings run slow is taken.
Step TakeTheSlowOpening() {
  auto since = std::make_shared<long>(-1);
  auto speed = std::make_shared<std::array<double, 2>>();
  auto pick = std::make_shared<int>(-1);
  return {
      "the opening with the slow rings taken at the first fork",
      [](Autoplayer& p) { return p.room() == "qmrLabyrinthL" || p.room() == "qmrLabyrinthR"; },
      [since, speed, pick](Autoplayer& p) {
        const oColButton* zone[2] = {ZoneWithButton(0), ZoneWithButton(1)};
        const rt::Instance* waves = Autoplayer::find("oHandAudioWaves");
        if (!zone[0] || !zone[1] || !waves || !Autoplayer::exists("oMouse") ||
            !Autoplayer::holder().empty())
          return;
        if (*since < 0) *since = p.frames();
        const long at = p.frames() - *since;
        for (int side = 0; side < 2; ++side) {
          double sx = 0, sy = 0;
          rt::room_to_screen(MidX(*zone[side]), MidY(*zone[side]), sx, sy);
          if (at == 40L * side) p.mouse(sx, sy);
          if (at == 40L * side + 39) (*speed)[static_cast<size_t>(side)] = waves->image_speed;
        }
        if (at == 80) *pick = (*speed)[1] < (*speed)[0] ? 1 : 0;
        if (*pick >= 0 && at > 80) DoublePressAt(MidX(*zone[*pick]), MidY(*zone[*pick]))(p);
      },
      1500,
      {},
      [speed, pick](Autoplayer&) {
        EXPECT_LT((*speed)[static_cast<size_t>(*pick)], (*speed)[static_cast<size_t>(1 - *pick)])
            << "the rings over the two openings ran at different speeds";
      }};
}

Step ThroughThePassageToTheWrongEnd() {
  return {"through the passage to its end",
          [](Autoplayer& p) { return In(p, "qmrLabyrinthWrong"); },
          [](Autoplayer& p) {
            if (const oColButton* z = ZoneWithButton(0); z && Autoplayer::exists("oMouse"))
              DoublePressAt(MidX(*z), MidY(*z))(p);
          },
          1500,
          {},
          {}};
}

std::vector<Step> TheTunnelScare(const std::shared_ptr<Seen>& seen) {
  return {
      {"the tunnel scare",
       [](Autoplayer&) { return Autoplayer::exists("oJumpscareRuviduTunnel"); },
       {},
       600,
       {},
       [seen](Autoplayer& p) {
         seen->at = p.frames();
         seen->save = ReadFile(p.save_dir() / "save.txt");
         EXPECT_TRUE(Autoplayer::playing("aJumpscareHand"));
         // The wrong end fell silent but for what waited there.
         EXPECT_FALSE(Autoplayer::playing("aBreathL"));
         EXPECT_FALSE(Autoplayer::playing("aBreathR"));
         EXPECT_FALSE(Autoplayer::playing("aAmbience4"));
         EXPECT_FALSE(Autoplayer::exists("oLabyrinthTunnel")) << "the way drawn ends there";
       }},
      {"back at the first fork",
       [](Autoplayer& p) { return In(p, "qmrLabyrinth1"); },
       {},
       kTunnelRestartFrames + 60,
       {},
       [seen](Autoplayer& p) {
         EXPECT_GE(p.frames() - seen->at, kTunnelRestartFrames);
         EXPECT_LE(p.frames() - seen->at, kTunnelRestartFrames + 5);
         EXPECT_EQ(ReadFile(p.save_dir() / "save.txt"), seen->save) << "a restart saves nothing";
         EXPECT_TRUE(Autoplayer::exists("oLabyrinthTunnel")) << "the first fork draws its way anew";
       }},
  };
}

// --- The portal ----------------------------------------------------------------------------------

/// Each frame of the fall the Hand is steered onto the line of the nearest rock on its way.
void SteerIntoTheRocks(Autoplayer& p) {
  const oMousePlayer* h = Hand();
  for (const char* k : {"left", "right", "up", "down"}) p.key(k, false);
  const oPortal* portal = rt::instance_first<oPortal>();
  if (!h || !portal || h->state != "MOVE_PORTAL") return;
  const bool side = portal->side;
  double best = std::numeric_limits<double>::max(), line = side ? h->y : h->x;
  for (const char* cls : {"oPortalProjectile", "oPortalProjectileSide", "oPortalProjectileSide1"}) {
    const rt::ObjectType* t = rt::object_find(cls);
    rt::with<rt::Instance>([&](rt::Instance& r) {
      if (&r.type() != t) return;
      const double d = std::hypot(r.x - h->x, r.y - h->y);
      if (d < best) {
        best = d;
        line = side ? r.y : r.x;
      }
    });
  }
  const double at = side ? h->y : h->x;
  if (std::abs(line - at) > 2) {
    if (side)
      p.key(line > at ? "down" : "up", true);
    else
      p.key(line > at ? "right" : "left", true);
  }
}

std::vector<Step> FallIntoTheRocks() {
  // The health the controller had last, and whether it warned of the last hit.
  auto health = std::make_shared<int>(kPortalHealth);
  auto warned = std::make_shared<bool>(false);
  return {
      {"steered into the rocks until the sixth",
       [](Autoplayer&) { return Autoplayer::exists("oTooBad"); },
       [health, warned](Autoplayer& p) {
         if (const oPortal* portal = rt::instance_first<oPortal>()) {
           *health = portal->hp;
           *warned = *warned || portal->warn;
         }
         SteerIntoTheRocks(p);
       },
       4000,
       {},
       [health, warned](Autoplayer& p) {
         p.release_all();
         EXPECT_EQ(*health, 0) << "six hits take all the fall's health";
         EXPECT_TRUE(*warned) << "the last hit was warned of";
         EXPECT_FALSE(Autoplayer::exists("oPortal")) << "no more rocks come";
         EXPECT_FALSE(Autoplayer::exists("oMousePlayer"));
         EXPECT_FALSE(Autoplayer::playing("aPortal"));
       }},
      {"the fall started afresh",
       [](Autoplayer& p) { return In(p, "lvPortal") && p.entered("lvPortalRestart") >= 0; },
       {},
       600,
       {},
       [](Autoplayer&) {
         const oPortal* portal = rt::instance_first<oPortal>();
         ASSERT_NE(portal, nullptr);
         EXPECT_EQ(portal->hp, kPortalHealth);
         EXPECT_FALSE(portal->hit);
         EXPECT_FALSE(portal->side);
         ASSERT_NE(Hand(), nullptr);
         EXPECT_EQ(Hand()->state, "MOVE_PORTAL");
       }},
  };
}

// --- The rows
// --------------------------------------------------------------------------------------

struct MazeLoss {
  const char* name;
  const char* fixture;  // the checkpoint's save files the row continues from
  std::vector<Step> (*road)();
  const char* rooms;  // rooms the row must enter, in this order
  const char* ends_in;
};

void PrintTo(const MazeLoss& l, std::ostream* os) {
  *os << l.name;
}

std::vector<Step> Join(std::vector<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (std::vector<Step>& part : parts)
    for (Step& s : part) all.push_back(std::move(s));
  return all;
}

// The hedge labyrinth's losses come after the first map post, the respawn point they return to;
// the road goes on to the second post.
std::vector<Step> AfterTheFirstPost(std::vector<Step> loss) {
  const std::vector<Step> road = TheLabyrinthToTheCredits();
  return Join({StepsBefore(road, "the map post 4"), std::move(loss),
               StepsBefore(StepsFrom(road, "the map post 4"), "the spray mark")});
}

std::vector<Step> SearchlightThenChaser() {
  const auto seen = std::make_shared<Seen>();
  return AfterTheFirstPost({StandInABeam(seen), TheChaserLetLoose(seen), WalkIntoTheChaser(seen),
                            RespawnAtTheLastMapPost(seen)});
}

std::vector<Step> GateShut() {
  const auto seen = std::make_shared<Seen>();
  return AfterTheFirstPost({StandInAGate(seen), RespawnAtTheLastMapPost(seen)});
}

std::vector<Step> IntoTheTunnels() {
  std::vector<Step> s;
  ContinueFromTheMenu(s, "qmrLabyrinth1");
  return s;
}

std::vector<Step> TunnelWrongTurn() {
  const auto seen = std::make_shared<Seen>();
  const std::vector<Step> road = TheLabyrinthToTheCredits();
  return Join({IntoTheTunnels(),
               {TakeTheSlowOpening(), ThroughThePassageToTheWrongEnd()},
               TheTunnelScare(seen),
               StepsBefore(StepsFrom(road, "the tunnels"), "up to the labyrinth's end")});
}

std::vector<Step> PortalFall() {
  const std::vector<Step> road = TheLabyrinthToTheCredits();
  return Join(
      {IntoTheTunnels(),
       StepsBefore(StepsFrom(road, "the tunnels"), "the fall through the portal"),
       FallIntoTheRocks(),
       StepsBefore(StepsFrom(road, "the fall through the portal"), "the knock at the house"),
       {{"the town reached after a clean second fall",
         [](Autoplayer&) { return true; },
         {},
         10,
         {},
         [](Autoplayer& p) {
           // The retry starts the fall with nothing against it: a fall without a hit
           // still earns the portal's achievement.
           EXPECT_EQ(p.saved_settings().value("a16", 0), 1);
         }}}});
}

const MazeLoss kMazeLosses[] = {
    {"ASearchlightThenTheChaser", "lvGardenLabyrinth", SearchlightThenChaser, "lvLabyrinth",
     "lvLabyrinth"},
    {"AGateShutOnTheHand", "lvGardenLabyrinth", GateShut, "lvLabyrinth", "lvLabyrinth"},
    {"AWrongTurnInTheTunnels", kTunnelsFixture, TunnelWrongTurn,
     "qmrLabyrinth1 qmrLabyrinthWrong lvGardenLabyrinth2", "lvGardenLabyrinth2"},
    {"SixHitsInThePortalFall", kTunnelsFixture, PortalFall, "lvPortal lvPortalRestart lvDunmere",
     "lvDunmere"},
};

const bool kRegistered = AddOtherRoad("MazeLosses", "qmrLabyrinthWrong lvPortalRestart");

class MazeLosses : public ::testing::TestWithParam<MazeLoss> {};

TEST_P(MazeLosses, LostOnceThenWonAndTheRoadGoesOn) {
  const MazeLoss& l = GetParam();
  const fs::path fixture = fs::path(TEST_DATA_DIR) / "chapter" / l.fixture;
  ASSERT_TRUE(fs::exists(fixture / "save.txt")) << fixture;
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save", fixture);
  bool blocked = false;
  const std::string why = p.play(l.road(), blocked);
  EXPECT_EQ(why, "");
  EXPECT_FALSE(blocked);
  EXPECT_EQ(p.room(), l.ends_in);
  EXPECT_EQ(p.stuck(), "");
  long last = -1;
  for (const std::string& r : Words(l.rooms)) {
    EXPECT_GT(p.entered(r), last) << r << " was not entered in the row's order";
    last = p.entered(r);
  }
  // The input it gave, replayed once by the executable with the same seed, ends the same.
  ExpectTheReplayEndsTheSame(p, tmp.path() / "replay", fixture);
}

INSTANTIATE_TEST_SUITE_P(Losing, MazeLosses, ::testing::ValuesIn(kMazeLosses),
                         [](const ::testing::TestParamInfo<MazeLoss>& i) {
                           return std::string(i.param.name);
                         });

// The tunnels' checkpoint the tunnels' rows continue from is the last stretch's own: this plays
// the stretch up to the tunnels' entry and expects the save files it has there to be the fixture's
// (what a continued road decides itself aside); with CHAPTER_FIXTURES=DIR it writes them into
// DIR/qmrLabyrinth/ instead (after a change of the labyrinth's road).
TEST(MazeLossFixtures, TheTunnelsCheckpointIsTheLastStretchsOwn) {
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save", fs::path(TEST_DATA_DIR) / "chapter" / "lvGardenLabyrinth");
  bool blocked = false;
  ASSERT_EQ(p.play(StepsBefore(TheLabyrinthToTheCredits(), "the tunnels"), blocked), "");
  p.frame();
  p.frame();
  ASSERT_EQ(p.saved_progress().value("deathRoom", ""), "qmrLabyrinth1");
  if (const char* out = std::getenv("CHAPTER_FIXTURES")) {
    WriteFixture(p.save_dir(), fs::path(out) / kTunnelsFixture);
    return;
  }
  EXPECT_EQ(DiffersFromFixture(p.save_dir(), fs::path(TEST_DATA_DIR) / "chapter" / kTunnelsFixture,
                               true),
            "")
      << "the tunnels' fixture is not the stretch's (write it anew with "
         "CHAPTER_FIXTURES=tests/data/chapter)";
}

}  // namespace
}  // namespace chapter
