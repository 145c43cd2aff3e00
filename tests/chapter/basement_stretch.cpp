// The stretch under Rida's cabin, as a player plays it: the Hand gets up in the cell and knocks on
// its hatch; Ziz's close-ups and his story read through; the basement searched (Ziz's page and
// photos, the wall, the crowbar) and Ziz's reveal; the vents picked by the light that pulses by
// the good one; the crawl past the piano, hiding whenever her stop is about to come; Ziz's house
// and the woods' end, where he is told the truth; the third day's card, the woods, the garden by
// night and the labyrinth's gate.
#include "chapter/basement_stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "chapter/document_play.h"
#include "chases/basement/oHandCrawl.h"
#include "chases/basement/oRidaPiano.h"
#include "collectibles/oBunBun.h"
#include "core/oSettings.h"
#include "dialogue/actors/props.h"
#include "dialogue/oColText.h"
#include "dialogue/actors/oZizCrawl.h"
#include "minigames/vent/oZizVent.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/light/lights.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {



Step TapUntilRoom(const std::string& name, const std::string& key, const std::string& room,
                  long limit, long every = 20) {
  return {name, [room](Autoplayer& p) { return In(p, room); },
          [key, every](Autoplayer& p) {
            if (p.frames() % every == 0) p.tap(key);
          },
          limit, {}, {}};
}

/// A later run: the logo, the warning, the title, the menu's play, chapter 1, continue, and the
/// loading screen into the checkpoint room.
std::vector<Step> ContinueFromTheMenu(const std::string& checkpoint) {
  return {WaitFor("the logo", "WARNING", 2000),
          TapUntilRoom("the warning", "z", "TITLE", 900),
          TapUntilRoom("the title", "z", "MENU", 900),
          TapUntilRoom("play, chapter 1, continue", "z", "LOADCH1", 900, 30),
          WaitFor("the loading screen", checkpoint, 600)};
}

/// The Hand stands free: no scene, director, fade or pop-up holds it and it may walk.
bool Free(Autoplayer&) {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE" && Autoplayer::holder().empty();
}
Step FreeAgain(const std::string& where, long limit = 3000) {
  return {"the Hand free " + where, Free, {}, limit, {}, {}};
}

double MidX(const rt::Instance& i) { return (i.bbox_left() + i.bbox_right()) / 2; }
double MidY(const rt::Instance& i) { return (i.bbox_top() + i.bbox_bottom()) / 2; }

const oColButton* Zone(int button) {
  const oColButton* z = nullptr;
  rt::with<oColButton>([&](oColButton& b) {
    if (!z && b.button == button) z = &b;
  });
  return z;
}

/// Walks onto a zone and presses interact there (now and then) until `done` holds.
Step InteractAtZone(const std::string& name, int button, std::function<bool(Autoplayer&)> done,
                    long limit = 3000) {
  return {name, std::move(done),
          [button](Autoplayer& p) {
            if (!Autoplayer::holder().empty()) return;
            if (p.walk_to_zone(button) && p.frames() % 20 == 0) p.tap("z");
          },
          limit, {}, {}};
}

/// Walks onto an instance (the middle of its box) and presses interact there until `done` holds.
Step InteractAt(const std::string& name, std::function<const rt::Instance*()> where,
                std::function<bool(Autoplayer&)> done, long limit = 3000) {
  return {name, std::move(done),
          [where](Autoplayer& p) {
            const rt::Instance* at = where();
            const oMousePlayer* h = rt::instance_first<oMousePlayer>();
            if (!at || !h || !Free(p)) return;
            if (rt::instance_overlaps(*h, *at)) {
              p.release_all();
              if (p.frames() % 20 == 0) p.tap("z");
            } else {
              p.walk_to(MidX(*at), MidY(*at), 2);
            }
          },
          limit, {}, {}};
}

// Ziz's two questions at the woods' end, answered with the truth: Yes, then No.
const std::vector<bool> kTheTruth = {true, false};

// Ziz's page and his photo.
constexpr int kZizPageClue = 12, kZizPhotoClue = 13;

// A point of the basement's lower half, on the way from the crowbar to the wall.
constexpr double kAcrossX = 480, kAcrossY = 300;

