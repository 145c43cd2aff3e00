// The chapter played headless by the autoplayer, stretch by stretch, from the game's first room
// with an empty save folder (or, for a stretch after one that can't be played through yet, from
// the checkpoint save files the earlier stretch leaves, tests/data/chapter/ROOM/, continued from
// the main menu as a player continues). Each stretch is a table of steps; each step says what a
// player does each frame and when its goal is reached. A stretch checks as it goes (every
// checkpoint room's save files, the stuck rule), then its achievements, and then replays the
// input it gave through `game --headless --script` with the same seed: the replay must end in
// the same room with the same save files.
//
// Run alone: ctest --preset default -R '^Chapter'
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "chapter/boxers_stretch.h"
#include "chapter/basement_stretch.h"
#include "chapter/woods_stretch.h"
#include "chapter/garden_clues_stretch.h"
#include "chapter/garden_night_stretch.h"
#include "chapter/garden_stretches.h"
#include "chapter/lake_stretch.h"
#include "chapter/labyrinth_stretch.h"
#include "core/oSettings.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/oText.h"
#include "minigames/hideseek/hideseek.h"
#include "minigames/hoops/hoops.h"
#include "minigames/oButton.h"
#include "minigames/password/oHandPassword.h"
#include "dialogue/scenes/well/oWellDoor.h"
#include "minigames/oQuest.h"
#include "minigames/rps/oChooseRPC.h"
#include "minigames/rps/oHandpalRPC.h"
#include "minigames/rps/oHandyRPC.h"
#include "runtime/collision.h"
#include "minigames/oShovel.h"
#include "minigames/oTutorialTry.h"
#include "runtime/codec.h"
#include "runtime/view.h"
#include "support/harness.h"
#include "world/avatar/oMousePlayer.h"
#include "world/rooms/checkpoints.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {

// --- Small steps ---------------------------------------------------------------------------------



/// Taps a key every `every` frames while `when` holds, until the room is `room`.
Step TapUntilRoom(const std::string& name, const std::string& key, const std::string& room,
                  std::function<bool(Autoplayer&)> when, long limit, long every = 20) {
  return {name, [room](Autoplayer& p) { return In(p, room); },
          [key, when, every](Autoplayer& p) {
            if (p.frames() % every == 0 && when(p)) p.tap(key);
          },
          limit, {}, {}};
}

bool FieldTrue(const char* cls, const char* field) {
  const rt::Instance* i = Autoplayer::find(cls);
  return i && Autoplayer::fields(*i).value(field, false);
}

/// Moves the pointer onto a screen point and clicks there a few frames later, every `every`.
std::function<void(Autoplayer&)> ClickEvery(double sx, double sy, long every = 30) {
  return [sx, sy, every](Autoplayer& p) {
    const long phase = p.frames() % every;
    if (phase == 0) p.mouse(sx, sy);
    if (phase == 5) p.click(sx, sy);
  };
}

// --- Act 1 on the PC ------------------------------------------------------------------------------

// Clicks on a warning dialog land here: inside it, below wherever the game icon can jump to.
constexpr double kDialogAwayX = 95, kDialogAwayY = 112;
constexpr double kShutDownX = 284, kShutDownY = 150;
constexpr double kPaintX = 40, kPaintY = 40, kPaintExitX = 306, kPaintExitY = 14;
constexpr double kRiftX = 163, kRiftY = 82;
constexpr double kStartX = 150, kStartY = 95;
constexpr int kCursorSpeedDone = 2;  // the cursor speed screen's done zone

// The player's way through each maze screen: the key and its length in 20-pixel cells, then the
// next ... (the screens' layouts in assets/rooms/PCINTROMAZE*.tmj).
struct Move {
  const char* key;
  int cells;
};
const std::vector<std::vector<Move>> kMazeWays = {
    {{"up", 4}, {"right", 6}, {"down", 3}, {"right", 6}, {"up", 5}},
    {{"right", 5}, {"down", 6}, {"right", 8}},
    {{"up", 2}, {"left", 4}, {"up", 4}, {"left", 8}},
    {{"right", 3}, {"up", 3}, {"right", 4}, {"down", 6}, {"right", 6}},
    {{"up", 5}, {"right", 3}, {"down", 2}, {"right", 3}, {"up", 3}},
    {{"down", 6}, {"right", 4}, {"up", 3}, {"right", 4}, {"down", 3}, {"right", 4}},
    {{"left", 12}, {"down", 3}, {"right", 6}, {"down", 3}},
    {{"right", 3}, {"up", 5}, {"right", 3}, {"down", 5}, {"right", 3}, {"up", 6}},
    {{"right", 13}},
};
const std::vector<std::string> kMazeRooms = {"PCINTROMAZE",  "PCINTROMAZE1", "PCINTROMAZE2",
                                             "PCINTROMAZE3", "PCINTROMAZE4", "PCINTROMAZE5",
                                             "PCINTROMAZE6", "PCINTROMAZE7", "PCINTROMAZE8",
                                             "PCINTRO1"};
constexpr long kMazeFirstWait = 160;  // the butterflies let go after 150 frames
constexpr long kMazeNextWait = 20;    // and then after 10

/// One maze screen: its moves held for their lengths once the butterflies let go. The last leg
/// stops a little into the exit, which changes the screen on contact.
Step MazeScreen(size_t k) {
  struct State {
    long entered = -1;
  };
  auto st = std::make_shared<State>();
  return {"the maze's screen " + kMazeRooms[k],
          [k](Autoplayer& p) { return In(p, kMazeRooms[k + 1]); },
          [k, st](Autoplayer& p) {
            if (!In(p, kMazeRooms[k])) return;
            if (st->entered < 0) st->entered = p.frames();
            long t = p.frames() - st->entered - (k == 0 ? kMazeFirstWait : kMazeNextWait);
            const std::vector<Move>& way = kMazeWays[k];
            for (size_t m = 0; m < way.size() && t >= 0; ++m) {
              const long len = m + 1 < way.size() ? way[m].cells * 20L : (way[m].cells - 1) * 20L + 8;
              if (t == 0) p.key(way[m].key, true);
              if (t == len) p.key(way[m].key, false);
              t -= len;
            }
          },
          2000, {}, [k](Autoplayer&) {
            // Each exit with the jingle but the last; the ambience goes on.
            EXPECT_EQ(Autoplayer::playing("aJinglePC"), k + 1 < kMazeWays.size()) << kMazeRooms[k];
            EXPECT_TRUE(Autoplayer::playing("aAmbienceScary")) << kMazeRooms[k];
          }};
}

/// The game icon: clicked whenever it stands still, each warning it raises clicked away.
void PlayTheIcon(Autoplayer& p) {
  if (p.frames() % 10 != 0) return;
  if (const rt::Instance* d = Autoplayer::find("oPCWarning")) {
    if (Autoplayer::fields(*d).value("progress", 0.0) >= 1) p.click(kDialogAwayX, kDialogAwayY);
    return;
  }
  const rt::Instance* icon = Autoplayer::find("oBunnyIcon");
  if (!icon || !icon->visible) return;
  const std::string state = Autoplayer::fields(*icon).value("state", "");
  if (state == "NORMAL" || state == "EVIL") p.click(icon->x, icon->y);
}

