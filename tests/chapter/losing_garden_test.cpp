// The losing road of act 1 and the garden's first day: each game on the road of the first three
// stretches that a player can lose, lost once the way a player loses it, then won with the
// stretch's own steps, and the road goes on. A row starts where the stretch it belongs to starts
// (an empty save folder, or the checkpoint files the stretch before leaves), plays that stretch up
// to the game, loses it, checks what the loss does (the room it leads to, what is reset, the save
// files, the sounds), wins it and plays on to the step after the game. Then the stuck rule, and a
// replay of the row's input through `game --headless --script` with the same seed.
//
// Run alone: ctest --preset default -R '^Losing/GardenLosses'
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "chapter/garden_stretches.h"
#include "core/oSettings.h"
#include "cursor/maze.h"
#include "dialogue/oText.h"
#include "assets/names.h"
#include "minigames/QuestClock.h"
#include "minigames/dig/oDirtHole.h"
#include "minigames/locks/oLockWoods.h"
#include "minigames/shed/oFlowerCode.h"
#include "minigames/shed/oGardenShed.h"
#include "minigames/hideseek/hideseek.h"
#include "minigames/hoops/hoops.h"
#include "minigames/oButton.h"
#include "minigames/oCTSGardening.h"
#include "minigames/oEndQuest.h"
#include "minigames/oGoodJob.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oQuest.h"
#include "minigames/oShovel.h"
#include "minigames/oTutorialTry.h"
#include "minigames/rps/oChooseRPC.h"
#include "minigames/rps/oHandpalRPC.h"
#include "minigames/rps/oHandyRPC.h"
#include "runtime/collision.h"
#include "support/harness.h"
#include "world/avatar/oMousePlayer.h"

