// The losing road of the lake, the night woods and the basement: each game of those stretches lost
// once the way a player loses it (the clock run out with no fish caught, a swim into an evil fish,
// a walk up to the woods creature in the open, the vent that does not pulse, a crawl past the piano
// without hiding), its respawn or retry checked (the room played again, where the player stands,
// the game's state fresh, the save files untouched by the loss), then won with the stretch's own
// steps and the road followed on to the next room. Each row replays its input through the
// executable with the same seed.
//
// Run alone: ctest --preset default -R '^Losing/WildLosses'
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "chapter/basement_stretch.h"
#include "chapter/lake_stretch.h"
#include "chapter/woods_stretch.h"
#include "chases/basement/oHandCrawl.h"
#include "chases/basement/oRidaPiano.h"
#include "chases/lake/oEvilFish.h"
#include "chases/jumpscares.h"
#include "chases/oJumpscareEnd.h"
#include "core/oSettings.h"
#include "dialogue/actors/oZizCrawl.h"
#include "minigames/lake/oUnderwaterHUD.h"
#include "minigames/vent/oZizVent.h"
#include "runtime/collision.h"
#include "runtime/room.h"
#include "support/harness.h"
#include "world/avatar/oMousePlayer.h"
#include "world/light/lights.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {

const bool kRegistered = AddOtherRoad("WildLosses", "lvZizVentDeadEnd");

oMousePlayer* Hand() { return rt::instance_first<oMousePlayer>(); }

std::uint64_t Id(const rt::Instance& i) {
  return (std::uint64_t{i.handle().slot} << 32) | i.handle().generation;
}

std::string StateOf(const char* cls) {
  const rt::Instance* i = Autoplayer::find(cls);
  return i ? Autoplayer::fields(*i).value("state", "?") : "none";
}

/// The stretch's steps from the one called `from` up to (not with) the one called `before`.
std::vector<Step> Between(const std::vector<Step>& steps, const std::string& from,
                          const std::string& before) {
  return StepsBefore(StepsFrom(steps, from), before);
}

void Append(std::vector<Step>& to, std::vector<Step> more) {
  for (Step& s : more) to.push_back(std::move(s));
}

/// A later run: the logo, the warning, the title, the menu's play, chapter 1, continue, and the
/// loading screen into the checkpoint room.
std::vector<Step> ContinueFromTheMenu(const std::string& checkpoint) {
  auto tap_until = [](const std::string& name, const std::string& room, long every) {
    return Step{name, [room](Autoplayer& p) { return In(p, room); },
                [every](Autoplayer& p) {
                  if (p.frames() % every == 0) p.tap("z");
                },
                900, {}, {}};
  };
  return {WaitFor("the logo", "WARNING", 2000), tap_until("the warning", "TITLE", 20),
          tap_until("the title", "MENU", 20),
          tap_until("play, chapter 1, continue", "LOADCH1", 30),
          WaitFor("the loading screen", checkpoint, 600)};
}

// --- What a loss leaves behind ------------------------------------------------------------------

/// What stood when the game was lost: an instance of the room the loss leaves (a room played
/// again is built anew, so its instances are new ones), and the checkpoint of the save files.
struct Lost {
  std::uint64_t placed = 0;
  std::string deathRoom;
  int act = 0;
};

/// Notes what stands at the loss; `cls` is a class the room places (it comes back new).
void NoteTheLoss(Autoplayer& p, Lost& lost, const char* cls) {
  const rt::Instance* i = Autoplayer::find(cls);
  ASSERT_NE(i, nullptr) << cls;
  lost.placed = Id(*i);
  lost.deathRoom = p.saved_progress().value("deathRoom", "");
  lost.act = p.saved_settings().value("currentAct", 0);
  EXPECT_FALSE(lost.deathRoom.empty());
}