int Ach(int n) { return Controller() ? Controller()->ach[static_cast<size_t>(n)] : -1; }

// --- The vents --------------------------------------------------------------------------------


/// Points the cursor at a zone and clicks there once it stands on it.
void ClickOn(Autoplayer& p, const rt::Instance& z) {
  const rt::Instance* cursor = Autoplayer::find("oMouse");
  if (!cursor) return;
  if (p.frames() % 15 == 0) p.mouse(MidX(z), MidY(z));
  if (p.frames() % 15 == 7 && rt::instance_overlaps(*cursor, z)) p.click(MidX(z), MidY(z));
}

// --- The piano sneak ----------------------------------------------------------------------------

/// The crawler's hide spots and the finish line, as the room shows them.
struct Spots {
  std::vector<const oColButton*> hides;
  const oColButton* finish = nullptr;
};
Spots TheSpots() {
  Spots s;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 1)
      s.finish = &z;
    else
      s.hides.push_back(&z);
  });
  return s;
}

/// One crawler played: on at a run while Rida plays; when her warning builds (the screen darkens
/// at its edges) or she looks up, to the nearest hide spot and still there until she plays again.
void Crawl(Autoplayer& p, const rt::Instance& c, const std::string& state) {
  const oRidaPiano* piano = rt::instance_first<oRidaPiano>();
  if (!piano || state != "MOVE") {
    p.key("left", false);
    p.key("right", false);
    return;
  }
  const bool danger = piano->aa > 0 || piano->state != "IDLE";
  p.key("shift", true);
  if (!danger) {
    p.key("right", false);
    p.key("left", true);
    return;
  }
  const Spots s = TheSpots();
  const oColButton* spot = nullptr;
  double near = std::numeric_limits<double>::max();
  for (const oColButton* z : s.hides) {
    const double d = std::abs(MidX(*z) - c.x);
    if (d < near) {
      near = d;
      spot = z;
    }
  }
  if (!spot) return;
  // Well inside the spot, a few pixels either side of its middle.
  const double dx = MidX(*spot) - c.x;
  p.key("left", dx < -4);
  p.key("right", dx > 4);
}

}  // namespace

const oColButton* AVentByItsLight(bool pulsing) {
  const oZizVent* v = rt::instance_first<oZizVent>();
  if (!v || v->alarm[0] >= 0 || v->alarm[1] >= 0 || Autoplayer::exists("oFadeIn")) return nullptr;
  const oLightVent* lit = nullptr;
  rt::with<oLightVent>([&](oLightVent& l) {
    if (l.state == 1) lit = &l;
  });
  if (!lit) return nullptr;
  // The vent nearest the pulsing light, or the one farthest from it.
  const oColButton* best = nullptr;
  double best_d = 0;
  rt::with<oColButton>([&](oColButton& z) {
    const double d = std::abs(MidX(z) - lit->x);
    if (!best || (pulsing ? d < best_d : d > best_d)) {
      best_d = d;
      best = &z;
    }
  });
  return best;
}