namespace chapter {
namespace {

const bool kRegistered = AddOtherRoad("GardenLosses", "qmrRidaGameOver");

std::vector<Step> Join(std::vector<Step> a, std::vector<Step> b) {
  for (Step& s : b) a.push_back(std::move(s));
  return a;
}

/// The steps of a road from the step called `from` up to (not with) the one called `to`.
std::vector<Step> Between(const std::vector<Step>& steps, const std::string& from,
                          const std::string& to) {
  return StepsBefore(StepsFrom(steps, from), to);
}

bool HandFree() {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE" && Autoplayer::holder().empty() && !DialogueOpen();
}

std::uint64_t Id(const rt::Instance& i) {
  return (std::uint64_t{i.handle().slot} << 32) | i.handle().generation;
}

// --- Act 1: the maze ----------------------------------------------------------------------------

/// In the maze's last screen the figure, once the butterflies let go, is walked left into the wall
/// beside its start instead of right along the corridor.
std::vector<Step> TheMazesWall() {
  std::vector<Step> s = StepsBefore(ActOneSteps(), "the maze's screen PCINTROMAZE8");
  auto since = std::make_shared<long>(-1);
  s.push_back({"a wall of the maze's last screen", [](Autoplayer& p) { return In(p, "PCINTROMAZE"); },
               [since](Autoplayer& p) {
                 if (!In(p, "PCINTROMAZE8")) return;
                 if (*since < 0) *since = p.frames();
                 if (p.frames() - *since == 20) p.key("left", true);
               },
               600, {}, [](Autoplayer& p) {
                 p.release_all();
                 // Back on the first screen, not the start of the last one: the wall's stop
                 // sound, the ambience going on, the figure where the first screen places it and
                 // held by butterflies that wait again.
                 EXPECT_TRUE(Autoplayer::playing("aStop"));
                 EXPECT_TRUE(Autoplayer::playing("aAmbienceScary"));
                 const oMousePlayerSmall* f = rt::instance_first<oMousePlayerSmall>();
                 ASSERT_NE(f, nullptr);
                 EXPECT_EQ(f->x, f->xstart);
                 EXPECT_EQ(f->y, f->ystart);
                 p.frame();
                 EXPECT_TRUE(Autoplayer::fields(*f).value("idle", false))
                     << "the first screen's butterflies hold the figure again";
               }});
  // The whole maze again from its first screen, the rift, the title and into the garden.
  return Join(std::move(s), StepsFrom(ActOneSteps(), "the maze's screen PCINTROMAZE"));
}

// --- The garden's first day: the planting task ----------------------------------------------------

GardeningTool* Tool() {
  if (auto* s = rt::instance_first<oShovel>()) return s;
  if (auto* h = rt::instance_first<oHands>()) return h;
  return rt::instance_first<oWateringCan>();
}

/// The planting task played badly. The tutorial's three prompts are answered (the task starts only
/// after them); then, with `start_turns`, each tool's turn is started but its rings are let pass;
/// without, the player never starts a turn and the Watcher comes.
std::function<void(Autoplayer&)> LoseTheTask(bool start_turns) {
  struct State {
    std::set<std::uint64_t> pressed;
    int prompts = 0;
    long last = -10;
  };
  auto st = std::make_shared<State>();
  return [st, start_turns](Autoplayer& p) {
    if (DialogueOpen() || p.frames() - st->last < 2) return;
    if (const oButtonTutorial* b = rt::instance_first<oButtonTutorial>()) {
      if (!st->pressed.count(Id(*b)) && b->sprite_index == b->sprite && b->image_index > 8.4 &&
          b->image_index < 10.6) {
        st->pressed.insert(Id(*b));
        static const char* const kPrompts[] = {"up", "z", "down"};
        p.tap(kPrompts[std::min(st->prompts++, 2)]);
        st->last = p.frames();
      }
      return;
    }
    GardeningTool* t = Tool();
    if (!start_turns || !t) return;
    const bool pops = Autoplayer::exists("oNice") || Autoplayer::exists("oFail");
    if (t->state == "IDLE" && !pops && t->alarm[kTimerToolWalk] < 0) {
      p.tap("z");
      st->last = p.frames();
    } else if (t->state == "ENTER") {
      // The ring's key pressed well before the ring closes on its mark: a miss.
      const oButton* b = rt::instance_first<oButton>();
      if (b && !st->pressed.count(Id(*b)) && b->sprite_index == b->sprite && b->image_index > 2 &&
          b->image_index < 6) {
        st->pressed.insert(Id(*b));
        p.tap(b->state == 1 ? "up" : b->state == 2 ? "down" : "z");
        st->last = p.frames();
      }
    }
  };
}

/// How the game-over room answers the count of lost tasks: the host's three scenes, then the
/// host far away with her last words, then the waving Handpal, then the room alone (its hands
/// hidden) until its own fade.
const char* const kReactions[] = {"oTextGardenRidaGameOver", "oTextGardenRidaGameOver1",
                                  "oTextGardenRidaGameOver2", "oGardenRidaFar",
                                  "oTextGardenRidaGameOver3", "oHandpalFar"};
std::set<std::string> ReactionTo(int tries) {
  switch (tries) {
    case 1: return {"oTextGardenRidaGameOver"};
    case 2: return {"oTextGardenRidaGameOver1"};
    case 3: return {"oTextGardenRidaGameOver2"};
    case 4: return {"oGardenRidaFar", "oTextGardenRidaGameOver3"};
    case 5: return {"oHandpalFar"};
    default: return {};
  }
}

/// The task lost for the `tries`th time, and what the loss shows on the way back: TOO BAD, the
/// game-over room's answer to the count, and the task again with no tutorial and a full health
/// bar. The save files stay as the task found them.
std::vector<Step> TheTaskLost(bool start_turns, int tries) {
  struct Seen {
    std::string save;
    bool too_bad = false, watcher = false, scare_heard = false, tutorial_again = false,
         hands_hidden = false;
    std::set<std::uint64_t> fails;
    std::set<std::string> reactions;
    long in_room = 0;
  };
  auto seen = std::make_shared<Seen>();
  const std::string n = std::to_string(tries);
  std::vector<Step> s;
  s.push_back({"the planting task lost " + std::string(start_turns ? "by missed rings" : "to the Watcher") +
                   " (" + n + ")",
               [](Autoplayer& p) { return In(p, "qmrRidaGameOver"); },
               [seen, play = LoseTheTask(start_turns)](Autoplayer& p) {
                 if (seen->save.empty()) seen->save = ReadFile(p.save_dir() / "save.txt");
                 seen->too_bad = seen->too_bad || Autoplayer::exists("oTooBad");
                 if (Autoplayer::exists("oJumpscareWatcher")) {
                   seen->watcher = true;
                   seen->scare_heard = seen->scare_heard || Autoplayer::playing("aJumpscareHand");
                 }
                 rt::with<oFail>([&](oFail& f) { seen->fails.insert(Id(f)); });
                 play(p);
               },
               9000, {}, [seen, start_turns, tries](Autoplayer& p) {
                 EXPECT_TRUE(seen->too_bad) << "no TOO BAD before the game-over room";
                 // Missed rings lose by health alone; a player who stands still is caught.
                 EXPECT_EQ(seen->watcher, !start_turns);
                 EXPECT_EQ(seen->scare_heard, !start_turns) << "the catch is heard";
                 // Seven misses of 1.1 take the full 7 below 0; the Watcher's catch needs none.
                 EXPECT_EQ(seen->fails.size(), start_turns ? 7u : 0u);
                 const oCTSGardening* c = rt::instance_first<oCTSGardening>();
                 ASSERT_NE(c, nullptr) << "the task's controller lives through the game-over room";
                 EXPECT_EQ(c->tries, tries);
                 EXPECT_EQ(c->coins, 0) << "a lost task's tally is gone";
                 EXPECT_EQ(ReadFile(p.save_dir() / "save.txt"), seen->save);
               }});
  s.push_back({"the game-over room's answer to " + n + " lost tasks, and back to the task",
               [](Autoplayer& p) { return In(p, "qmrTask1"); },
               [seen](Autoplayer& p) {
                 if (!In(p, "qmrRidaGameOver")) return;
                 ++seen->in_room;
                 for (const char* r : kReactions)
                   if (Autoplayer::exists(r)) seen->reactions.insert(r);
                 if (rt::layer_exists("Hands_1") && !rt::layer_get_visible("Hands_1") &&
                     !rt::layer_get_visible("Hands"))
                   seen->hands_hidden = true;
               },
               3000, {}, [seen, tries](Autoplayer&) {
                 EXPECT_EQ(seen->reactions, ReactionTo(tries));
                 if (tries > 5) {
                   // The room is left alone, its rows of hands hidden, until its own fade.
                   EXPECT_TRUE(seen->hands_hidden);
                   EXPECT_GE(seen->in_room, 240);
                 }
               }});
  s.push_back({"a new start of the task (" + n + ")",
               [](Autoplayer&) { return rt::instance_exists<oMeterHUD>(); },
               [seen](Autoplayer&) {
                 seen->tutorial_again = seen->tutorial_again || Autoplayer::exists("oButtonTutorial");
               },
               1500, {}, [seen](Autoplayer& p) {
                 EXPECT_FALSE(seen->tutorial_again) << "the tutorial runs on the first try only";
                 const oMeterHUD* hud = rt::instance_first<oMeterHUD>();
                 EXPECT_EQ(hud->hp, hud->hpMax);
                 EXPECT_EQ(ReadFile(p.save_dir() / "save.txt"), seen->save);
               }});
  return s;
}

/// The first day up to the task, the task lost `losses` times, then won, and on into the garden
/// day; the host's afternoon scene knows whether the player is tired.
std::vector<Step> ThePlantingTask(bool start_turns, int losses) {
  const std::vector<Step> day = GardensFirstDaySteps();
  std::vector<Step> s = StepsBefore(day, "the planting task won");
  for (int k = 1; k <= losses; ++k) s = Join(std::move(s), TheTaskLost(start_turns, k));
  s = Join(std::move(s), Between(day, "the planting task won", "the host's closing scene"));
  s.push_back({"the host's afternoon scene after " + std::to_string(losses) + " lost tasks",
               [](Autoplayer&) {
                 return Autoplayer::exists("oTextGardenRida2") || Autoplayer::exists("oTextGardenRidaTired2");
               },
               {}, 1200, {}, [losses](Autoplayer&) {
                 // Up to one loss the host is pleased; more tire her.
                 EXPECT_EQ(Autoplayer::exists("oTextGardenRidaTired2"), losses > 1);
               }});
  return Join(std::move(s), StepsFrom(day, "the host's closing scene"));
}

std::vector<Step> ThePlantingTaskByMissedRings() { return ThePlantingTask(true, 1); }
std::vector<Step> ThePlantingTaskByTheWatcher() { return ThePlantingTask(false, 1); }
std::vector<Step> ThePlantingTaskLostSixTimes() { return ThePlantingTask(true, 6); }

// --- The board's quests -------------------------------------------------------------------------

/// Back in the garden after a lost quest: the Hand free, the marker usable again, no paper, the
/// flag and the coin purse as they were and the save files untouched.
Step BackFromALostQuest(int quest, std::shared_ptr<std::pair<int, std::string>> before) {
  return {"back in the garden after losing quest " + std::to_string(quest),
          [](Autoplayer&) { return HandFree(); }, {}, 1200, {},
          [quest, before](Autoplayer& p) {
            EXPECT_TRUE(In(p, "lvGardenDay1"));
            EXPECT_FALSE(Autoplayer::exists("oItemCollected"));
            EXPECT_FALSE(Autoplayer::exists("oEndQuest"));
            EXPECT_EQ(Controller()->q[static_cast<size_t>(quest)], 0);
            EXPECT_EQ(Controller()->coins, before->first) << "a lost quest's tally is not paid";
            EXPECT_EQ(ReadFile(p.save_dir() / "save.txt"), before->second);
            bool any_selected = false;
            rt::with<oQuest>([&](oQuest& m) { any_selected = any_selected || m.select; });
            EXPECT_FALSE(any_selected);
          }};
}

/// A quest's row: the board's stretch up to the game, the game lost by `lose` (its step ends back
/// in the garden), then the stretch's own steps win it and go on to `next`.
std::vector<Step> AQuest(int quest, Step lose, const std::string& next, Step after = {}) {
  const std::vector<Step> board = BoardsQuestsSteps();
  const std::string q = "quest " + std::to_string(quest);
  auto before = std::make_shared<std::pair<int, std::string>>();
  std::vector<Step> s = StepsBefore(board, q + " won");
  auto act = lose.act;
  lose.act = [before, act](Autoplayer& p) {
    if (before->second.empty()) {
      before->first = Controller()->coins;
      before->second = ReadFile(p.save_dir() / "save.txt");
    }
    act(p);
  };
  s.push_back(std::move(lose));
  s.push_back(BackFromALostQuest(quest, before));
  s = Join(std::move(s), Between(board, q + "'s marker on the board", next));
  if (!after.name.empty()) s.push_back(std::move(after));
  return s;
}

/// Rock-paper-scissors against the hints: the sign the rival's beats, each round.
std::vector<Step> RockPaperScissors() {
  auto lost = std::make_shared<int>(0);
  auto panel = std::make_shared<std::uint64_t>(0);
  auto picked = std::make_shared<long>(-1);
  Step lose{"rock-paper-scissors lost, the hints read the wrong way",
            [](Autoplayer& p) { return In(p, "lvGardenDay1"); },
            [lost, panel, picked](Autoplayer& p) {
              if (const oHandyRPC* h = rt::instance_first<oHandyRPC>()) *lost = std::max(*lost, h->left);
              const oChooseRPC* c = rt::instance_first<oChooseRPC>();
              const oHandpalRPC* rival = rt::instance_first<oHandpalRPC>();
              if (!c || !rival || !c->choosing || c->chosen) return;
              if (*panel != Id(*c)) {
                *panel = Id(*c);
                // Scissors lose to rock, paper to scissors, rock to paper.
                const int r = rival->attack;
                p.tap(r == rps::kRock ? "right" : r == rps::kScissors ? "left" : "up");
                *picked = p.frames();
              } else if (p.frames() - *picked == 3) {
                p.tap("z");
              }
            },
            6000, {}, [lost](Autoplayer&) { EXPECT_EQ(*lost, rps::kWinsToEnd); }};
  return AQuest(1, std::move(lose), "quest 2's marker on the board");
}

/// Hoops with the clock waited out: not one throw.
std::vector<Step> HoopsByTheClock() {
  struct Seen {
    int low = 1000, points = -1;
    bool too_bad = false;
  };
  auto seen = std::make_shared<Seen>();
  Step lose{"hoops lost, the clock run out",
            [](Autoplayer& p) { return In(p, "lvGardenDay1"); },
            [seen](Autoplayer&) {
              if (const oCountdownHoopin* c = rt::instance_first<oCountdownHoopin>()) {
                seen->low = std::min(seen->low, c->time);
                seen->points = c->points;
              }
              seen->too_bad = seen->too_bad || Autoplayer::exists("oTooBad");
              EXPECT_FALSE(Autoplayer::exists("oGoodJob"));
            },
            150 * 60 + 900, {}, [seen](Autoplayer&) {
              // The clock ends the game in the frame its last second runs out.
              EXPECT_EQ(seen->low, 1);
              EXPECT_EQ(seen->points, 0);
              EXPECT_TRUE(seen->too_bad);
            }};
  return AQuest(2, std::move(lose), "quest 3's marker on the board");
}

/// Hoops left through the pause menu half a minute in: quitting a quest's room is losing it.
std::vector<Step> HoopsQuitFromThePause() {
  struct Seen {
    long clock_since = -1;
    int time_left = -1;
    bool too_bad = false, paused = false;
  };
  auto seen = std::make_shared<Seen>();
  Step lose{"hoops left from the pause menu",
            [](Autoplayer& p) { return In(p, "lvGardenDay1"); },
            [seen](Autoplayer& p) {
              seen->too_bad = seen->too_bad || Autoplayer::exists("oTooBad");
              EXPECT_FALSE(Autoplayer::exists("oGoodJob"));
              if (const rt::Instance* menu = Autoplayer::find("oPause")) {
                // The menu's last entry, one up from the first, is the quit.
                seen->paused = true;
                const nlohmann::json f = Autoplayer::fields(*menu);
                if (!f.value("pauseAccept", false) || p.frames() % 20 != 0) return;
                p.tap(f.value("menu_index", 0) == 3 ? "z" : "up");
                return;
              }
              const oCountdownHoopin* c = rt::instance_first<oCountdownHoopin>();
              if (!c || seen->paused) return;
              if (seen->clock_since < 0) seen->clock_since = p.frames();
              if (p.frames() - seen->clock_since == 30 * 60) {
                seen->time_left = c->time;
                p.tap("escape");
              }
            },
            3000, {}, [seen](Autoplayer&) {
              EXPECT_TRUE(seen->paused);
              EXPECT_TRUE(seen->too_bad);
              EXPECT_GT(seen->time_left, 100) << "the quit came long before the clock ran out";
            }};
  return AQuest(2, std::move(lose), "quest 3's marker on the board");
}

/// Hide-and-seek with five of the six found and the clock run out on the sixth.
std::vector<Step> HideAndSeekWithFiveFound() {
  auto most = std::make_shared<int>(0);
  Step lose{"hide-and-seek lost with five found",
            [](Autoplayer& p) { return In(p, "lvGardenDay1"); },
            [most, seek = HideAndSeekSkill()](Autoplayer& p) {
              const oCountdownHideSeek* c = rt::instance_first<oCountdownHideSeek>();
              const oMousePlayer* h = rt::instance_first<oMousePlayer>();
              if (!c || !h) return;
              *most = std::max(*most, c->points);
              if (c->points >= hideseek::kHiders - 1) {
                p.release_all();
                return;
              }
              seek(p);
            },
            160 * 60 + 900, {}, [most](Autoplayer&) { EXPECT_EQ(*most, hideseek::kHiders - 1); }};
  Step pages{"the three quests' flags after the pages",
             [](Autoplayer&) { return true; }, {}, 10, {},
             [](Autoplayer&) {
               for (int q = 1; q <= 3; ++q) EXPECT_EQ(Controller()->q[static_cast<size_t>(q)], 1) << q;
             }};
  return AQuest(3, std::move(lose), "the Handpal's hint", std::move(pages));
}

// --- The board's day: the shed's lock and the dig spot -----------------------------------------

/// The flowers' code turned the wrong way round, symbol by symbol: the lock takes all six, wipes
/// them with its stop sound and waits for the code again.
std::vector<Step> TheShedsLockWrongFirst() {
  const std::vector<Step> board = BoardsQuestsSteps();
  std::vector<Step> s = StepsBefore(board, "the flowers' code");
  auto full = std::make_shared<bool>(false);  // the lock took all six symbols
  s.push_back({"the shed's lock given the flowers' code reversed",
               [full](Autoplayer&) {
                 const oLockWoods* l = rt::instance_first<oLockWoods>();
                 if (l && l->addl == kDialSymbols) *full = true;
                 return *full && l && l->addl == 0 && !l->stop;
               },
               TurnTheFlowersCode(true),
               900, {}, [](Autoplayer&) {
                 const oLockWoods* l = rt::instance_first<oLockWoods>();
                 ASSERT_NE(l, nullptr) << "a wrong code leaves the lock on screen";
                 EXPECT_TRUE(Autoplayer::playing("aStop"));
                 for (int k = 1; k <= kDialSymbols; ++k) EXPECT_EQ(l->in[static_cast<size_t>(k)], 0) << k;
                 EXPECT_FALSE(l->matched);
                 const oGardenShed* shed = rt::instance_first<oGardenShed>();
                 ASSERT_NE(shed, nullptr);
                 EXPECT_FALSE(shed->open);
                 EXPECT_EQ(shed->state, "SHOW");
               }});
  return Join(std::move(s), Between(board, "the flowers' code", "the buried page"));
}

/// The dig spot's rings pressed too early three times: each miss only costs time, and the three
/// good presses after them dig the page out.
std::vector<Step> TheDigSpotMissedThrice() {
  const std::vector<Step> board = BoardsQuestsSteps();
  std::vector<Step> s = StepsBefore(board, "the buried page");
  struct State {
    std::set<std::uint64_t> fails, pressed;
  };
  auto st = std::make_shared<State>();
  s.push_back({"the dig spot's rings missed three times",
               [st](Autoplayer&) {
                 const oDirtHole* spot = rt::instance_first<oDirtHole>();
                 return st->fails.size() == 3 && !Autoplayer::exists("oFail") && spot &&
                        spot->state == "DIG";
               },
               [st](Autoplayer& p) {
                 rt::with<oFail>([&](oFail& f) { st->fails.insert(Id(f)); });
                 const oDirtHole* spot = rt::instance_first<oDirtHole>();
                 if (!spot || st->fails.size() >= 3) return;
                 if (spot->state == "IDLE") {
                   if (HandFree() && p.walk_to(spot->x, spot->y, 3) && p.frames() % 15 == 0) p.tap("z");
                 } else if (spot->state == "START_DIG") {
                   if (p.frames() % 10 == 0) p.tap("z");
                 } else if (spot->state == "DIG") {
                   const oButton* b = rt::instance_first<oButton>();
                   if (b && !st->pressed.count(Id(*b)) && b->sprite_index == b->sprite &&
                       b->image_index > 2 && b->image_index < 6) {
                     st->pressed.insert(Id(*b));
                     p.tap("z");
                   }
                 }
               },
               3000, {}, [](Autoplayer&) {
                 const oDirtHole* spot = rt::instance_first<oDirtHole>();
                 EXPECT_EQ(static_cast<int>(spot->image_index), 0) << "a miss digs nothing";
                 EXPECT_EQ(Controller()->c[0], 0);
                 const oMousePlayer* h = rt::instance_first<oMousePlayer>();
                 EXPECT_TRUE(h && h->idle) << "the dig can't be left half-way";
               }});
  return Join(std::move(s), Between(board, "the buried page", "the well door"));
}

// --- The rows -----------------------------------------------------------------------------------

struct GardenLoss {
  const char* name;
  const char* fixture;  // "" for an empty save folder
  std::vector<Step> (*steps)();
  const char* ends_in;
  const char* rooms;  // rooms the row must enter, space-separated
};

void PrintTo(const GardenLoss& l, std::ostream* os) { *os << l.name; }

const GardenLoss kLosses[] = {
    {"TheMazesLastScreenWall", "", TheMazesWall, "lvGarden", "PCINTROMAZE8 PCINTROMAZE PCINTRO1"},
    {"ThePlantingTaskByMissedRings", "lvGarden", ThePlantingTaskByMissedRings, "lvGardenDay1",
     "qmrTask1 qmrRidaGameOver qmrRida2"},
    {"ThePlantingTaskByTheWatchersCatch", "lvGarden", ThePlantingTaskByTheWatcher, "lvGardenDay1",
     "qmrTask1 qmrRidaGameOver qmrRida2"},
    {"ThePlantingTaskLostSixTimes", "lvGarden", ThePlantingTaskLostSixTimes, "lvGardenDay1",
     "qmrTask1 qmrRidaGameOver qmrRida2"},
    {"RockPaperScissors", "lvGardenDay1", RockPaperScissors, "lvGardenDay1", "qmrRockPaperScissors"},
    {"HoopsByTheClock", "lvGardenDay1", HoopsByTheClock, "lvGardenDay1", "qmrHoopin"},
    {"HoopsQuitFromThePauseMenu", "lvGardenDay1", HoopsQuitFromThePause, "lvGardenDay1", "qmrHoopin"},
    {"HideAndSeekWithFiveFound", "lvGardenDay1", HideAndSeekWithFiveFound, "lvGardenDay1",
     "qmrHideSeek"},
    {"TheShedsLockWithAWrongCode", "lvGardenDay1", TheShedsLockWrongFirst, "lvGardenDay1", "lvGardenDay1"},
    {"TheDigSpotWithThreeMisses", "lvGardenDay1", TheDigSpotMissedThrice, "lvGardenDay1", "lvGardenDay1"},
};

class GardenLosses : public ::testing::TestWithParam<GardenLoss> {
 protected:
  test::TempDir tmp_;
};

TEST_P(GardenLosses, LostOnceThenWonAndTheRoadGoesOn) {
  ASSERT_TRUE(kRegistered);
  const GardenLoss& l = GetParam();
  const fs::path fixture = *l.fixture ? fs::path(TEST_DATA_DIR) / "chapter" / l.fixture : fs::path();
  Autoplayer p(tmp_.path() / "save", fixture);
  bool blocked = false;
  EXPECT_EQ(p.play(l.steps(), blocked), "");
  EXPECT_FALSE(blocked);
  EXPECT_EQ(p.room(), l.ends_in);
  ExpectTheRoadsEnd(p, l.rooms);
  ExpectTheReplayEndsTheSame(p, tmp_.path() / "replay", fixture);
}

INSTANTIATE_TEST_SUITE_P(Losing, GardenLosses, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<GardenLoss>& i) {
                           return std::string(i.param.name);
                         });

// Every room the road registers is one a row must enter.
TEST(GardenLossesRooms, TheRegisteredRoomsAreEnteredByARow) {
  std::set<std::string> rows;
  for (const GardenLoss& l : kLosses)
    for (const std::string& r : Words(l.rooms)) rows.insert(r);
  bool found = false;
  for (const OtherRoad& road : OtherRoads()) {
    if (road.name != "GardenLosses") continue;
    found = true;
    for (const std::string& r : Words(road.rooms)) EXPECT_TRUE(rows.count(r)) << r;
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace chapter