/// Waits until `room` is built anew after the loss (its placed `cls` is a new instance); the loss
/// wrote no checkpoint.
Step PlayedAgain(const std::string& room, const char* cls, std::shared_ptr<Lost> lost,
                 long limit, std::function<void(Autoplayer&)> then = {}) {
  return {room + " played again",
          [room, cls, lost](Autoplayer& p) {
            const rt::Instance* i = Autoplayer::find(cls);
            return In(p, room) && i && Id(*i) != lost->placed;
          },
          {}, limit, {},
          [lost, then](Autoplayer& p) {
            EXPECT_EQ(p.saved_progress().value("deathRoom", ""), lost->deathRoom)
                << "a loss writes no checkpoint";
            EXPECT_EQ(p.saved_settings().value("currentAct", 0), lost->act);
            if (then) then(p);
          }};
}

// --- Under the lake -----------------------------------------------------------------------------

const oUnderwaterHUD* Hud() { return rt::instance_first<oUnderwaterHUD>(); }

Step ContestStarts(const std::string& where) {
  return {"the contest's clock in " + where, [](Autoplayer&) { return Hud() != nullptr; }, {}, 900,
          {}, {}};
}

/// The nearest evil fish that can see the Hand, by the gap between their boxes.
const oEvilFish* NearestEvilFish(const oMousePlayer& h, double within) {
  const oEvilFish* near = nullptr;
  double best = within;
  rt::with<oEvilFish>([&](oEvilFish& f) {
    const double d = rt::distance_to_object(h, f);
    if (f.a > 0.2 && d < best) {
      best = d;
      near = &f;
    }
  });
  return near;
}

// How near an evil fish may come to the idle swimmer, a little beyond where either kind notices
// it, and how far the swimmer flees then; the margin it keeps from the room's edges.
constexpr double kShyOfFishPx = 220, kShyFleePx = 160, kShyEdgePx = 110;

bool Toucher(const oEvilFish& f) { return f.is<oLakeEvilFish1>() || f.is<oLakeEvilFish2>(); }

/// Swims away from an evil fish, sliding along the room's edges.
void FleeFrom(Autoplayer& p, const oMousePlayer* h, const oEvilFish* f) {
  const double w = rt::room_width(), ht = rt::room_height();
  double dx = h->x - f->x, dy = h->y - f->y;
  const double len = std::max(1.0, std::hypot(dx, dy));
  dx /= len;
  dy /= len;
  double tx = h->x + dx * kShyFleePx, ty = h->y + dy * kShyFleePx;
  // Pressed against an edge: slip along it, away from the fish's side.
  if (tx < kShyEdgePx || tx > w - kShyEdgePx) ty = h->y + (dy >= 0 ? kShyFleePx : -kShyFleePx);
  if (ty < kShyEdgePx || ty > ht - kShyEdgePx) tx = h->x + (dx >= 0 ? kShyFleePx : -kShyFleePx);
  p.walk_to(std::clamp(tx, kShyEdgePx, w - kShyEdgePx), std::clamp(ty, kShyEdgePx, ht - kShyEdgePx),
            0);
  if (h->boost) p.tap("x");
}

/// A player who only keeps away from the evil fish and catches nothing: the clock runs out.
void SwimShy(Autoplayer& p) {
  const oMousePlayer* h = Hand();
  if (!h || h->idle) return p.release_all();
  const oEvilFish* f = NearestEvilFish(*h, kShyOfFishPx);
  if (!f) return p.release_all();
  FleeFrom(p, h, f);
}

/// The contest lost on the clock: no fish caught while Rida scores, the failure banner, the same
/// room built anew with a fresh start banner and a fresh clock.
void LoseTheContestOnTheClock(std::vector<Step>& s, const std::string& room) {
  auto lost = std::make_shared<Lost>();
  auto fish = std::make_shared<int>(0);
  s.push_back(ContestStarts(room));
  s.back().then = [fish](Autoplayer&) { *fish = Controller()->handFish; };
  s.push_back({"the contest in " + room + " lost on the clock",
               [](Autoplayer&) { return Autoplayer::exists("oTooBad"); }, SwimShy, 6000, {},
               [lost, fish](Autoplayer& p) {
                 const oUnderwaterHUD* hud = Hud();
                 ASSERT_NE(hud, nullptr);
                 EXPECT_EQ(hud->points, 0);
                 EXPECT_GT(hud->skyepoints, 0) << "Rida scored";
                 EXPECT_LT(hud->time, 1);
                 EXPECT_EQ(Controller()->handFish, *fish);
                 EXPECT_FALSE(Autoplayer::exists("oGoodJob"));
                 NoteTheLoss(p, *lost, "oMousePlayer");
               }});
  s.push_back(PlayedAgain(room, "oMousePlayer", lost, 900, [](Autoplayer&) {
    EXPECT_TRUE(Autoplayer::exists("oGardenStart")) << "the contest starts again with its banner";
    EXPECT_EQ(Hud(), nullptr) << "no clock before the banner ends";
  }));
  s.push_back(ContestStarts(room + ", again"));
  s.back().then = [](Autoplayer&) {
    EXPECT_EQ(Hud()->points, 0);
    EXPECT_EQ(Hud()->skyepoints, 0);
    EXPECT_GE(Hud()->time, 89);
  };
}

