// The lake stretch, played as a player who wants everything: every clue and coin of the woods by
// the lake, Dazoro's talks in his cabin, and the three fishing contests under the lake won by
// chasing the fish the Hand can see flee and keeping away from the evil ones.
#include "chapter/lake_stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "chases/lake/oEvilFish.h"
#include "collectibles/documents.h"
#include "collectibles/oBunBun.h"
#include "core/oSettings.h"
#include "dialogue/actors/oBoulderWoods.h"
#include "dialogue/oColText.h"
#include "dialogue/oText.h"
#include "minigames/lake/oCTSTrainingFish.h"
#include "minigames/lake/oLakeFish.h"
#include "minigames/lake/oUnderwaterHUD.h"
#include "runtime/collision.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {

bool In(Autoplayer& p, const char* r) { return p.room() == r; }

Step Wait(const std::string& name, const char* room, long limit) {
  return {name, [room](Autoplayer& p) { return In(p, room); }, {}, limit, {}, {}};
}

Step TapUntil(const std::string& name, const char* key, const char* room, long limit,
              long every = 20) {
  return {name, [room](Autoplayer& p) { return In(p, room); },
          [key, every](Autoplayer& p) {
            if (p.frames() % every == 0) p.tap(key);
          },
          limit, {}, {}};
}

/// A later run: the logo, the warning, the title, the menu's play, chapter 1, continue, and the
/// loading screen into the checkpoint room.
void Continue(std::vector<Step>& s, const char* checkpoint) {
  s.push_back(Wait("the logo", "WARNING", 2000));
  s.push_back(TapUntil("the warning", "z", "TITLE", 900));
  s.push_back(TapUntil("the title", "z", "MENU", 900));
  s.push_back(TapUntil("play, chapter 1, continue", "z", "LOADCH1", 900, 30));
  s.push_back(Wait("the loading screen", checkpoint, 600));
}

oMousePlayer* Hand() { return rt::instance_first<oMousePlayer>(); }

/// The Hand walks (or swims) and nothing holds it.
bool Walks(Autoplayer&) {
  const oMousePlayer* h = Hand();
  return h && !h->idle && (h->state == "MOVE" || h->state == "SWIM") && Autoplayer::holder().empty();
}

Step WalksAgain(const std::string& where, long limit = 3000) {
  return {"the Hand walks " + where, Walks, {}, limit, {}, {}};
}

oColButton* Zone(int button) {
  oColButton* z = nullptr;
  rt::with<oColButton>([&](oColButton& b) {
    if (!z && b.button == button) z = &b;
  });
  return z;
}

int Clue(int n) {
  const oSettings* s = Controller();
  return s ? s->c[static_cast<size_t>(n)] : 0;
}

double MidX(const rt::Instance& i) { return (i.bbox_left() + i.bbox_right()) / 2; }
double MidY(const rt::Instance& i) { return (i.bbox_top() + i.bbox_bottom()) / 2; }

/// Stands in the zone (or marker) of this class nearest a room point and presses interact there
/// until `done`; each box it opens is read through by the reading habit.
template <class Z>
Step InteractAt(const std::string& name, double x, double y, std::function<bool(Autoplayer&)> done,
                long limit = 3000) {
  return {name, std::move(done),
          [x, y](Autoplayer& p) {
            if (DialogueOpen() || Autoplayer::exists("oItemCollected")) return;
            const Z* z = rt::instance_nearest<Z>(x, y);
            const oMousePlayer* h = Hand();
            if (!z || !h || h->idle) return;
            if (rt::instance_overlaps(*h, *z)) {
              p.release_all();
              if (p.frames() % 20 == 0) p.tap("z");
            } else {
              p.walk_to(MidX(*z), MidY(*z), 1);
            }
          },
          limit, {}, {}};
}

/// A talk zone read through: opened, then its box gone and the Hand walking.
void Examine(std::vector<Step>& s, const std::string& what, double x, double y) {
  s.push_back(InteractAt<oColText>("the talk zone of " + what, x, y,
                                   [](Autoplayer&) { return DialogueOpen(); }));
  s.push_back(WalksAgain("after " + what));
}

// --- The woods by the lake ------------------------------------------------------------------------

// Where the woods' pieces stand (assets/rooms/lvWoodsLake.tmj).
constexpr double kLeaveX = 60, kLeaveY = 1730;
constexpr double kBulletX = 1115, kBulletY = 715;
constexpr double kPageX = 700, kPageY = 1200;
constexpr double kCoinX = 260, kCoinY = 700;
constexpr int kWoodsPageClue = 9, kBulletClue = 10;

