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

double MidX(const rt::Instance& i) { return (i.bbox_left() + i.bbox_right()) / 2; }
double MidY(const rt::Instance& i) { return (i.bbox_top() + i.bbox_bottom()) / 2; }

/// The trigger zone with this corner (the room's placed zones, assets/rooms/ROOM.tmj), while it
/// is there: a zone used once removes itself.
oColButton* ZoneAt(double x, double y) {
  oColButton* z = nullptr;
  rt::with<oColButton>([&](oColButton& b) {
    if (!z && std::abs(b.x - x) < 1 && std::abs(b.y - y) < 1) z = &b;
  });
  return z;
}

/// Walks into the trigger zone with this corner until it has done its work and gone.
Step WalkInto(const std::string& name, double x, double y, long limit = 2000) {
  return {name, [x, y](Autoplayer&) { return ZoneAt(x, y) == nullptr; },
          [x, y](Autoplayer& p) {
            if (const oColButton* z = ZoneAt(x, y)) p.walk_to(MidX(*z), MidY(*z), 0);
          },
          limit, {}, {}};
}

int Clue(int n) {
  const oSettings* s = Controller();
  return s ? s->c[static_cast<size_t>(n)] : 0;
}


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

// --- Dazoro's cabin --------------------------------------------------------------------------------

// Where the cabin's pieces stand (assets/rooms/lvGardenLakeCabin*.tmj).
constexpr double kCabinBackX = 480, kCabinBackY = 755;
constexpr double kCabinZoneX = 420, kCabinZoneY = 560;
constexpr double kCabinDoorX = 485, kCabinDoorY = 215;
// The middles of his five talk zones, in the order the road takes them (talk1, 2, 3, 5, 4).
constexpr double kTalkX[] = {75, 140, 255, 245, 45};
constexpr double kTalkY[] = {75, 35, 55, 195, 35};
constexpr double kLeaveCabinX = 320, kLeaveCabinY = 325;
constexpr int kCabinPictureClue = 8, kCabinPhotoClue = 7;

void DazorosCabin(std::vector<Step>& s) {
  s.push_back(WalksAgain("outside Dazoro's cabin"));
  Examine(s, "the path back", kCabinBackX, kCabinBackY);
  // The gardener walks off toward the cabin and talks, and its door shows.
  s.push_back(WalkInto("the zone before the cabin", kCabinZoneX, kCabinZoneY));
  s.push_back({"the gardener's word outside the cabin",
               [](Autoplayer&) { return Autoplayer::exists("oTextGardenerWoods1"); }, {}, 600, {},
               {}});
  s.push_back(WalksAgain("after the gardener walks to the cabin", 1500));
  // The cabin door's question, answered Yes; the gun inside; the fishing film; Dazoro's greeting.
  s.push_back(InteractAt<oColQuestion>("the cabin door", kCabinDoorX, kCabinDoorY,
                                       [](Autoplayer& p) { return In(p, "lvGardenLakeCabinInside"); },
                                       3000));
  s.push_back(Wait("the gardener's gun in the cabin", "qmrDazoro", 8000));
  s.push_back(Wait("Dazoro's greeting", "lvGardenLakeCabinInside1", 4000));
  s.push_back(WalksAgain("in Dazoro's cabin"));
  // His five talks, two of them with a picture and a clue each.
  for (size_t k = 0; k < 5; ++k)
    Examine(s, "Dazoro's talk " + std::to_string(k + 1), kTalkX[k], kTalkY[k]);
  s.back().then = [](Autoplayer&) {
    EXPECT_EQ(Clue(kCabinPictureClue), 1);
    EXPECT_EQ(Clue(kCabinPhotoClue), 1);
  };
  // His leave question, answered Yes: out of the cabin to the shore.
  s.push_back(InteractAt<oColQuestion>("Dazoro's leave question", kLeaveCabinX, kLeaveCabinY,
                                       [](Autoplayer& p) { return In(p, "lvGardenLakeCabin1"); },
                                       3000));
  s.push_back(Wait("the talk on the shore", "lvGardenLake", 6000));
}

// --- Under the lake -------------------------------------------------------------------------------

double Between(const rt::Instance& a, const rt::Instance& b) {
  return std::hypot(MidX(a) - MidX(b), MidY(a) - MidY(b));
}