std::vector<Step> TheFirstContestLostThenWon() {
  const std::vector<Step> lake = TheLake();
  std::vector<Step> s = StepsBefore(lake, "the first contest, won");
  LoseTheContestOnTheClock(s, "lvGardenLakeBelow");
  Append(s, Between(lake, "the first contest, won", "Dazoro fishes the Hand in again"));
  return s;
}

std::vector<Step> TheSecondContestLostThenWon() {
  const std::vector<Step> lake = TheLake();
  std::vector<Step> s = StepsBefore(lake, "the second contest, won");
  LoseTheContestOnTheClock(s, "lvGardenLakeBelow1");
  Append(s, Between(lake, "the second contest, won", "the lake at dusk"));
  return s;
}

/// Swims straight at the first fish of a kind until `done`.
/// Swims straight at the first fish of a kind until `done`, by dashes; when `shy` is set, keeps
/// away from the touchers on the way (a player who wants the grabber, not the jumpscare).
template <class Fish>
Step SwimInto(const std::string& name, std::function<bool(Autoplayer&)> done, long limit,
              bool shy = false) {
  return {name, std::move(done),
          [shy](Autoplayer& p) {
            const Fish* f = rt::instance_first<Fish>();
            const oMousePlayer* h = Hand();
            if (!f || !h || h->idle) return p.release_all();
            if (shy) {
              const oEvilFish* toucher = nullptr;
              rt::with<oEvilFish>([&](oEvilFish& e) {
                if (Toucher(e) && rt::distance_to_object(*h, e) < kShyOfFishPx) toucher = &e;
              });
              if (toucher) return FleeFrom(p, h, toucher);
            }
            p.walk_to(f->x, f->y, 0);
            if (h->boost && rt::distance_to_object(*h, *f) > 60) p.tap("x");
          },
          limit, {}, {}};
}