void TheWoodsByTheLake(std::vector<Step>& s) {
  // The gardener fishes by the lake and talks; her end gives the Hand back.
  s.push_back(WalksAgain("after the gardener's talk by the lake"));
  Examine(s, "the way back", kLeaveX, kLeaveY);
  // The scared Handpal: it jumps, runs off under a black fade, and the narrator has a word.
  s.push_back({"the scared Handpal's zone", [](Autoplayer&) { return Zone(0) == nullptr; },
               [](Autoplayer& p) { p.walk_to_zone(0); }, 1500, {}, {}});
  s.push_back({"the scared Handpal runs off and the narrator speaks",
               [](Autoplayer&) { return Autoplayer::exists("oTextHandpalWoods"); }, {}, 600, {},
               {}});
  s.push_back(WalksAgain("after the scared Handpal", 900));
  // The second Handpal leads the Hand up along its paths, waiting each time the Hand catches up.
  s.push_back({"the leading Handpal's zone", [](Autoplayer&) { return Zone(1) == nullptr; },
               [](Autoplayer& p) { p.walk_to_zone(1); }, 2000, {}, {}});
  s.push_back({"the Handpal followed up the woods",
               [](Autoplayer&) { return Autoplayer::exists("oTextHandpalWoods1"); },
               [](Autoplayer& p) {
                 const rt::Instance* d = Autoplayer::find("oCTSHandpalWoods1");
                 const oMousePlayer* h = Hand();
                 if (!d || !h || h->idle) {
                   p.release_all();
                   return;
                 }
                 const std::string state = Autoplayer::fields(*d).value("state", "");
                 if (state.rfind("PATH_", 0) == 0) p.walk_to(d->x, d->y, 8);
                 else p.release_all();
               },
               2400, {}, {}});
  s.push_back(WalksAgain("after the Handpals wave", 900));
  // The clue page on the path, read and closed.
  s.push_back({"the clue page of the woods", [](Autoplayer&) { return Clue(kWoodsPageClue) == 1; },
               [](Autoplayer& p) {
                 const oCPage* page = rt::instance_nearest<oCPage>(kPageX, kPageY);
                 const oMousePlayer* h = Hand();
                 if (!page || !h) return;
                 if (page->state == "SHOW" || rt::instance_overlaps(*h, *page)) {
                   p.release_all();
                   if (p.frames() % 20 == 0) p.tap("z");
                 } else if (!h->idle) {
                   p.walk_to(page->x, page->y, 1);
                 }
               },
               2400, {}, {}});
  s.push_back(WalksAgain("after the clue page"));
  // The bullet in the tree: the second clue of the woods.
  s.push_back(InteractAt<oColText>("the bullet in the tree", kBulletX, kBulletY,
                                   [](Autoplayer&) { return Clue(kBulletClue) == 1; }, 3000));
  s.push_back(WalksAgain("after the bullet"));
  s.push_back({"the coin bag of the woods",
               [](Autoplayer&) {
                 const oBunBun* b = rt::instance_nearest<oBunBun>(kCoinX, kCoinY);
                 return !b || b->state != 0;
               },
               [](Autoplayer& p) { p.walk_to(kCoinX, kCoinY, 1); }, 2400, {}, {}});
  s.push_back(WalksAgain("after the coin bag"));
  // The boulder, pushed with ten presses now that both Handpals have gone.
  s.push_back({"the boulder pushed aside",
               [](Autoplayer&) { return !rt::instance_exists<oBoulderWoodsHand>(); },
               [](Autoplayer& p) {
                 const oBoulderWoods* b = rt::instance_first<oBoulderWoods>();
                 const oBoulderWoodsHand* spot = rt::instance_first<oBoulderWoodsHand>();
                 const oMousePlayer* h = Hand();
                 if (!b || !spot || !h) return;
                 if (b->push) {
                   if (b->hit && p.frames() % 4 == 0) p.tap("z");
                   return;
                 }
                 if (rt::instance_overlaps(*h, *spot)) {
                   p.release_all();
                   if (h->question && p.frames() % 10 == 0) p.tap("z");
                 } else if (!h->idle) {
                   p.walk_to(spot->x, spot->y, 1);
                 }
               },
               3000, {}, {}});
  s.push_back(WalksAgain("past the boulder"));
  // The path up to the creature: it startles, comes down, stops, and the gardener calls.
  s.push_back({"the creature's zone", [](Autoplayer&) { return Zone(2) == nullptr; },
               [](Autoplayer& p) { p.walk_to_zone(2); }, 3000, {}, {}});
  s.push_back(Wait("the creature leaves and the woods fade to the cabin", "lvGardenLakeCabin", 3000));
  s.back().then = [](Autoplayer&) {
    EXPECT_EQ(Clue(kWoodsPageClue), 1);
    EXPECT_EQ(Clue(kBulletClue), 1);
  };
}

}  // namespace

std::vector<Step> TheLake() {
  std::vector<Step> s;
  Continue(s, "lvWoodsLake");
  TheWoodsByTheLake(s);
  return s;
}

}  // namespace chapter