/// The dive tutorial: three dashes while swimming to and fro, then each practice fish swum to and
/// caught as its prompt shows.
std::function<void(Autoplayer&)> PlayTheDiveTutorial() {
  return [](Autoplayer& p) {
    const oCTSTrainingFish* t = rt::instance_first<oCTSTrainingFish>();
    const oMousePlayer* h = Hand();
    if (!t || !h || h->idle) return;
    if (t->state == "DASH_CHECK") {
      // Across the room and back, a dash whenever one is ready.
      const bool right = h->x < rt::room_width() / 2;
      p.key(right ? "right" : "left", true);
      p.key(right ? "left" : "right", false);
      if (h->boost && p.frames() % 4 == 0) p.tap("x");
      return;
    }
    if (const oTrainingFish* f = rt::instance_first<oTrainingFish>()) {
      if (f->get) {
        p.release_all();
        if (p.frames() % 4 == 0) p.tap("z");
      } else {
        p.walk_to(f->x, f->y, 4);
      }
      return;
    }
    p.release_all();
  };
}

bool Toucher(const oEvilFish& f) {
  return f.is<oLakeEvilFish1>() || f.is<oLakeEvilFish2>();
}

// How near an evil fish may come before the Hand swims away from it: a little beyond the distance
// at which each kind notices the Hand.
constexpr double kKeepFromToucherPx = 175, kKeepFromGrabberPx = 145, kChasedExtraPx = 60;
// A fish this much farther from an evil one than the Hand keeps is worth swimming to.
constexpr double kGuardExtraPx = 80;
constexpr double kFleePx = 120, kEdgePx = 30;
// The hunter's margins, box to box: beyond the distance at which each kind notices the Hand.
constexpr double kHuntKeepFromToucherPx = 205, kHuntKeepFromGrabberPx = 150;

/// Where the Hand can swim: the room inside its walls, less the wide zones along its edges that
/// knock the swimmer back (the first contest room's).
struct Water {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool inside(double x, double y) const {
    return x > left && x < right && y > top && y < bottom;
  }
};
Water WaterOfTheRoom() {
  const double w = rt::room_width(), h = rt::room_height();
  Water water{kEdgePx, kEdgePx, w - kEdgePx, h - kEdgePx};
  rt::with<oColButton>([&](oColButton& b) {
    const double bw = b.bbox_right() - b.bbox_left(), bh = b.bbox_bottom() - b.bbox_top();
    if (bw > w / 2 && b.bbox_top() < h / 2) water.top = std::max(water.top, b.bbox_bottom() + kEdgePx);
    if (bw > w / 2 && b.bbox_top() >= h / 2) water.bottom = std::min(water.bottom, b.bbox_top() - kEdgePx);
    if (bh > h / 2 && b.bbox_left() >= w / 2) water.right = std::min(water.right, b.bbox_left() - kEdgePx);
  });
  return water;
}

/// The arrows toward a point, each axis let go inside its dead band.
void Steer(Autoplayer& p, const oMousePlayer& h, double x, double y) {
  const double dx = x - h.x, dy = y - h.y;
  p.key("right", dx > 3);
  p.key("left", dx < -3);
  p.key("down", dy > 3);
  p.key("up", dy < -3);
}

/// Where the Hand's own point may go without its box touching the knock-back zones.
struct Band {
  double left, top, right, bottom;
};
Band BandOf(const oMousePlayer& h, const Water& water) {
  constexpr double kMarginPx = 8;
  const double up = h.y - h.bbox_top(), down = h.bbox_bottom() - h.y;
  const double lft = h.x - h.bbox_left(), rgt = h.bbox_right() - h.x;
  return {water.left - kEdgePx + lft + kMarginPx, water.top - kEdgePx + up + kMarginPx,
          water.right + kEdgePx - rgt - kMarginPx, water.bottom + kEdgePx - down - kMarginPx};
}