std::vector<Step> TheLastContestLostTwiceThenLasted() {
  const std::vector<Step> lake = TheLake();
  std::vector<Step> s = StepsBefore(lake, "the last contest, lasted");
  // The toucher: its jumpscare and the same room again.
  auto touched = std::make_shared<Lost>();
  s.push_back(ContestStarts("lvGardenLakeBelow2"));
  s.push_back(SwimInto<oLakeEvilFish1>(
      "swum into the toucher", [](Autoplayer&) { return Autoplayer::exists("oJumpscareFish"); },
      2400));
  s.back().then = [touched](Autoplayer& p) {
    EXPECT_TRUE(Autoplayer::playing("aJumpscareFish"));
    EXPECT_EQ(Hud(), nullptr) << "the toucher's catch removes the contest's clock";
    NoteTheLoss(p, *touched, "oMousePlayer");
  };
  s.push_back({"the jumpscare's black", [](Autoplayer&) { return Autoplayer::exists("oJumpscareEnd"); },
               {}, 600, {}, [](Autoplayer&) {
                 EXPECT_FALSE(Autoplayer::exists("oJumpscareFish"));
                 EXPECT_TRUE(Hand()->idle) << "the toucher holds the Hand";
                 EXPECT_FALSE(Hand()->show);
               }});
  s.push_back(PlayedAgain("lvGardenLakeBelow2", "oMousePlayer", touched, 600, [](Autoplayer&) {
    EXPECT_TRUE(Autoplayer::exists("oGardenStart"));
    EXPECT_EQ(StateOf("oLakeEvilFish1"), "") << "the toucher starts afresh";
  }));
  // The grabber: held with no escape pressed until its time runs out, the failure banner, and
  // the same room again (not on to the contest's end).
  auto grabbed = std::make_shared<Lost>();
  s.push_back(ContestStarts("lvGardenLakeBelow2, again"));
  s.push_back(SwimInto<oLakeEvilFish3>("swum into the grabber",
                                       [](Autoplayer&) { return StateOf("oLakeEvilFish3") == "CAUGHT"; },
                                       2400, true));
  s.back().then = [](Autoplayer& p) { p.release_all(); };
  s.push_back({"held until the grab runs out", [](Autoplayer&) { return Autoplayer::exists("oTooBad"); },
               [](Autoplayer& p) { p.release_all(); }, 700, {},
               [grabbed](Autoplayer& p) {
                 EXPECT_EQ(StateOf("oLakeEvilFish3"), "KILL");
                 EXPECT_FALSE(Hand()->show) << "the grab hides the Hand to the end";
                 EXPECT_TRUE(Hand()->idle);
                 EXPECT_FALSE(Autoplayer::exists("oGoodJob"));
                 NoteTheLoss(p, *grabbed, "oMousePlayer");
               }});
  s.push_back(PlayedAgain("lvGardenLakeBelow2", "oMousePlayer", grabbed, 900, [](Autoplayer& p) {
    EXPECT_FALSE(p.rooms_entered().count("lvGardenLakeEnd")) << "a lost grab goes on to the end";
    EXPECT_TRUE(Autoplayer::exists("oGardenStart"));
  }));
  Append(s, Between(lake, "the last contest, lasted", "the fish attack"));
  // The contest lasted: the evil fish eat the canoe on the lake, and the road goes on to the
  // cabin by night.
  s.push_back({"the eaten scene", [](Autoplayer&) { return Autoplayer::exists("oLakeEvilFishEat"); },
               {}, 6000, {}, {}});
  Append(s, StepsFrom(lake, "the fish attack"));
  return s;
}

// --- The first night woods -----------------------------------------------------------------------

// The creature wakes at 250 px from the Hand (box to box); the road keeps 257 from it.
constexpr double kWakePx = 250;

/// The Hand walks right up to the woods creature and into its arms, until their boxes touch: a gap
/// of a pixel is still out of its reach, a creature that has come to the corner of the Hand's cell
/// (its goal) stands there, and a Hand pressed against a wall's top edge is a goal the hunt's grid
/// can't reach.
void IntoTheCreaturesArms(Autoplayer& p) {
  const rt::Instance* c = Autoplayer::find("oHandThing");
  const oMousePlayer* h = Hand();
  if (!c || !h || h->idle) return p.release_all();
  if (rt::distance_to_object(*c, *h) > 0)
    p.walk_to(c->x, c->y, 0);
  else
    p.release_all();
}