std::vector<Step> FirstRunAndActOne() {
  std::vector<Step> s;
  // The logo, the first run's language (English, as it stands), the controls and the cursor
  // speed, the warning.
  s.push_back(WaitFor("the logo", "LANGUAGESETUP", 2000));
  s.push_back(TapUntilRoom("English, as it stands", "z", "CONTROLSETUP",
                           [](Autoplayer&) { return FieldTrue("oLanguageMenuStart", "accept"); },
                           600));
  s.push_back(TapUntilRoom("the controls as they are", "x", "CURSORSETUP",
                           [](Autoplayer&) { return FieldTrue("oControlsQuit", "accept"); }, 600));
  s.push_back({"the cursor's speed as it is", [](Autoplayer& p) { return In(p, "WARNING"); },
               [](Autoplayer& p) {
                 const rt::Instance* done = nullptr;
                 rt::with<oColButton>([&](oColButton& b) {
                   if (!done && b.button == kCursorSpeedDone) done = &b;
                 });
                 if (!done) return;
                 double sx = 0, sy = 0;
                 rt::room_to_screen((done->bbox_left() + done->bbox_right()) / 2,
                                    (done->bbox_top() + done->bbox_bottom()) / 2, sx, sy);
                 ClickEvery(sx, sy)(p);
               },
               900, {}, {}});
  s.push_back(TapUntilRoom("the warning", "z", "PCWALK", [](Autoplayer&) { return true; }, 900));
  // Act 1: the walk to the PC, the shut-down icon (CH1PC), the paint program and back.
  Step walk = WaitFor("the walk to the PC", "PCINTRO", 900);
  walk.then = [](Autoplayer& p) {
    // A rumble at each footstep of the walk-in, 61 frames apart and then 50, and the sit-down's.
    std::vector<long> gaps;
    long last = -1;
    for (const rt::VibrationRequest& r : p.rumbles()) {
      if (r.kind != rt::VibrationRequest::Kind::Constant || r.frame < p.entered("PCWALK")) continue;
      if (last >= 0) gaps.push_back(static_cast<long>(r.frame) - last);
      last = static_cast<long>(r.frame);
    }
    EXPECT_EQ(gaps, (std::vector<long>{61, 61, 61, 61, 50, 50, 50}));
    ASSERT_FALSE(p.rumbles().empty());
    EXPECT_EQ(p.rumbles().back().kind, rt::VibrationRequest::Kind::Envelope);
  };
  s.push_back(walk);
  Step shut = {"the shut-down icon", [](Autoplayer&) { return Autoplayer::exists("oPCWarningShut"); },
               ClickEvery(kShutDownX, kShutDownY), 900, {}, {}};
  shut.then = [](Autoplayer& p) {
    // CH1PC is earned at once; the next visit of the desktop saves it.
    EXPECT_EQ(Controller()->ach[0], 1);
    EXPECT_EQ(p.saved_settings().value("a00", -1), 0);
    EXPECT_EQ(p.saved_settings().value("startGame", false), true);
  };
  s.push_back(shut);
  s.push_back({"its warning clicked away",
               [](Autoplayer&) { return !Autoplayer::exists("oPCWarningShut"); },
               [](Autoplayer& p) {
                 const rt::Instance* d = Autoplayer::find("oPCWarningShut");
                 if (d && Autoplayer::fields(*d).value("progress", 0.0) >= 1 && p.frames() % 10 == 0)
                   p.click(kDialogAwayX, kDialogAwayY);
               },
               600, {}, {}});
  s.push_back({"the paint program", [](Autoplayer& p) { return In(p, "PCPAINT"); },
               ClickEvery(kPaintX, kPaintY), 600, {}, {}});
  s.push_back({"out of the paint program", [](Autoplayer& p) { return In(p, "PCINTRO"); },
               ClickEvery(kPaintExitX, kPaintExitY, 20), 600, {}, [](Autoplayer& p) {
                 p.frame();
                 EXPECT_EQ(p.saved_settings().value("a00", -1), 1);
               }});
  // The game icon's eleven clicks, the maze's nine screens, the rift and the zoom out of the PC.
  auto counts = std::make_shared<std::vector<int>>();
  s.push_back({"the game icon", [](Autoplayer& p) { return In(p, "PCINTROMAZE"); },
               [counts](Autoplayer& p) {
                 // The count each icon shows once it stands still again, and the evil one's
                 // ambience.
                 const rt::Instance* icon = Autoplayer::find("oBunnyIcon");
                 if (icon && icon->visible && !Autoplayer::exists("oPCWarning")) {
                   const nlohmann::json f = Autoplayer::fields(*icon);
                   const int n = f.value("count", 0);
                   const std::string state = f.value("state", "");
                   if (n > 0 && (state == "NORMAL" || state == "EVIL") &&
                       (counts->empty() || counts->back() != n))
                     counts->push_back(n);
                 }
                 PlayTheIcon(p);
               },
               8000, {}, [counts](Autoplayer&) {
                 EXPECT_EQ(*counts, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
                 EXPECT_TRUE(Autoplayer::playing("aAmbienceScary"));
                 EXPECT_FALSE(Autoplayer::playing("aPC"));
               }});
  for (size_t k = 0; k < kMazeWays.size(); ++k) s.push_back(MazeScreen(k));
  s.push_back({"the rift", [](Autoplayer&) { return FieldTrue("oPCRift", "open"); },
               ClickEvery(kRiftX, kRiftY, 20), 900, {},
               [](Autoplayer&) { EXPECT_FALSE(Autoplayer::playing("aAmbienceScary")); }});
  s.push_back(WaitFor("the zoom into the PC", "PCMOUSE", 1500));
  s.push_back(WaitFor("the cursor out of the PC", "qmrTitle", 900));
  s.back().then = [](Autoplayer&) { EXPECT_TRUE(Autoplayer::exists("oMouse")); };
  // The in-fiction title's start button, the loading screen, the garden.
  s.push_back({"the title's start", [](Autoplayer& p) { return In(p, "LOADING"); },
               [](Autoplayer& p) {
                 if (Autoplayer::exists("oMouse")) ClickEvery(kStartX, kStartY)(p);
               },
               900, {}, {}});
  s.push_back(WaitFor("the loading screen", "lvGarden", 1500));
  return s;
}


// --- Continuing from the main menu ---------------------------------------------------------------

/// A later run: the logo, the warning, the title, the menu's play, chapter 1, continue, and the
/// loading screen into the checkpoint room.
std::vector<Step> ContinueFromTheMenu(const std::string& checkpoint) {
  std::vector<Step> s;
  s.push_back(WaitFor("the logo", "WARNING", 2000));
  s.push_back(TapUntilRoom("the warning", "z", "TITLE", [](Autoplayer&) { return true; }, 900));
  s.push_back(TapUntilRoom("the title", "z", "MENU", [](Autoplayer&) { return true; }, 900));
  s.push_back(TapUntilRoom("play, chapter 1, continue", "z", "LOADCH1",
                           [](Autoplayer&) { return true; }, 900, 30));
  s.push_back(WaitFor("the loading screen", checkpoint, 600));
  return s;
}

// --- The garden's first day ---------------------------------------------------------------------

/// The Hand stands free: no scene, director, fade or pop-up holds it and it may walk.
bool Free(Autoplayer&) {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE" && Autoplayer::holder().empty();
}
Step FreeAgain(const std::string& where, long limit = 3000) {
  return {"the Hand free " + where, Free, {}, limit, {}, {}};
}
Step WalkToZone(const std::string& name, int button, std::function<bool(Autoplayer&)> done,
                long limit = 3000) {
  return {name, std::move(done), [button](Autoplayer& p) { p.walk_to_zone(button); }, limit, {}, {}};
}

GardeningTool* Tool() {
  if (auto* s = rt::instance_first<oShovel>()) return s;
  if (auto* h = rt::instance_first<oHands>()) return h;
  return rt::instance_first<oWateringCan>();
}

/// A ring is well inside its window as the next frame sees it.
template <class B>
bool InWindow(const B& b) {
  return b.sprite_index == b.sprite && b.image_index > 8.4 && b.image_index < 10.6;
}
std::uint64_t Id(const rt::Instance& i) {
  return (std::uint64_t{i.handle().slot} << 32) | i.handle().generation;
}
const char* KeyOf(int state) { return state == 1 ? "up" : state == 2 ? "down" : "z"; }

/// The planting task as a player plays it: the tutorial's three prompts (up, interact, down),
/// then every tool's ring hit in its window, the pats given, the host's pages read.
std::function<void(Autoplayer&)> PlayTheTask() {
  struct State {
    std::set<std::uint64_t> pressed;
    int prompts = 0;
    long last = -10;
  };
  auto st = std::make_shared<State>();
  return [st](Autoplayer& p) {
    if (DialogueOpen() || p.frames() - st->last < 2) return;
    auto press = [&](const char* k) {
      p.tap(k);
      st->last = p.frames();
    };
    if (const oButtonTutorial* b = rt::instance_first<oButtonTutorial>()) {
      if (!st->pressed.count(Id(*b)) && InWindow(*b)) {
        st->pressed.insert(Id(*b));
        static const char* const kPrompts[] = {"up", "z", "down"};
        press(kPrompts[std::min(st->prompts++, 2)]);
      }
      return;
    }
    GardeningTool* t = Tool();
    if (!t) return;
    const bool pops = Autoplayer::exists("oNice") || Autoplayer::exists("oFail");
    if (t->state == "IDLE" && !pops && t->alarm[kTimerToolWalk] < 0) {
      press("z");
    } else if (t->state == "ENTER") {
      const oButton* b = rt::instance_first<oButton>();
      if (b && !st->pressed.count(Id(*b)) && InWindow(*b)) {
        st->pressed.insert(Id(*b));
        press(KeyOf(b->state));
      }
    } else if (t->state == "START_PAT") {
      press("z");
    }
  };
}

std::vector<Step> TheGardensFirstDay() {
  std::vector<Step> s = ContinueFromTheMenu("lvGarden");
  s.push_back({"the fall into the garden", [](Autoplayer&) { return rt::instance_exists<oMousePlayer>(); },
               [](Autoplayer& p) {
                 const oHandFall* f = rt::instance_first<oHandFall>();
                 if (f && f->state == "MOVE" && p.frames() % 31 == 0) p.tap("z");
               },
               2000, {}, {}});
  s.push_back({"the Handpal meets the Hand", [](Autoplayer&) { return Autoplayer::exists("oCTSHandPal"); },
               {}, 300, {}, {}});
  s.push_back(FreeAgain("after the Handpal"));
  s.push_back(WalkToZone("the bush to the show", 1, [](Autoplayer& p) { return In(p, "qmrRida"); }));
  s.push_back(WaitFor("the show, answered Yes", "lvGarden", 5000));
  s.push_back(FreeAgain("after the show"));
  s.push_back(WalkToZone("the second bush", 2, [](Autoplayer& p) { return In(p, "qmrRida1"); }));
  s.push_back(WaitFor("the host's second room", "DAY1", 6000));
  s.push_back(WaitFor("the day card", "qmrTask1", 2000));
  s.push_back({"the planting task won", [](Autoplayer& p) { return In(p, "qmrRida2"); }, PlayTheTask(),
               15000, {}, {}});
  s.push_back(WaitFor("the host's closing scene", "lvGardenDay1", 6000));
  s.push_back(FreeAgain("on the garden day"));
  return s;
}

// --- The board's quests, the Boxers' pages, the well -----------------------------------------------

/// Rock-paper-scissors as a player who reads the hints: the sign that beats the rival's (rock
/// breaks scissors, paper wraps rock, scissors cut paper), then "interact".
std::function<void(Autoplayer&)> PlayRockPaperScissors() {
  struct State {
    std::uint64_t panel = 0;
    long picked = -1;
  };
  auto st = std::make_shared<State>();
  return [st](Autoplayer& p) {
    const oChooseRPC* panel = rt::instance_first<oChooseRPC>();
    const oHandpalRPC* rival = rt::instance_first<oHandpalRPC>();
    if (!panel || !rival || !panel->choosing || panel->chosen) return;
    if (st->panel != Id(*panel)) {
      st->panel = Id(*panel);
      const int r = rival->attack;
      p.tap(r == rps::kScissors ? "up" : r == rps::kRock ? "left" : "right");
      st->picked = p.frames();
    } else if (p.frames() - st->picked == 3) {
      p.tap("z");
    }
  };
}

/// Hoops: the aim fixed about two thirds up as it swings up, the meter stopped between its frames
/// 12 and 13.
std::function<void(Autoplayer&)> PlayHoops() {
  struct State {
    long aimed = -100;
    std::uint64_t meter = 0;
  };
  auto st = std::make_shared<State>();
  return [st](Autoplayer& p) {
    if (const oMeter* m = rt::instance_first<oMeter>()) {
      if (st->meter != Id(*m) && m->state == "HOLD" && m->image_index >= 12.2 &&
          m->image_index <= 12.8) {
        st->meter = Id(*m);
        p.tap("z");
      }
      return;
    }
    const oPointHoop* a = rt::instance_first<oPointHoop>();
    if (a && p.frames() - st->aimed > 30 && a->state == "UP" && a->dY > 42 && a->dY <= 44.5) {
      p.tap("z");
      st->aimed = p.frames();
    }
  };
}

/// Hide-and-seek: to the nearest handpal still hidden, and "interact" on it.
std::function<void(Autoplayer&)> PlayHideAndSeek() {
  return [](Autoplayer& p) {
    const oMousePlayer* h = rt::instance_first<oMousePlayer>();
    if (!h || !rt::instance_exists<oCountdownHideSeek>()) return;
    const oHandpalHidden* next = nullptr;
    rt::with<oHandpalHidden>([&](oHandpalHidden& k) {
      if (k.hide) return;
      if (!next || std::hypot(k.x - h->x, k.y - h->y) < std::hypot(next->x - h->x, next->y - h->y))
        next = &k;
    });
    if (!next) return;
    if (rt::place_meeting<oMousePlayer>(*next, next->x, next->y)) {
      p.release_all();
      if (p.frames() % 6 == 0) p.tap("z");
    } else {
      p.walk_to(next->x, next->y, 2);
    }
  };
}

const oQuest* QuestMarker(int quest) {
  const oQuest* marker = nullptr;
  rt::with<oQuest>([&](oQuest& m) {
    if (m.quest == quest && !marker) marker = &m;
  });
  return marker;
}

/// Where the Hand stands on a marker and on no other (the board's markers stand close): the
/// point of the marker's box nearest its middle, as the Hand's position.
std::pair<double, double> SpotOnlyOn(const rt::Instance& hand, const oQuest& m) {
  const double l = hand.x - hand.bbox_left(), r = hand.bbox_right() - hand.x;
  const double t = hand.y - hand.bbox_top(), b = hand.bbox_bottom() - hand.y;
  const double cx = (m.bbox_left() + m.bbox_right()) / 2, cy = (m.bbox_top() + m.bbox_bottom()) / 2;
  const double half = (m.bbox_right() - m.bbox_left()) / 2 + l + r;
  for (double d = 0; d <= half; d += 1)
    for (const double x : {cx + d, cx - d}) {
      auto touches = [&](const rt::Instance& o) {
        return x + r >= o.bbox_left() && x - l <= o.bbox_right() && cy + b >= o.bbox_top() &&
               cy - t <= o.bbox_bottom();
      };
      bool clear = touches(m);
      rt::with<oQuest>([&](oQuest& o) { clear = clear && (&o == &m || !touches(o)); });
      if (clear) return {x, cy};
    }
  return {cx, cy};
}

void Quest(std::vector<Step>& s, int quest, const char* room,
           std::function<void(Autoplayer&)> (*game)()) {
  const std::string q = "quest " + std::to_string(quest);
  const rt::Room rm = rt::room_get_index(room);
  s.push_back({q + "'s marker on the board",
               [rm](Autoplayer&) {
                 const oQuestBorder* card = rt::instance_first<oQuestBorder>();
                 return card && card->rm == rm;
               },
               [quest, rm](Autoplayer& p) {
                 // A card of another quest (the Hand still stood on its marker) is put back.
                 if (const oQuestBorder* card = rt::instance_first<oQuestBorder>()) {
                   if (card->rm != rm && p.frames() % 20 == 0) p.tap("x");
                   return;
                 }
                 const oQuest* m = QuestMarker(quest);
                 const oMousePlayer* h = rt::instance_first<oMousePlayer>();
                 if (!m || !h) return;
                 bool on_another = false;
                 rt::with<oQuest>([&](oQuest& o) {
                   on_another = on_another || (&o != m && rt::instance_overlaps(*h, o));
                 });
                 if (rt::instance_overlaps(*h, *m) && !on_another) {
                   p.release_all();
                   if (p.frames() % 20 == 0) p.tap("z");
                 } else {
                   const std::pair<double, double> spot = SpotOnlyOn(*h, *m);
                   p.walk_to(spot.first, spot.second, 1);
                 }
               },
               3000, {}, {}});
  s.push_back(TapUntilRoom(q + "'s card taken", "z", room, [](Autoplayer&) { return true; }, 600, 30));
  s.push_back({q + " won", [](Autoplayer& p) { return In(p, "lvGardenDay1"); }, game(), 12000, {}, {}});
  s.push_back({q + "'s paper", [](Autoplayer&) { return Autoplayer::exists("oItemCollected"); }, {},
               300, {}, [quest](Autoplayer&) { EXPECT_EQ(Controller()->q[static_cast<size_t>(quest)], 1); }});
}

std::vector<Step> TheBoardsQuests() {
  std::vector<Step> s = ContinueFromTheMenu("lvGardenDay1");
  s.push_back(FreeAgain("on the garden day"));
  s.push_back(WalkToZone("the Handpal on the path", 1, [](Autoplayer&) { return DialogueOpen(); }));
  s.push_back(FreeAgain("after the Handpal"));
  Quest(s, 1, "qmrRockPaperScissors", PlayRockPaperScissors);
  s.push_back(FreeAgain("after rock-paper-scissors"));
  Quest(s, 2, "qmrHoopin", PlayHoops);
  s.push_back(FreeAgain("after hoops"));
  Quest(s, 3, "qmrHideSeek", PlayHideAndSeek);
  s.push_back({"the Boxers' pages", [](Autoplayer&) { return Autoplayer::exists("oCTSBoxersPages"); },
               {}, 900, {}, {}});
  s.push_back({"the Handpal's hint", [](Autoplayer&) { return Autoplayer::exists("oTextHandpal2"); },
               {}, 1500, {}, {}});
  s.push_back(FreeAgain("after the pages"));
  for (Step& c : TheGardensClues()) s.push_back(std::move(c));
  s.push_back({"the well door", [](Autoplayer& p) { return In(p, "lvGardenWell"); },
               [](Autoplayer& p) {
                 if (p.walk_to_zone(0) && p.frames() % 20 == 0) p.tap("z");
               },
               4000, {}, {}});
  s.push_back(FreeAgain("at the top of the well"));
  s.back().then = [](Autoplayer& p) {
    const nlohmann::json save = p.saved_progress();
    for (const char* q : {"q01", "q02", "q03"}) EXPECT_EQ(save.value(q, 0), 1) << q;
  };
  return s;
}

// --- The well under the garden -------------------------------------------------------------------

/// The password at the well's door: the sign the door wants at the position the hand is at, made
/// once the hand stands ready for it (a direction held two frames, or "interact").
std::function<void(Autoplayer&)> PlayThePassword() {
  auto made = std::make_shared<int>(-1);
  return [made](Autoplayer& p) {
    const oHandPassword* h = rt::instance_first<oHandPassword>();
    if (!h || h->state != "IDLE" || h->t >= kPasswordSigns || h->t == *made) return;
    *made = h->t;
    switch (kDoorPassword[static_cast<size_t>(h->t)]) {
      case HandSign::Up: p.tap("up"); break;
      case HandSign::Down: p.tap("down"); break;
      case HandSign::Left: p.tap("left"); break;
      case HandSign::Right: p.tap("right"); break;
      case HandSign::Button: p.tap("z"); break;
      case HandSign::None: break;
    }
  };
}

std::vector<Step> TheWell() {
  std::vector<Step> s = ContinueFromTheMenu("lvGardenDay1");
  s.push_back(FreeAgain("on the garden day"));
  s.push_back({"the well door", [](Autoplayer& p) { return In(p, "lvGardenWell"); },
               [](Autoplayer& p) {
                 if (p.walk_to_zone(0) && p.frames() % 20 == 0) p.tap("z");
               },
               4000, {}, {}});
  s.push_back(FreeAgain("at the top of the well"));
  // The door in the well top: knocked on, the voice heard out, the password's five signs made as
  // a player who read it off the pages makes them, and the narrator's prompt at the open door's
  // marker answered Yes into the hallway.
  s.push_back({"the knock on the well top's door",
               [](Autoplayer&) {
                 const oWellDoor* d = rt::instance_first<oWellDoor>();
                 return d && d->state != "IDLE";
               },
               [](Autoplayer& p) {
                 const oWellDoor* d = rt::instance_first<oWellDoor>();
                 const oMousePlayer* h = rt::instance_first<oMousePlayer>();
                 if (!d || !h) return;
                 if (rt::instance_overlaps(*h, *d)) {
                   p.release_all();
                   if (p.frames() % 20 == 0) p.tap("z");
                 } else {
                   p.walk_to(d->x, (d->bbox_top() + d->bbox_bottom()) / 2 + 4, 2);
                 }
               },
               3000, {}, {}});
  s.push_back({"the door's voice asks for the password",
               [](Autoplayer&) {
                 const oHandPassword* h = rt::instance_first<oHandPassword>();
                 return h && h->state == "IDLE";
               },
               {}, 3000, {}, {}});
  s.push_back({"the password's five signs", [](Autoplayer&) { return Autoplayer::exists("oTextGardenDoorRight"); },
               PlayThePassword(), 1200, {}, [](Autoplayer&) {
                 const oHandPassword* h = rt::instance_first<oHandPassword>();
                 ASSERT_NE(h, nullptr);
                 EXPECT_EQ(h->answer, "oTextGardenDoorRight");
                 EXPECT_EQ(h->signs, kDoorPassword);
               }});
  s.push_back({"the door swings open",
               [](Autoplayer& p) {
                 const oWellDoor* d = rt::instance_first<oWellDoor>();
                 return d && d->state == "OPEN" && Free(p);
               },
               {}, 3000, {}, {}});
  s.push_back({"through the open door", [](Autoplayer& p) { return In(p, "lvGardenWellHallway"); },
               [](Autoplayer& p) {
                 const oColQuestion* q = rt::instance_first<oColQuestion>();
                 const oMousePlayer* h = rt::instance_first<oMousePlayer>();
                 if (!q || !h || !Autoplayer::holder().empty()) return;
                 if (q->meet) {
                   p.release_all();
                   if (p.frames() % 20 == 0) p.tap("z");
                 } else {
                   p.walk_to((q->bbox_left() + q->bbox_right()) / 2, (q->bbox_top() + q->bbox_bottom()) / 2, 2);
                 }
               },
               3000, {}, {}});
  // The two hallways down to the Boxers' dark room, its light switch, and their show.
  s.push_back(FreeAgain("in the first hallway"));
  s.push_back(WalkToZone("along the first hallway", 0,
                         [](Autoplayer& p) { return In(p, "lvGardenWellHallway1"); }));
  s.push_back(FreeAgain("in the second hallway"));
  s.push_back(WalkToZone("along the second hallway", 0,
                         [](Autoplayer& p) { return In(p, "lvGardenWell1"); }));
  s.push_back(FreeAgain("in the dark room"));
  s.push_back({"the light switch and the Boxers' show", [](Autoplayer& p) { return In(p, "qmrBoxers"); },
               [](Autoplayer& p) {
                 if (p.walk_to_zone(0) && p.frames() % 20 == 0) p.tap("z");
               },
               3000, {}, {}});
  // The show's films: outside the gardener's cabin, inside it, its night, and the garden by night.
  s.push_back(WaitFor("outside the gardener's cabin", "qmrCabinOutside", 3000));
  s.push_back(WaitFor("the gardener's cabin", "lvCabin", 1500));
  s.push_back(WaitFor("the cabin's night", "lvCabinNight", 1500));
  s.push_back(WaitFor("the garden by night", "lvGardenDay1Night", 1500));
  s.push_back(FreeAgain("in the garden by night"));
  return s;
}

// --- The garden's second day ---------------------------------------------------------------------

std::vector<Step> TheStormDay() {
  std::vector<Step> s = ContinueFromTheMenu("lvGardenDay2");
  s.push_back({"the jump out of the well", [](Autoplayer&) { return Autoplayer::exists("oCTSHandWell"); },
               {}, 300, {}, {}});
  s.push_back(FreeAgain("in the storm after the well jump"));
  s.back().then = [](Autoplayer&) {
    EXPECT_EQ(Controller()->handShovel, 0) << "the jump out of the well leaves the shovel behind";
    EXPECT_EQ(rt::instance_number<oMousePlayer>(), 1);
  };
  s.push_back(WalkToZone("the bush of the second day", 1,
                         [](Autoplayer&) { return Autoplayer::exists("oCTSBushRida2"); }));
  s.push_back(WaitFor("the show of the second day", "qmrRida3", 6000));
  s.push_back(WaitFor("the host's scene of the second day", "lvCabinDay2", 6000));
  // The gardener at his cabin by day, the Handpals asleep: his whistle wakes them, and his three
  // scenes, read through, send the Hand out on the walk through the rain.
  s.push_back({"the gardener's first word", [](Autoplayer&) { return Autoplayer::exists("oTextCabin2"); },
               {}, 600, {}, {}});
  s.push_back({"the gardener's talk", [](Autoplayer&) { return Autoplayer::exists("oTextCabin3"); }, {},
               1200, {}, {}});
  s.push_back({"out into the rain", [](Autoplayer&) { return Autoplayer::exists("oTextCabin4"); }, {},
               1200, {}, {}});
  s.push_back(WaitFor("the walk through the rain", "ctsGardenWalkDay2", 1200));
  s.push_back(WaitFor("the walk into the woods", "ctsWoodsDay2", 3000));
  s.push_back(WaitFor("the woods by the lake", "lvWoodsLake", 3000));
  return s;
}

// --- The night woods ----------------------------------------------------------------------------

std::vector<Step> TheNightWoods() {
  std::vector<Step> s = ContinueFromTheMenu("lvGardenLakeCabin2");
  for (Step& w : TheNightWoodsSteps()) s.push_back(std::move(w));
  return s;
}

// --- The stretches ----------------------------------------------------------------------------------

struct Stretch {
  const char* name;
  const char* fixture;  // "" for an empty save folder
  std::vector<Step> (*steps)();
  // How many of its first steps are the continue from the main menu (the logo to the loading
  // screen into the checkpoint room): the whole chapter in one run is already there and plays
  // the table from the step after them.
  size_t continued;
  std::vector<int> achievements;  // the flags aNN the stretch's road earns
  const char* ends_in;            // the room the stretch ends in when played through
  const char* rooms;              // the rooms of the order it enters first, space-separated
  const char* start = "";         // a room started in as `--room` starts ("": continued from the menu)
};

const Stretch kStretches[] = {
    {"FirstRunAndActOne", "", FirstRunAndActOne, 0, {0}, "lvGarden",
     "rmStart LOGO LANGUAGESETUP CONTROLSETUP CURSORSETUP WARNING PCWALK PCINTRO PCPAINT "
     "PCINTROMAZE PCINTROMAZE1 PCINTROMAZE2 PCINTROMAZE3 PCINTROMAZE4 PCINTROMAZE5 PCINTROMAZE6 "
     "PCINTROMAZE7 PCINTROMAZE8 PCINTRO1 PCMOUSE qmrTitle LOADING lvGarden ROOMRESTART"},
    {"TheGardensFirstDay", "lvGarden", TheGardensFirstDay, 5, {}, "lvGardenDay1",
     "TITLE MENU CHAPTERSELECT LOADCH1 qmrRida qmrRida1 LOADING1 DAY1 qmrTask1 qmrRida2 "
     "lvGardenDay1"},
    {"TheBoardsQuests", "lvGardenDay1", TheBoardsQuests, 5, {3, 4}, "lvGardenWell",
     "qmrRockPaperScissors qmrHoopin qmrHideSeek lvGardenWell"},
    {"TheWell", "lvGardenWell", TheWell, 5, {}, "lvGardenDay1Night",
     "lvGardenWellHallway lvGardenWellHallway1 lvGardenWell1 qmrBoxers qmrCabinOutside lvCabin "
     "lvCabinNight lvGardenDay1Night"},
    {"TheStormDay", "lvGardenDay2", TheStormDay, 5, {}, "lvWoodsLake",
     "lvGardenDay2 qmrRida3 lvCabinDay2 ctsGardenWalkDay2 ctsWoodsDay2 lvWoodsLake"},
    {"TheBoxersClub", "lvElevatorStart", TheBoxersClub, 5, {6, 7, 8, 9, 10, 11}, "lvGardenDay2",
     "lvElevatorStart ctsGardenWell2 ctsWellTrainingRoom BOARD ctsWellTrainingRoom1 lvTrainingFight "
     "ctsWellTrainingRoom2 lvWellTrainingRoom lvGardenWell2 ctsWellWaitingRoom BOARDCHOOSE "
     "ctsWellWaitingRoom1 NAMECHOOSE ctsWellWaitingRoom2 ctsGardenWell2Intro lvFightStart1 lvFight1 "
     "lvFightBoxers1 lvFightStart2 lvFight2 lvFightBoxers2 lvFightStart3 lvFight3 lvFight3ClashStart "
     "lvFight3Clash lvFight3End lvFightBoxers lvFightChoose qmrBoxers1 lvBoxersWell1 "
     "lvBoxersElevatorDown lvBoxersWell2 lvBoxersElevatorUp lvWellTrainingRoom1 lvWellWaitingRoom "
     "lvBoxersWell3 lvBoxersWell4 lvBoxersWellHallway1 lvBoxersWellHallway ctsBoxersWell3 "
     "ctsBoxersWell2 lvBoxersElevatorSleep lvBoxersWell5 DAY2 lvGardenDay2"},
    {"TheBasementAndZiz", "lvRidaBasement", TheBasementAndZiz, 5, {14}, "lvGardenLabyrinth",
     "lvRidaBasement qmrZiz ctsZizStory ctsZizStory1 ctsZizStory2 ctsZizStory3 ctsZizStory4 "
     "ctsZizStory5 ctsZizStory6 ctsZizStory7 ctsZizStory8 qmrZiz1 lvRidaBasement1 "
     "ctsRidaBasement lvZizVent lvZizVentStart lvZizVentEnter lvZizVentEnd lvRidaBasementSneak "
     "ctsWoodsEndStart ctsWoodsEnd DAY3 lvWoods lvGardenDay2Night lvGardenLabyrinth"},
    {"TheNightWoods", "lvGardenLakeCabin2", TheNightWoods, 5, {}, "lvRidaBasement",
     "lvGardenLakeCabin2 lvGardenLakeCabinInside2 lvGardenLakeCabinAttic lvWoodsLakeStart "
     "lvWoodsLake1 lvWoodsLake2 lvWoodsLake2CTS ctsWoodsDeath ctsWoodsDeath1 ctsWoodsDeath2 "
     "ctsWoodsDeath3 ctsWoodsDeath4 ctsWoodsDeath5 lvWoodsLake3 lvRidaCabin lvRidaCabinHallway "
     "lvRidaCabinRoom ctsRidaCabinRug lvRidaCabinRoomOpen ctsRidaCabinFind lvRidaBasement"},
    // The garden by night is no checkpoint (a continue from its save files resumes in the garden
    // by day): the stretch starts in it with the files the cabin's night leaves.
    {"TheGardenByNight", "lvGardenDay1Night", TheGardenByNight, 0, {}, "lvElevatorStart",
     "lvGardenDay1Night qmrRidaMad qmrIntro lvHouseIntro lvElevatorStart", "lvGardenDay1Night"},
    {"TheLake", "lvWoodsLake", TheLake, 5, {12}, "lvGardenLakeCabin2",
     "lvGardenLakeCabin lvGardenLakeCabinInside qmrDazoro lvGardenLakeCabinInside1 "
     "lvGardenLakeCabin1 lvGardenLake lvGardenLakeBelowStart lvGardenLakeBelow lvGardenLakeStart "
     "lvGardenLake1 lvGardenLakeBelow1 lvGardenLakeStart1 lvGardenLake2 ctsLakeScene ctsLakeScene1 "
     "lvGardenLake3 lvGardenLakeBelow2 lvGardenLakeEnd lvGardenLakeCabin2"},
    {"TheLabyrinthToTheCredits", "lvGardenLabyrinth", TheLabyrinthToTheCredits, 5, {15, 16, 17, 18, 19}, "MENU",
     "lvGardenLabyrinth lvGardenLabyrinth1 lvLabyrinth qmrLabyrinth qmrLabyrinth1 qmrLabyrinth2 "
     "qmrLabyrinth3 qmrLabyrinth4 qmrLabyrinth5 qmrLabyrinthL2 lvGardenLabyrinth2 lvLabyrinthEnd "
     "lvLabyrinthEnd1 lvLabyrinthEnd2 ctsLabyrinthEnd ctsLabyrinthEnd1 lvPortal lvDunmere ctsDunmere "
     "ctsDunmere1 CREDITSCH1 ctsZuzurCredits ctsZuzurCredits1 EXIT"},
};

void PrintTo(const Stretch& c, std::ostream* os) { *os << c.name; }

class ChapterRun : public ::testing::TestWithParam<Stretch> {
 protected:
  test::TempDir tmp_;
};

TEST_P(ChapterRun, PlaysThroughWithItsCheckpointsAndReplaysTheSame) {
  const Stretch& c = GetParam();
  const fs::path fixture =
      *c.fixture ? fs::path(TEST_DATA_DIR) / "chapter" / c.fixture : fs::path();
  Autoplayer p(tmp_.path() / "save", fixture, c.start);
  bool blocked = false;
  const std::string stop = p.play(c.steps(), blocked);
  if (blocked) {
    std::printf("[ chapter  ] %s stops: %s\n", c.name, stop.c_str());
    RecordProperty("stops", stop);
  } else {
    EXPECT_EQ(stop, "");
    EXPECT_EQ(p.room(), c.ends_in);
  }
  // Two frames more so the last room's checkpoint is read.
  p.frame();
  p.frame();
  EXPECT_EQ(p.stuck(), "");
  std::string rooms;
  for (const std::string& r : p.rooms_entered()) rooms += " " + r;
  std::printf("[ chapter  ] %s entered%s\n", c.name, rooms.c_str());
  EXPECT_FALSE(p.checkpoints_read().empty()) << "no checkpoint room was entered";
  for (const std::string& r : Words(c.rooms))
    EXPECT_TRUE(p.rooms_entered().count(r)) << r << " was never entered";
  for (const std::string& f : p.checkpoint_faults()) ADD_FAILURE() << "checkpoint " << f;
  for (const std::string& l : test::MissingAssetLines()) ADD_FAILURE() << l;
  const nlohmann::json settings = p.saved_settings();
  ASSERT_TRUE(settings.is_object()) << "no settings.txt";
  for (int a : c.achievements) {
    char key[8];
    std::snprintf(key, sizeof key, "a%02d", a);
    EXPECT_EQ(settings.value(key, 0), 1) << key << " is not saved as earned";
  }
  // The stretch that starts where this one ends starts from the files the whole chapter's run
  // leaves there, and this one must end with them too, so the stretches join into one road. After
  // a change of the road, the whole run with CHAPTER_FIXTURES writes them anew.
  if (const fs::path next = fs::path(TEST_DATA_DIR) / "chapter" / c.ends_in;
      !blocked && fs::exists(next / "save.txt")) {
    EXPECT_EQ(DiffersFromFixture(p.save_dir(), next, !*c.start), "")
        << "at the end, against the next stretch's fixture " << next.string()
        << " (written anew by the whole run with CHAPTER_FIXTURES=tests/data/chapter)";
  }
  // CHAPTER_FIXTURES=DIR writes the save files the stretch ends with into DIR/ROOM/.
  if (const char* out = std::getenv("CHAPTER_FIXTURES"); out && !blocked)
    WriteFixture(p.save_dir(), fs::path(out) / c.ends_in);
  // CHAPTER_SCRIPTS=DIR keeps the input as DIR/STRETCH.txt, to watch it played in a window.
  if (const char* out = std::getenv("CHAPTER_SCRIPTS")) {
    fs::create_directories(out);
    std::ofstream(fs::path(out) / (std::string(c.name) + ".txt"), std::ios::binary) << p.script();
  }
  // The input it gave, replayed by the executable with the same seed, ends the same.
  ExpectTheReplayEndsTheSame(p, tmp_.path() / "replay", fixture, c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Chapter, ChapterRun,
    ::testing::ValuesIn(kStretches),
    [](const ::testing::TestParamInfo<Stretch>& i) { return std::string(i.param.name); });

// --- The whole chapter in one run ----------------------------------------------------------------

// Rooms only a continue from the main menu passes through (the first boot goes from the logo to
// the language, and the soft restart after the credits to the menu): the whole run never continues.
const std::set<std::string> kContinueRooms = {"TITLE", "CHAPTERSELECT", "LOADCH1"};

/// The stretches in road order: from the one that starts with an empty save folder, each next
/// one the one whose fixture is the room the last ends in.
std::vector<const Stretch*> RoadOrder() {
  std::vector<const Stretch*> road;
  for (const Stretch& c : kStretches)
    if (!*c.fixture) road.push_back(&c);
  while (!road.empty() && std::string(road.back()->ends_in) != "MENU" &&
         road.size() <= std::size(kStretches)) {
    const Stretch* next = nullptr;
    for (const Stretch& c : kStretches)
      if (std::string(c.fixture) == road.back()->ends_in) next = &c;
    if (!next) break;
    road.push_back(next);
  }
  return road;
}

/// The steps the whole run plays of a stretch: all but its continue from the menu. The mark
/// can't hide real road: the steps it skips end with the menu's continue and the loading screen
/// after it, a wait that presses nothing, and no later step continues again.
std::vector<Step> Joined(const Stretch& c) {
  std::vector<Step> steps = c.steps();
  if (c.continued == 0) return steps;
  const std::string kContinue = "play, chapter 1, continue";
  EXPECT_GE(steps.size(), c.continued);
  if (steps.size() < c.continued) return {};
  EXPECT_GE(c.continued, 2u) << c.name;
  if (c.continued >= 2) {
    EXPECT_EQ(steps[c.continued - 2].name, kContinue) << c.name;
  }
  EXPECT_FALSE(steps[c.continued - 1].act) << c.name << ": the step after the continue presses keys";
  for (size_t k = c.continued; k < steps.size(); ++k)
    EXPECT_NE(steps[k].name, kContinue) << c.name << " continues again at its step " << k;
  return {steps.begin() + static_cast<long>(c.continued), steps.end()};
}

TEST(WholeChapter, FromAnEmptySaveFolderToTheMenuAfterTheSecretScene) {
  const std::vector<const Stretch*> road = RoadOrder();
  ASSERT_EQ(road.size(), std::size(kStretches)) << "the stretches don't join into one road";
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save");
  std::set<int> earned;
  for (const Stretch* c : road) {
    bool blocked = false;
    const std::string stop = p.play(Joined(*c), blocked);
    ASSERT_EQ(stop, "") << c->name;
    ASSERT_EQ(p.room(), c->ends_in) << c->name;
    p.frame();
    p.frame();
    ASSERT_EQ(p.stuck(), "") << c->name;
    std::printf("[ chapter  ] %s ends at frame %ld\n", c->name, p.frames());
    const nlohmann::json settings = p.saved_settings();
    ASSERT_TRUE(settings.is_object()) << "no settings.txt after " << c->name;
    earned.insert(c->achievements.begin(), c->achievements.end());
    for (int a : earned) {
      char key[8];
      std::snprintf(key, sizeof key, "a%02d", a);
      EXPECT_EQ(settings.value(key, 0), 1) << key << " is not saved as earned after " << c->name;
    }
    // Where the stretch ends, the files are the fixture the next stretch starts from (the
    // sanitizer preset's segments start there); CHAPTER_FIXTURES=DIR writes them anew, DIR/ROOM/.
    const fs::path next = fs::path(TEST_DATA_DIR) / "chapter" / c->ends_in;
    if (const char* out = std::getenv("CHAPTER_FIXTURES")) {
      if (fs::exists(next / "save.txt")) WriteFixture(p.save_dir(), fs::path(out) / c->ends_in);
    } else if (fs::exists(next / "save.txt")) {
      for (const char* f : {"save.txt", "settings.txt"})
        EXPECT_EQ(ReadFile(p.save_dir() / f), ReadFile(next / f))
            << f << " after " << c->name << " differs from the fixture " << next.string()
            << " (write it anew with CHAPTER_FIXTURES=tests/data/chapter)";
    }
  }
  // Every act's checkpoint saved as it passed, and said what it should.
  std::set<int> acts;
  for (const std::string& r : p.checkpoints_read())
    if (const Checkpoint* k = CheckpointFor(r); k && k->save == CheckpointSave::SaveGame)
      acts.insert(k->act);
  EXPECT_EQ(acts, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  for (const std::string& f : p.checkpoint_faults()) ADD_FAILURE() << "checkpoint " << f;
  for (const std::string& l : test::MissingAssetLines()) ADD_FAILURE() << l;
  for (const Stretch* c : road)
    for (const std::string& r : Words(c->rooms))
      if (!kContinueRooms.count(r)) {
        EXPECT_TRUE(p.rooms_entered().count(r)) << r << " (" << c->name << ") was never entered";
      }
  if (const char* out = std::getenv("CHAPTER_SCRIPTS")) {
    fs::create_directories(out);
    std::ofstream(fs::path(out) / "WholeChapter.txt", std::ios::binary) << p.script();
  }
  // The whole input, replayed once by the executable with the same seed, ends the same.
  const Replay r = ReplayScript(p.script(), p.frames(), tmp.path() / "replay");
  constexpr double kFramesPerSecond = 60;
  const double played_s = static_cast<double>(p.frames()) / kFramesPerSecond;
  std::printf("[ chapter  ] replay: %ld frames (%.0f s of play) in %.1f s of CPU, %.0fx real time "
              "(%.1f s on the clock)\n",
              p.frames(), played_s, r.cpu_s, r.cpu_s > 0 ? played_s / r.cpu_s : 0.0, r.wall_s);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.room, "MENU");
  EXPECT_EQ(r.save, ReadFile(p.save_dir() / "save.txt")) << "save.txt differs in the replay";
  EXPECT_EQ(r.settings, ReadFile(p.save_dir() / "settings.txt"))
      << "settings.txt differs in the replay";
}


// --- The rooms no stretch enters ----------------------------------------------------------------

// Rooms of the order no stretch enters, each with its reason: one room, or a run of the order
// from `room` through `through` (rooms a stretch enters inside a run don't count as listed).
struct Unentered {
  const char* room;
  const char* through;  // "" for the one room
  const char* why;
};
const Unentered kUnentered[] = {
    {"CONTROLS", "",
     "the flashlight strand's controls screen, played by the strand's own run (StrandRun)"},
    {"CONTROLTEST", "", "a developer room nothing of the game leads to"},
    {"qmrIntro_TITLE", "", "the in-fiction title of the act select's replays, not the story's road"},
    {"SELECTCH1", "", "the act select, open once chapter 1 is finished: the last stretch ends in the main menu after the credits"},
    {"TESTMENU", "", "the maker's test menu, a developer room"},
    {"LOAD", "", "no change of room names it: an unused loading screen"},
    {"PCINTERNET", "", "the desktop's internet page, off act 1's road (its own tests open it)"},
    {"PCHEARTBEAT", "", "the desktop's heartbeat screen, off act 1's road (its own tests open it)"},
    {"PCSHUTDOWN", "", "an unreached room: nothing leads into it by the order"},
    {"qmrTitleDemo", "", "an unreached room: the demo's title"},
    {"qmrGlitch", "", "the Watcher's glitch screen, a side road of act 1: clicking the Watcher on the in-fiction title; the act-1 stretch clicks start"},
    {"qmrHome", "", "the Watcher's room, behind the glitch screen on that side road of act 1"},
    {"qmrWarning", "", "the autosave notice of a continue into the show: the road from the title goes to LOADING"},
    {"qmrEntrance", "", "the arrival film: the loading screen leads straight into the garden on today's road"},
    {"qmrRidaFootsteps", "", "no change of room names the footprints film's room on today's road"},
    {"qmrTask3", "qmrRida5",
     "the garden show's third task, its spray game and two of the host's rooms: the order puts them "
     "after the board's quests, but no door, scene, fade or room change of the game leads into them"},
    {"lvGardenWellHallway", "lvCabinNight",
     "the well's hallways, the Boxers' show and its films, played by the well stretch; no change of "
     "room leads into the night sky over the garden (lvGardenNightSky) on today's road"},
    {"lvGardenDay2Start", "", "an unreached room: nothing leads into it by the order"},
    {"qmrTask2", "qmrRidaGameOverDay2",
     "the second day's planting task and its loss room: no change of room on the storm day's road "
     "leads into the task (only its own loss room leads back to it)"},
    {"lvLake", "", "a canoe room no change of room leads to"},
    {"lvWoods1", "", "an unreached room: no change of room leads to the rainy woods"},
    {"lvNightmareHand", "", "an unreached room: no change of room leads to the Watcher's nightmare"},
    {"lvNightmareHandDraw", "",
     "an unreached room: no change of room leads to the Watcher's drawing nightmare"},
    {"qmrLabyrinthL", "qmrLabyrinthWrong",
     "the passages behind the tunnels' forks: each fork's draw picks the way on anew, so which "
     "passages a run goes through changes with the run (the last stretch always takes the third "
     "fork's left one, qmrLabyrinthL2, for its page)"},
    {"qmrLabyrinthEnd", "", "the Watcher at the tunnels' end: no change of room names it"},
    {"lvPhotoIntro", "lvNewspaper",
     "the flashlight strand's house and close-ups, played from its photo album to its credits by "
     "its own run (StrandRun in tests/chapter/strand_run_test.cpp), not by a stretch of the chapter"},
    {"lvHouseOutside", "lvStreetHidden1",
     "the flashlight strand's yard, its side streets and its streets, played by its own run "
     "(StrandRun)"},
    {"lvShoes", "lvPlayground",
     "the flashlight strand's shoes, slide, tunnel and playground, played by its own run "
     "(StrandRun)"},
    {"lvBattle", "", "the legacy battle room: no change of room of the game leads there"},
    {"lvFlashback", "lvFlashbackEnd",
     "the flashlight strand's flashback and the victims' film, played by its own run (StrandRun)"},
    {"CREDITS", "", "the flashlight strand's end, reached by its own run (StrandRun)"},
    {"DEMOEND", "CREDITSEND1",
     "the demo's ending and its credits: no change of room of the game leads there (its scene "
     "stands placed in its first room)"},
};

TEST(ChapterRooms, EveryRoomOfTheOrderIsEnteredByARoadOrListedWithItsReason) {
  const nlohmann::json order = nlohmann::json::parse(
      ReadFile(fs::path(GAME_SOURCE_DIR) / "assets" / "rooms.json"), nullptr, false);
  ASSERT_TRUE(order.is_array());
  std::vector<std::string> rooms;
  for (const auto& r : order) rooms.push_back(r.get<std::string>());
  auto index = [&](const std::string& r) {
    return static_cast<int>(std::find(rooms.begin(), rooms.end(), r) - rooms.begin());
  };
  std::set<std::string> entered;
  for (const Stretch& c : kStretches)
    for (const std::string& r : Words(c.rooms)) {
      EXPECT_LT(index(r), static_cast<int>(rooms.size())) << r << " is no room of the order";
      entered.insert(r);
    }
  for (const OtherRoad& road : OtherRoads())
    for (const std::string& r : Words(road.rooms)) {
      EXPECT_LT(index(r), static_cast<int>(rooms.size()))
          << r << " (" << road.name << ") is no room of the order";
      entered.insert(r);
    }
  std::map<std::string, std::string> listed;
  for (const Unentered& u : kUnentered) {
    const int from = index(u.room), to = *u.through ? index(u.through) : from;
    ASSERT_LT(to, static_cast<int>(rooms.size())) << u.room << " .. " << u.through;
    ASSERT_LE(from, to) << u.room << " .. " << u.through;
    EXPECT_FALSE(std::string(u.why).empty());
    for (int k = from; k <= to; ++k) {
      const std::string& r = rooms[static_cast<size_t>(k)];
      if (!*u.through) {
        EXPECT_FALSE(entered.count(r)) << r << " is entered by a stretch and listed";
      }
      EXPECT_FALSE(listed.count(r)) << r << " is listed twice";
      listed[r] = u.why;
    }
  }
  for (const std::string& r : rooms)
    EXPECT_TRUE(entered.count(r) || listed.count(r)) << r << " is neither entered nor listed";
}

}  // namespace

std::vector<Step> ActOneSteps() { return FirstRunAndActOne(); }
std::vector<Step> GardensFirstDaySteps() { return TheGardensFirstDay(); }
std::vector<Step> BoardsQuestsSteps() { return TheBoardsQuests(); }
std::function<void(Autoplayer&)> HideAndSeekSkill() { return PlayHideAndSeek(); }

}  // namespace chapter