/// The chase a fish can't escape: come level with it from the side with the longer run of open
/// water ahead of it, so that it flees along the band and not into a zone, then close in by dashes
/// and press the moment it is in reach.
void Hunt(Autoplayer& p, const oMousePlayer& h, const Water& water) {
  const Band band = BandOf(h, water);
  const double reach_up = h.y - h.bbox_top() + 20, reach_down = h.bbox_bottom() - h.y + 20;
  const oLakeFish* next = nullptr;
  double best = 1e18;
  rt::with<oLakeFish>([&](oLakeFish& f) {
    if (f.caught || !f.visible) return;
    if (f.y < band.top - reach_up || f.y > band.bottom + reach_down) return;
    if (f.x < band.left - 20 || f.x > band.right + 20) return;
    // A fish beside an evil one, or one whose way passes one, is left alone.
    bool guarded = false;
    rt::with<oEvilFish>([&](oEvilFish& e) {
      const double keep = (Toucher(e) ? kHuntKeepFromToucherPx : kHuntKeepFromGrabberPx) + 40;
      const double sx = f.x - h.x, sy = f.y - h.y;
      const double len2 = std::max(1.0, sx * sx + sy * sy);
      const double t = std::clamp(((e.x - h.x) * sx + (e.y - h.y) * sy) / len2, 0.0, 1.0);
      guarded = guarded || std::hypot(e.x - f.x, e.y - f.y) < keep ||
                std::hypot(e.x - (h.x + t * sx), e.y - (h.y + t * sy)) < keep - 20;
    });
    if (guarded) return;
    double cost = std::hypot(f.x - h.x, f.y - h.y);
    // A fish already fleeing close by is nearly caught.
    if (f.state == "FLEE") cost -= 80;
    if (cost < best) {
      best = cost;
      next = &f;
    }
  });
  if (!next) {
    // Nothing in reach: wait in the middle of the band, where the replacements come nearest.
    Steer(p, h, std::clamp<double>(h.x, band.left + 200, band.right - 200),
          (band.top + band.bottom) / 2);
    return;
  }
  const oLakeFish& f = *next;
  const double d = rt::distance_to_object(h, f);
  if (d < 24 && p.frames() % 2 == 0) p.tap("z");
  const double fy = std::clamp<double>(f.y, band.top, band.bottom);
  // The side to come from: the Hand's own, unless the fish would soon run out of water that way.
  double side = h.x < f.x ? -1 : 1;
  const double run_ahead = side < 0 ? band.right - f.x : f.x - band.left;
  if (run_ahead < 250 && std::abs(h.x - f.x) > 120) side = -side;
  double ax = f.x, ay = fy;
  if (d > 110 && std::abs(h.y - fy) > 24) ax = f.x + side * 110;  // level first, a little off
  Steer(p, h, ax, ay);
  if (h.boost && std::hypot(ax - h.x, ay - h.y) > 40) p.tap("x");
}

/// A fishing contest as a player plays it: away from any evil fish that comes near; else after the
/// nearest fish, caught the moment its prompt shows; a grab broken by the directions.
std::function<void(Autoplayer&)> PlayTheContest(bool hunt) {
  return [hunt](Autoplayer& p) {
    const oMousePlayer* h = Hand();
    if (!h) return;
    // Held by a grabber: the directions, pressed anew (or held, for the one that counts them held).
    const oEvilFish* holding = nullptr;
    rt::with<oEvilFish>([&](oEvilFish& f) {
      if (!holding && f.state == "CAUGHT" && !Toucher(f)) holding = &f;
    });
    if (holding) {
      if (holding->is<oLakeEvilFish3>()) {
        p.key("up", true);
      } else {
        p.release_all();
        if (p.frames() % 2 == 0) p.tap(p.frames() % 4 == 0 ? "up" : "down");
      }
      return;
    }
    if (h->idle) {
      p.release_all();
      return;
    }
    const oEvilFish* danger = nullptr;
    double danger_px = 1e9;
    rt::with<oEvilFish>([&](oEvilFish& f) {
      // The hunter measures box to box, as the evil fish do.
      const double d = hunt ? rt::distance_to_object(*h, f) : Between(f, *h);
      // Only a fish that has noticed the Hand, or soon would, is swum away from.
      const double keep = hunt ? (Toucher(f) ? kHuntKeepFromToucherPx : kHuntKeepFromGrabberPx)
                               : (Toucher(f) ? kKeepFromToucherPx : kKeepFromGrabberPx) +
                                     (f.state == "FLEE" ? kChasedExtraPx : 0);
      if (f.a > 0.2 && d < keep && d < danger_px) {
        danger = &f;
        danger_px = d;
      }
    });
    const Water water = WaterOfTheRoom();
    if (danger && hunt) {
      // Straight away from it inside the band, sliding along a zone when pressed against one.
      const Band band = BandOf(*h, water);
      const double dx = h->x - danger->x, dy = h->y - danger->y;
      const double len = std::max(1.0, std::hypot(dx, dy));
      double tx = h->x + dx / len * kFleePx, ty = h->y + dy / len * kFleePx;
      if (ty < band.top + 20 || ty > band.bottom - 20) tx = h->x + (dx >= 0 ? kFleePx : -kFleePx);
      if (tx < band.left + 20 || tx > band.right - 20) ty = h->y + (dy >= 0 ? kFleePx : -kFleePx);
      if (tx < band.left + 20 || tx > band.right - 20) tx = h->x - (dx >= 0 ? kFleePx : -kFleePx);
      Steer(p, *h, std::clamp(tx, band.left, band.right), std::clamp(ty, band.top, band.bottom));
      if (h->boost) p.tap("x");
      return;
    }
    if (danger) {
      const double dx = MidX(*h) - MidX(*danger), dy = MidY(*h) - MidY(*danger);
      const double len = std::max(1.0, std::hypot(dx, dy));
      double tx = h->x + dx / len * kFleePx, ty = h->y + dy / len * kFleePx;
      // Cornered against an edge: slip along it instead.
      if (tx < water.left || tx > water.right) ty = h->y + (dy >= 0 ? kFleePx : -kFleePx);
      if (ty < water.top || ty > water.bottom) tx = h->x + (dx >= 0 ? kFleePx : -kFleePx);
      p.walk_to(std::clamp(tx, water.left, water.right), std::clamp(ty, water.top, water.bottom), 0);
      if (h->boost) p.tap("x");
      return;
    }
    if (hunt) {
      Hunt(p, *h, water);
      return;
    }
    const oLakeFish* next = nullptr;
    rt::with<oLakeFish>([&](oLakeFish& f) {
      if (f.caught || !f.visible || !water.inside(f.x, f.y)) return;
      // A fish with an evil one beside it is left alone.
      bool guarded = false;
      rt::with<oEvilFish>([&](oEvilFish& e) {
        const double keep = kKeepFromToucherPx + kGuardExtraPx;
        const double mx = (f.x + h->x) / 2, my = (f.y + h->y) / 2;
        guarded = guarded || std::hypot(e.x - f.x, e.y - f.y) < keep ||
                  std::hypot(e.x - mx, e.y - my) < keep - kGuardExtraPx / 2;
      });
      if (guarded) return;
      if (!next || Between(f, *h) < Between(*next, *h)) next = &f;
    });
    if (!next) {
      p.release_all();
      return;
    }
    if (next->get && next->state == "FLEE") {
      if (p.frames() % 2 == 0) p.tap("z");
    }
    p.walk_to(next->x, next->y, 0);
    // The Hand drifts slower than a fish flees: it keeps up by its dash, taken whenever ready.
    if (h->boost) p.tap("x");
  };
}