std::vector<Step> TheFirstWoodsCreatureCatchesTheHand() {
  std::vector<Step> woods = ContinueFromTheMenu("lvGardenLakeCabin2");
  Append(woods, TheNightWoodsSteps());
  std::vector<Step> s = StepsBefore(woods, "the way out of the first woods");
  auto lost = std::make_shared<Lost>();
  s.push_back({"the creature asleep as the road leaves it", [](Autoplayer&) { return true; }, {}, 1,
               {}, [](Autoplayer&) { EXPECT_EQ(StateOf("oHandThing"), "WAIT"); }});
  // Up to the creature in the open, until it wakes, sees the Hand, hunts it and kills it.
  s.push_back({"the creature woken", [](Autoplayer&) { return StateOf("oHandThing") != "WAIT"; },
               [](Autoplayer& p) {
                 const rt::Instance* c = Autoplayer::find("oHandThing");
                 if (c && Autoplayer::holder().empty()) p.walk_to(c->x, c->y, 8);
               },
               3000, {}, [](Autoplayer&) {
                 const rt::Instance* c = Autoplayer::find("oHandThing");
                 ASSERT_NE(c, nullptr);
                 EXPECT_LT(rt::distance_to_object(*c, *Hand()), kWakePx);
               }});
  s.push_back({"caught in the open",
               [](Autoplayer&) { return Autoplayer::exists("oJumpscareHand"); },
               IntoTheCreaturesArms,
               3000, {}, [lost](Autoplayer& p) {
                 EXPECT_TRUE(Autoplayer::playing("aJumpscareHand"));
                 EXPECT_TRUE(Hand()->idle) << "the kill freezes the Hand";
                 NoteTheLoss(p, *lost, "oHandThing");
               }});
  auto black = std::make_shared<long>(0);
  s.push_back({"the jumpscare's end", [](Autoplayer&) { return Autoplayer::exists("oJumpscareEnd"); },
               {}, 600, {}, [black](Autoplayer& p) {
                 *black = p.frames();
                 EXPECT_FALSE(Autoplayer::exists("oJumpscareHand"));
                 EXPECT_TRUE(rt::instance_first<oJumpscareEnd>()->darken);
               }});
  s.push_back(PlayedAgain("lvWoodsLake1", "oHandThing", lost, 600, [black](Autoplayer& p) {
    EXPECT_EQ(StateOf("oHandThing"), "WAIT") << "the creature sleeps again";
    // 210 frames of black, then the fade's own frames into the room.
    EXPECT_GE(p.frames() - *black, 210);
    EXPECT_TRUE(Hand()->lantern) << "the Hand still carries the lantern";
  }));
  s.push_back({"the Hand free in lvWoodsLake1 again",
               [](Autoplayer& p) {
                 const oMousePlayer* h = Hand();
                 return In(p, "lvWoodsLake1") && h && !h->idle && h->state == "MOVE" &&
                        Autoplayer::holder().empty();
               },
               {}, 1200, {}, [](Autoplayer&) {
                 EXPECT_FALSE(Autoplayer::exists("oJumpscareEnd"));
               }});
  Append(s, Between(woods, "the way out of the first woods", "the Hand free in lvWoodsLake2"));
  return s;
}

double MidX(const rt::Instance& i) { return (i.bbox_left() + i.bbox_right()) / 2; }
double MidY(const rt::Instance& i) { return (i.bbox_top() + i.bbox_bottom()) / 2; }

// The gaps to the hunting creature at which the Hand starts and stops running (it runs a little
// faster than the creature hunts, and the creature gives up a hunt that loses sight of it).
constexpr double kCloseGap = 50, kFarGap = 90;

// The chained gate's talk zone, where the road stands when it goes to wake the creature.
constexpr double kChainedGateX = 860, kChainedGateY = 1545;