std::vector<Step> TheBasementAndZiz() {
  std::vector<Step> s = ContinueFromTheMenu("lvRidaBasement");
  // The cell: the Hand lands, gets up, and knocks at the hatch above.
  s.push_back(FreeAgain("in the cell", 600));
  s.push_back(InteractAtZone("the cell's hatch", 0, [](Autoplayer& p) { return In(p, "qmrZiz"); }));
  // Ziz's close-ups and his story, read through; the ring he gives, and his clue.
  s.push_back(WaitFor("Ziz's story", "ctsZizStory", 3000));
  s.push_back(WaitFor("the story's last page", "ctsZizStory8", 3000));
  s.push_back(WaitFor("Ziz again", "qmrZiz1", 600));
  s.push_back(WaitFor("the basement with Ziz", "lvRidaBasement1", 3000));
  s.back().then = [](Autoplayer&) {
    EXPECT_EQ(Controller()->c[11], 1) << "Ziz's close-up grants his clue";
  };
  // The basement: Ziz's things by the wall read, the crowbar taken (the cell opens), the wall
  // looked at, and Ziz's reveal.
  s.push_back(FreeAgain("in the basement"));
  s.push_back(ReadDocument("Ziz's handwritten page", "oZizPage"));
  s.back().then = [](Autoplayer&) { EXPECT_EQ(Controller()->c[kZizPageClue], 1) << "Ziz's page"; };
  s.push_back(ReadDocument("Ziz's second photo", "oZizPhoto1"));
  s.back().then = [](Autoplayer&) {
    const oFlowerPot* pot = rt::instance_first<oFlowerPot>();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->state, "IDLE") << "the second photo leaves the pot be";
  };
  s.push_back(ReadDocument("Ziz's photo", "oZizPhoto"));
  s.back().then = [](Autoplayer&) {
    EXPECT_EQ(Controller()->c[kZizPhotoClue], 1) << "Ziz's photo";
    const oFlowerPot* pot = rt::instance_first<oFlowerPot>();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->state, "LOOK") << "the pot in the photo looks up";
  };
  s.push_back(InteractAt(
      "the crowbar",
      [] {
        const rt::Instance* at = nullptr;
        rt::with<oColText>([&](oColText& z) {
          if (!at && z.cts) at = &z;
        });
        return at;
      },
      [](Autoplayer&) { return !Autoplayer::exists("oCellDoorLock"); }));
  s.push_back(FreeAgain("with the crowbar"));
  // Along the room's lower half to the wall, clear of Ziz's corner until the basement is searched.
  s.push_back({"across the basement",
               [](Autoplayer&) {
                 const oMousePlayer* h = rt::instance_first<oMousePlayer>();
                 return h && std::hypot(h->x - kAcrossX, h->y - kAcrossY) <= 4;
               },
               [](Autoplayer& p) { p.walk_to(kAcrossX, kAcrossY); }, 1200, {}, {}});
  s.push_back(InteractAtZone("the wall's close-up", 0,
                             [](Autoplayer&) { return Autoplayer::exists("oBasementWall"); }));
  s.push_back({"the wall's close-up closed", [](Autoplayer& p) { return Free(p); },
               [](Autoplayer& p) {
                 if (p.frames() % 20 == 0) p.tap("z");
               },
               600, {}, {}});
  s.push_back({"to Ziz", [](Autoplayer&) { return Autoplayer::exists("oTextZizCrowbar"); },
               [](Autoplayer& p) {
                 if (Free(p)) p.walk_to_zone(1);
               },
               3000, {}, {}});
  s.push_back(WaitFor("under the house", "ctsRidaBasement", 3000));
  s.push_back(WaitFor("into the vents", "lvZizVent", 3000));
  s.push_back(WaitFor("the vents' first choice", "lvZizVentStart", 3000));
  s.back().then = [](Autoplayer&) { EXPECT_TRUE(Autoplayer::exists("oMouse")); };
  // The vents: four good picks in a row.
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    s.push_back({"the vent that pulses, pick " + n,
                 [k](Autoplayer& p) { return In(p, k < 3 ? "lvZizVentEnter" : "lvZizVentEnd"); },
                 [](Autoplayer& p) {
                   if (!In(p, "lvZizVentStart")) return;
                   if (const oColButton* z = AVentByItsLight(true)) ClickOn(p, *z);
                 },
                 900, {}, [](Autoplayer& p) {
                   EXPECT_FALSE(p.rooms_entered().count("lvZizVentDeadEnd")) << "a wrong pick";
                 }});
    if (k == 3) break;
    s.push_back({"the junction's way on, " + n,
                 [](Autoplayer& p) { return In(p, "lvZizVentStart"); },
                 [](Autoplayer& p) {
                   if (!In(p, "lvZizVentEnter") || Autoplayer::exists("oFadeIn")) return;
                   if (const oColButton* z = Zone(1)) ClickOn(p, *z);
                 },
                 900, {}, {}});
  }
  // The crawl past the piano: first the Hand, then Ziz, who crawls as the player's hand does.
  s.push_back(WaitFor("out of the vents", "lvRidaBasementSneak", 1500));
  s.push_back({"the crawl's opening",
               [](Autoplayer&) {
                 const oHandCrawl* c = rt::instance_first<oHandCrawl>();
                 return c && c->state == "MOVE" && !Autoplayer::exists("oCTSRidaPiano");
               },
               {}, 900, {}, {}});
  s.push_back({"the Hand's crawl", [](Autoplayer&) { return Autoplayer::exists("oZizCrawl"); },
               [](Autoplayer& p) {
                 if (const oHandCrawl* c = rt::instance_first<oHandCrawl>()) Crawl(p, *c, c->state);
               },
               6000, {}, [](Autoplayer&) { EXPECT_TRUE(Controller()->handBasement); }});
  s.push_back({"Ziz's crawl", [](Autoplayer& p) { return In(p, "ctsWoodsEndStart"); },
               [](Autoplayer& p) {
                 if (const oZizCrawl* z = rt::instance_first<oZizCrawl>()) Crawl(p, *z, z->state);
               },
               6000, {}, {}});
  // Ziz's house, his run, and the woods' end: he is told the truth (Yes, then No).
  s.push_back(WaitFor("the woods' end", "ctsWoodsEnd", 3000));
  s.back().then = [](Autoplayer& p) { p.answers["ctsWoodsEnd"] = kTheTruth; };
  s.push_back(FreeAgain("at the woods' end", 6000));

  s.back().then = [](Autoplayer&) {
    EXPECT_EQ(Ach(14), 1) << "the truth";
    EXPECT_EQ(Ach(13), 0) << "no lie";
  };
  s.push_back(InteractAt(
      "the path on", [] { return static_cast<const rt::Instance*>(rt::instance_first<oColQuestion>()); },
      [](Autoplayer& p) { return In(p, "DAY3"); }));
  // The third day: the card, the woods, the garden by night, the labyrinth's gate.
  s.push_back(WaitFor("the third day's card", "lvWoods", 900));
  s.push_back(FreeAgain("in the woods"));
  s.push_back({"up out of the woods", [](Autoplayer& p) { return In(p, "lvGardenDay2Night"); },
               [](Autoplayer& p) {
                 if (Free(p)) p.walk_to(480, 10, 2);
               },
               3000, {}, {}});
  s.push_back(FreeAgain("in the garden by night"));
  s.push_back({"the coin by the tree", [](Autoplayer&) { return !Autoplayer::exists("oBunBun"); },
               [](Autoplayer& p) {
                 const oBunBun* b = rt::instance_first<oBunBun>();
                 if (b && Free(p)) p.walk_to(b->x, b->y, 2);
               },
               3000, {}, {}});
  s.push_back({"up and right to the labyrinth", [](Autoplayer& p) { return In(p, "lvGardenLabyrinth"); },
               [](Autoplayer& p) {
                 if (Free(p)) p.walk_to(780, 10, 2);
               },
               3000, {}, {}});
  s.push_back({"the labyrinth's gate, act 8's checkpoint",
               [](Autoplayer& p) {
                 const auto& read = p.checkpoints_read();
                 return std::find(read.begin(), read.end(), "lvGardenLabyrinth") != read.end();
               },
               {}, 30, {}, [](Autoplayer& p) {
                 // Every checkpoint of the road was passed and read as its room saved it; the
                 // vents' choice saves on each of its four visits. (A run that played the chapter
                 // up to here read others before the cell.)
                 const auto& read = p.checkpoints_read();
                 const auto cell = std::find(read.rbegin(), read.rend(), "lvRidaBasement");
                 const auto from = cell == read.rend() ? read.begin() : std::prev(cell.base());
                 EXPECT_EQ(std::vector<std::string>(from, read.end()),
                           (std::vector<std::string>{"lvRidaBasement", "lvZizVentStart",
                                                     "lvZizVentStart", "lvZizVentStart",
                                                     "lvZizVentStart", "lvZizVentEnd",
                                                     "ctsWoodsEndStart", "lvGardenLabyrinth"}));
                 EXPECT_EQ(p.saved_progress().value("deathRoom", ""), "lvGardenLabyrinth");
                 EXPECT_EQ(p.saved_settings().value("currentAct", 0), 8);
                 for (const char* clue : {"c11", "c12", "c13"})
                   EXPECT_EQ(p.saved_settings().value(clue, 0), 1) << clue;
                 EXPECT_EQ(p.saved_settings().value("a13", -1), 0) << "no lie told";
               }});
  return s;
}

}  // namespace chapter