/// A contest room played to its result banner and the room it leads to. A contest lost is played
/// again (the fish and the rival's catches fall otherwise each run), so the step waits out a
/// second try.
Step Contest(const std::string& name, const char* room, const char* then, bool hunt = false,
             long limit = 15000) {
  return {name, [then](Autoplayer& p) { return In(p, then); },
          [room, hunt](Autoplayer& p) {
            if (In(p, room)) PlayTheContest(hunt)(p);
          },
          limit, {}, {}};
}

int FishCaught() {
  const oSettings* s = Controller();
  return s ? s->handFish : 0;
}

void TheLakeGames(std::vector<Step>& s) {
  // The shore talk, the first fishing spot, the dive.
  s.push_back(Wait("Dazoro fishes the Hand into the lake", "lvGardenLakeBelowStart", 6000));
  s.push_back({"the dive tutorial", [](Autoplayer& p) { return In(p, "lvGardenLakeBelow"); },
               PlayTheDiveTutorial(), 3000, {}, {}});
  s.push_back(Contest("the first contest, won", "lvGardenLakeBelow", "lvGardenLakeStart"));
  s.back().then = [](Autoplayer&) { EXPECT_GT(FishCaught(), 0); };
  s.push_back(Wait("the canoes' talk and the second fishing spot", "lvGardenLake1", 4000));
  s.push_back(Wait("Dazoro fishes the Hand in again", "lvGardenLakeBelow1", 4000));
  s.push_back({"the second contest's start", [](Autoplayer&) { return rt::instance_exists<oUnderwaterHUD>(); },
               {}, 600, {}, [](Autoplayer&) {
                 EXPECT_TRUE(Autoplayer::exists("oLakeEvilFish"));
                 EXPECT_TRUE(Autoplayer::exists("oLakeEvilFish2"));
               }});
  // Rida scores faster here: the fish are hunted, not merely followed (a loss plays the room again).
  s.push_back(Contest("the second contest, won", "lvGardenLakeBelow1", "lvGardenLakeStart1", true,
                      30000));
  s.push_back(Wait("the shore talk at the canoe start", "lvGardenLake2", 4000));
  s.push_back(Wait("the lake at dusk", "ctsLakeScene", 6000));
  s.push_back(Wait("the boat scenes", "lvGardenLake3", 6000));
  s.push_back(Wait("the evil lake's talk and the last dive", "lvGardenLakeBelow2", 8000));
  s.push_back(Contest("the last contest, lasted", "lvGardenLakeBelow2", "lvGardenLakeEnd", true, 9000));
  s.push_back(Wait("the fish attack", "lvGardenLakeCabin2", 9000));
  // Enough fish over the two scored contests and the last one for the fisher's achievement.
  s.back().then = [](Autoplayer&) { EXPECT_GE(FishCaught(), 30); };
}

}  // namespace

std::vector<Step> TheLake() {
  std::vector<Step> s;
  Continue(s, "lvWoodsLake");
  TheWoodsByTheLake(s);
  DazorosCabin(s);
  TheLakeGames(s);
  return s;
}

}  // namespace chapter