std::vector<Step> TheSecondWoodsCreatureCatchesTheHand() {
  std::vector<Step> woods = ContinueFromTheMenu("lvGardenLakeCabin2");
  Append(woods, TheNightWoodsSteps());
  std::vector<Step> s = StepsBefore(woods, "the creature led into the trap");
  auto lost = std::make_shared<Lost>();
  // Up to the creature where it roams, far from the trap, and into its arms.
  s.push_back({"caught before the trap",
               [](Autoplayer&) { return Autoplayer::exists("oJumpscareHand"); },
               IntoTheCreaturesArms,
               3000, {}, [lost](Autoplayer& p) {
                 EXPECT_EQ(Autoplayer::fields(*Autoplayer::find("oHandThingTrap")).value("state", ""),
                           "IDLE")
                     << "the trap is still set";
                 NoteTheLoss(p, *lost, "oHandThingTrap");
               }});
  s.push_back(PlayedAgain("lvWoodsLake2", "oHandThingTrap", lost, 900));
  // 180 frames into the fade the Hand is put by the way in, the chain gate still shut.
  s.push_back({"the Hand put back on the path",
               [](Autoplayer&) { return !Autoplayer::exists("oJumpscareEnd"); }, {}, 600, {},
               [](Autoplayer&) {
                 // Placed there; its body may settle by a pixel or two on the next frames.
                 EXPECT_NEAR(Hand()->x, 1785, 3);
                 EXPECT_NEAR(Hand()->y, 1384, 3);
                 EXPECT_EQ(StateOf("oHandThing"), "WAIT");
                 EXPECT_TRUE(Hand()->lantern);
               }});
  s.push_back({"the Hand free in lvWoodsLake2 again",
               [](Autoplayer& p) {
                 const oMousePlayer* h = Hand();
                 return In(p, "lvWoodsLake2") && h && !h->idle && h->state == "MOVE" &&
                        Autoplayer::holder().empty();
               },
               {}, 1200, {}, {}});
  // Back down the path to the chained gate, beyond the trap from the creature's ground, where the
  // road stood when it woke the creature.
  s.push_back({"back by the chained gate",
               [](Autoplayer&) {
                 const oMousePlayer* h = Hand();
                 return h && std::hypot(h->x - kChainedGateX, h->y - kChainedGateY) <= 6;
               },
               [](Autoplayer& p) { p.walk_to(kChainedGateX, kChainedGateY, 4); }, 1500, {}, {}});
  // The creature woken again and led into the trap: still while it stares (walking off in those
  // 60 frames takes the Hand out of its sight and it wanders off), then down to the trap, running
  // when it comes close.
  s.push_back({"the creature led into the trap, still while it stares",
               [](Autoplayer&) { return StateOf("oHandThingTrap") == "TRAPPED"; },
               [](Autoplayer& p) {
                 const rt::Instance* c = Autoplayer::find("oHandThing");
                 const rt::Instance* t = Autoplayer::find("oHandThingTrap");
                 const oMousePlayer* h = Hand();
                 if (!c || !t || !h || !Autoplayer::holder().empty()) return p.release_all();
                 const std::string state = StateOf("oHandThing");
                 if (state == "CAUGHT") return p.release_all();
                 if (state != "MOVE") {
                   p.key("shift", false);
                   p.walk_to(c->x, c->y, 8);
                   return;
                 }
                 const double gap = rt::distance_to_object(*c, *h);
                 if (gap < kCloseGap) p.key("shift", true);
                 if (gap > kFarGap) p.key("shift", false);
                 if (p.walk_to(MidX(*t), MidY(*t), 2)) p.key("shift", false);
               },
               3000, {}, [](Autoplayer&) { EXPECT_FALSE(Autoplayer::exists("oHandThing")); }});
  Append(s, Between(StepsFrom(woods, "the creature led into the trap"),
                    "the Hand free in lvWoodsLake2", "the chest's lock"));
  return s;
}

// --- Under Rida's cabin ---------------------------------------------------------------------------

std::vector<Step> TheVentsDeadEnd() {
  const std::vector<Step> basement = TheBasementAndZiz();
  // One good pick first, so the dead end has a count to reset.
  std::vector<Step> s = StepsBefore(basement, "the vent that pulses, pick 2");
  s.push_back({"the vent that does not pulse", [](Autoplayer& p) { return In(p, "lvZizVentDeadEnd"); },
               [](Autoplayer& p) {
                 if (!In(p, "lvZizVentStart")) return;
                 const oColButton* z = AVentByItsLight(false);
                 const rt::Instance* cursor = Autoplayer::find("oMouse");
                 if (!z || !cursor) return;
                 if (p.frames() % 15 == 0) p.mouse(MidX(*z), MidY(*z));
                 if (p.frames() % 15 == 7 && rt::instance_overlaps(*cursor, *z))
                   p.click(MidX(*z), MidY(*z));
               },
               900, {}, [](Autoplayer&) {
                 const oZizVent* v = rt::instance_first<oZizVent>();
                 ASSERT_NE(v, nullptr) << "the puzzle goes on through the dead end";
               }});
  s.push_back({"the dead end's scene", [](Autoplayer&) { return Autoplayer::exists("oTextZizVentDeadEnd"); },
               {}, 300, {}, [](Autoplayer&) {
                 const oZizVent* v = rt::instance_first<oZizVent>();
                 ASSERT_NE(v, nullptr);
                 EXPECT_EQ(v->vent, 0) << "the dead end resets the good picks";
               }});
  s.push_back({"back at the vents' choice", [](Autoplayer& p) { return In(p, "lvZizVentStart"); },
               {}, 1500, {}, [](Autoplayer& p) {
                 const oZizVent* v = rt::instance_first<oZizVent>();
                 ASSERT_NE(v, nullptr);
                 EXPECT_EQ(v->gameOvers, 1) << "the dead end is counted";
                 EXPECT_EQ(v->vent, 0);
                 p.frame();
                 EXPECT_EQ(p.saved_progress().value("deathRoom", ""), "lvZizVentStart");
               }});
  // Four good picks again from the start: the first good pick no longer counts.
  std::vector<Step> picks = Between(basement, "the vent that pulses, pick 1", "the crawl's opening");
  for (Step& st : picks)
    if (st.name.rfind("the vent that pulses", 0) == 0) st.then = {};  // the road's no-dead-end check
  Append(s, std::move(picks));
  return s;
}

/// Crawls left in the open whatever the piano does, until its stop catches the crawler.
template <class C>
Step CaughtByThePiano(const std::string& name, std::shared_ptr<Lost> lost) {
  return {name, [](Autoplayer&) { return Autoplayer::exists("oJumpscareGardener"); },
          [](Autoplayer& p) {
            p.key("right", false);
            p.key("shift", false);
            const C* c = rt::instance_first<C>();
            const bool on_spot = c && c->hidden;
            // Off any hide spot: onward while on one, still while in the open.
            p.key("left", on_spot);
          },
          3000, {}, [lost](Autoplayer& p) {
            p.release_all();
            EXPECT_TRUE(Autoplayer::playing("aJumpscareHand"));
            const C* c = rt::instance_first<C>();
            ASSERT_NE(c, nullptr);
            EXPECT_FALSE(c->hidden);
            EXPECT_EQ(c->state, "") << "the jumpscare freezes the crawler";
            EXPECT_EQ(rt::instance_number<oJumpscareGardener>(), 1) << "one scare";
            NoteTheLoss(p, *lost, "oRidaPiano");
          }};
}

/// The piano's catch of crawler C, the one way back it makes, and the sneak played again.
template <class C>
std::vector<Step> ThePianoCatchesAndPlaysAgain(const std::string& name) {
  auto lost = std::make_shared<Lost>();
  return {CaughtByThePiano<C>(name, lost),
          {"the jumpscare's end", [](Autoplayer&) { return Autoplayer::exists("oJumpscareEnd"); },
           {}, 600, {}, [](Autoplayer&) {
             EXPECT_EQ(rt::instance_number<oJumpscareEnd>(), 1) << "one way back";
           }},
          PlayedAgain("lvRidaBasementSneak", "oRidaPiano", lost, 600)};
}

std::vector<Step> ThePianoCatchesTheCrawl() {
  const std::vector<Step> basement = TheBasementAndZiz();
  std::vector<Step> s = StepsBefore(basement, "the Hand's crawl");
  Append(s, ThePianoCatchesAndPlaysAgain<oHandCrawl>("the Hand's crawl caught in the open"));
  // 200 frames after the fade began the crawl is handed back to the player.
  s.push_back({"the crawl given back",
               [](Autoplayer&) {
                 const oHandCrawl* c = rt::instance_first<oHandCrawl>();
                 return c && c->state == "MOVE" && !Autoplayer::exists("oJumpscareEnd");
               },
               {}, 900, {}, [](Autoplayer&) {
                 const oHandCrawl* c = rt::instance_first<oHandCrawl>();
                 EXPECT_EQ(c->spd, 0.25);
                 EXPECT_FALSE(Autoplayer::exists("oCTSRidaPiano"));
                 EXPECT_FALSE(Controller()->handBasement);
                 const oRidaPiano* piano = rt::instance_first<oRidaPiano>();
                 ASSERT_NE(piano, nullptr);
                 EXPECT_GE(piano->alarm[oRidaPiano::kStopTimer], 1);
               }});
  Append(s, Between(basement, "the Hand's crawl", "the woods' end"));
  return s;
}

std::vector<Step> ThePianoCatchesZiz() {
  const std::vector<Step> basement = TheBasementAndZiz();
  std::vector<Step> s = StepsBefore(basement, "Ziz's crawl");
  Append(s, ThePianoCatchesAndPlaysAgain<oZizCrawl>("Ziz's crawl caught in the open"));
  // Ziz starts again from the end of the Hand's crawl; the Hand's crawl stays done.
  s.push_back({"Ziz's crawl given back",
               [](Autoplayer&) {
                 const oZizCrawl* z = rt::instance_first<oZizCrawl>();
                 return z && z->state == "MOVE" && !Autoplayer::exists("oJumpscareEnd");
               },
               {}, 900, {}, [](Autoplayer&) {
                 const oZizCrawl* z = rt::instance_first<oZizCrawl>();
                 EXPECT_NEAR(z->x, 1273, 1);
                 EXPECT_NEAR(z->y, 105, 1);
                 const oHandCrawl* c = rt::instance_first<oHandCrawl>();
                 ASSERT_NE(c, nullptr);
                 EXPECT_FALSE(c->visible);
                 EXPECT_EQ(c->state, "");
                 EXPECT_EQ(c->x, -200);
                 EXPECT_EQ(c->y, -200);
                 EXPECT_TRUE(Controller()->handBasement) << "the Hand's crawl counts still";
               }});
  Append(s, Between(basement, "Ziz's crawl", "the woods' end"));
  return s;
}

// --- The rows --------------------------------------------------------------------------------------

struct Loss {
  const char* name;
  const char* fixture;  // tests/data/chapter/ROOM
  std::vector<Step> (*steps)();
  const char* ends_in;  // the road goes on to this room after the win
  const char* rooms;    // rooms the row enters (space-separated)
};

void PrintTo(const Loss& l, std::ostream* os) { *os << l.name; }

const Loss kLosses[] = {
    {"TheFirstContest", "lvWoodsLake", TheFirstContestLostThenWon, "lvGardenLake1",
     "lvGardenLakeBelow lvGardenLakeStart"},
    {"TheSecondContestAgainstRida", "lvWoodsLake", TheSecondContestLostThenWon, "lvGardenLake2",
     "lvGardenLakeBelow1 lvGardenLakeStart1"},
    {"TheLastContestsToucherAndGrabber", "lvWoodsLake", TheLastContestLostTwiceThenLasted,
     "lvGardenLakeCabin2", "lvGardenLakeBelow2 lvGardenLakeEnd"},
    {"TheFirstWoodsCreature", "lvGardenLakeCabin2", TheFirstWoodsCreatureCatchesTheHand,
     "lvWoodsLake2", "lvWoodsLake1"},
    {"TheSecondWoodsCreature", "lvGardenLakeCabin2", TheSecondWoodsCreatureCatchesTheHand,
     "lvWoodsLake2", "lvWoodsLake2"},
    {"TheVentsDeadEnd", "lvRidaBasement", TheVentsDeadEnd, "lvRidaBasementSneak",
     "lvZizVentStart lvZizVentDeadEnd lvZizVentEnter lvZizVentEnd"},
    {"ThePianoSneak", "lvRidaBasement", ThePianoCatchesTheCrawl, "ctsWoodsEndStart",
     "lvRidaBasementSneak"},
    {"ThePianoSneakZizsCrawl", "lvRidaBasement", ThePianoCatchesZiz, "ctsWoodsEndStart",
     "lvRidaBasementSneak"},
};

class WildLosses : public ::testing::TestWithParam<Loss> {
 protected:
  test::TempDir tmp_;
};


TEST_P(WildLosses, LostOnceThenWonTheRoadGoesOn) {
  ASSERT_TRUE(kRegistered);
  const Loss& l = GetParam();
  const fs::path fixture = fs::path(TEST_DATA_DIR) / "chapter" / l.fixture;
  Autoplayer p(tmp_.path() / "save", fixture);
  bool blocked = false;
  EXPECT_EQ(p.play(l.steps(), blocked), "");
  EXPECT_FALSE(blocked);
  EXPECT_EQ(p.room(), l.ends_in);
  ExpectTheRoadsEnd(p, l.rooms);
  ExpectTheReplayEndsTheSame(p, tmp_.path() / "replay", fixture);
}

INSTANTIATE_TEST_SUITE_P(Losing, WildLosses, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<Loss>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace chapter


