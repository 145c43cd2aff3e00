// The portal fall played by the keys. A rock's flight is fixed once it is thrown (its speed, growth
// and spin are drawn at its creation), so every rock on its way is followed frame by frame over
// the next seconds; the Hand tries each way it can go (an arrow or two held for a while, then let
// go) and takes the one that stays clear of every rock longest, ending nearest the place where the
// next rock, thrown at the Hand, does least harm.
#include "chapter/portal_dodge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "minigames/portal/oPortal.h"
#include "minigames/portal/oPortalProjectile.h"
#include "runtime/assets.h"
#include "runtime/object.h"
#include "world/avatar/oMousePlayer.h"

namespace chapter {
namespace {

// The fall's rocks, as they fly (room pixels, degrees and frames).
constexpr double kTopGrowPerFrame = 0.015;  // a rock from above grows in
constexpr double kTopFallGrowPerFrame = 0.01, kTopBlackGrowPerFrame = 0.01;  // once larger than 1
constexpr double kTopSpinDegrees = 2;
constexpr double kTopGoneAboveBlack = 2;
// A rock from above hits only once it has passed through this band, low in the picture.
constexpr double kArmedAboveY = 120, kArmedBelowY = 170;
constexpr double kSideGoneRightX = 370, kSideGoneLeftX = -60;
constexpr double kRockHalfPx = 8;  // the rocks' box, half its side at size 1
constexpr double kHandHalfPx = 5;  // the falling Hand's box, half its side
constexpr double kSparePx = 1;     // room kept beyond the boxes' touch

// The Hand steered: 1 pixel a frame straight, 1.3 across, at the speed of the frame before.
constexpr double kStraightPx = 1, kDiagonalPx = 1.3;
// Where the Hand is steered: within the fall's walls. The wall above stands through the top
// phases and until the Hand is put at its post for a side phase.
constexpr double kLeftX = 50, kRightX = 310, kBelowWallY = 46, kTopY = 10, kBottomY = 170;

// Where the Hand waits between rocks. From above a rock is harmless until it is low in the
// picture: just under the wall, none can touch the Hand. From a side a rock is thrown at the
// Hand's height: far from that side, it comes from furthest away. A side phase begins with a glide
// to the Hand's post that can't be steered, and a rock thrown before it may be passing the post as
// it ends: thrown at the wall's height, it flies clear of the post's.
constexpr double kTopHomeX = 160, kTopHomeY = kBelowWallY;
constexpr double kLeftPhaseHomeX = 290, kRightPhaseHomeX = 70, kSideHomeY = 93;

// What is looked ahead, and the ways tried: an arrow (or two) held so many frames, then let go.
constexpr int kLookAheadFrames = 150;
constexpr std::array<int, 11> kHoldFrames = {1, 2, 4, 7, 11, 16, 23, 32, 45, 64, 90};
constexpr double kHoldCostPerFrame = 0.02;  // of two ways equally clear and near, the shorter

// A rock that can hit, as it will fly.
struct Rock {
  int from = 0;  // 0 above, 1 the left, -1 the right
  double x = 0, y = 0, size = 1, fall = 1, spd = 0, black = 0, angle = 0, spin = 0;
  bool armed = false;
  bool gone = false;

  void Step() {
    if (from == 0) {
      size += kTopGrowPerFrame;
      y += fall;
      if (size > 1) {
        fall += kTopFallGrowPerFrame;
        black += kTopBlackGrowPerFrame;
      }
      angle += kTopSpinDegrees;
      if (y > kArmedAboveY && y < kArmedBelowY) armed = true;
      gone = black > kTopGoneAboveBlack;
    } else {
      x += from * spd;
      angle += from * spin;
      gone = from > 0 ? x > kSideGoneRightX : x < kSideGoneLeftX;
    }
  }
  bool Dangerous() const { return !gone && (from != 0 || armed); }
  // How far from its middle it reaches the Hand's middle along either axis, as it is turned: half
  // the side of its box's bounds and half the Hand's. The Hand's box is never turned, so a rock
  // whose bounds miss it misses it.
  double Reach() const {
    const double turn = angle * std::numbers::pi / 180;
    return kRockHalfPx * size * (std::abs(std::cos(turn)) + std::abs(std::sin(turn))) +
           kHandHalfPx + kSparePx;
  }
};

std::vector<Rock> RocksOnTheirWay(bool side) {
  std::vector<Rock> rocks;
  // Only the rocks of the phase under way hit; the others fly on harmlessly.
  if (!side) {
    rt::with<oPortalProjectile>([&](oPortalProjectile& r) {
      rocks.push_back({.from = 0,
                       .x = r.x,
                       .y = r.y,
                       .size = r.size,
                       .fall = r.fall,
                       .black = r.a,
                       .angle = r.image_angle,
                       .armed = r.hit});
    });
    return rocks;
  }
  rt::with<oPortalProjectileSide>([&](oPortalProjectileSide& r) {
    rocks.push_back({.from = 1,
                     .x = r.x,
                     .y = r.y,
                     .size = r.size,
                     .spd = r.spd,
                     .angle = r.image_angle,
                     .spin = r.spin});
  });
  rt::with<oPortalProjectileSide1>([&](oPortalProjectileSide1& r) {
    rocks.push_back({.from = -1,
                     .x = r.x,
                     .y = r.y,
                     .size = r.size,
                     .spd = r.spd,
                     .angle = r.image_angle,
                     .spin = r.spin});
  });
  return rocks;
}

struct Way {
  int dx = 0, dy = 0;
  int clear = 0;    // frames before the first touch
  double cost = 0;  // how far from where the Hand waits it ends, and how long it holds keys
};

}  // namespace

void DodgeTheRocks(Autoplayer& p) {
  for (const char* k : {"left", "right", "up", "down"}) p.key(k, false);
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  const oPortal* portal = rt::instance_first<oPortal>();
  if (!h || !portal || h->state != "MOVE_PORTAL") return;
  const bool side = portal->side;
  // The Hand falls as it did through the top phase until it is put at its post for a side phase.
  const bool posted = side && rt::sprite_get_name(h->sprite_index) != "sHandFall";
  const double top = posted ? kTopY : kBelowWallY;
  const double home_x = !posted ? kTopHomeX : portal->flip ? kRightPhaseHomeX : kLeftPhaseHomeX;
  const double home_y = !posted ? kTopHomeY : kSideHomeY;

  // Each rock's flight over the frames looked ahead, worked out once for every way tried: where
  // it can touch the Hand in each frame. A frame counts the rock where it is then and where it was
  // the frame before, so that the order the two move in within a frame does not matter.
  struct Reach {
    double x, y, reach;
  };
  std::vector<std::vector<Reach>> reaches(kLookAheadFrames + 1);
  std::vector<Rock> rocks = RocksOnTheirWay(side);
  for (int t = 1; t <= kLookAheadFrames; ++t) {
    for (Rock& r : rocks) {
      if (r.Dangerous()) reaches[t].push_back({r.x, r.y, r.Reach()});
      r.Step();
      if (r.Dangerous()) reaches[t].push_back({r.x, r.y, r.Reach()});
    }
  }
  auto touched = [&](int t, double hx, double hy) {
    for (const Reach& r : reaches[t])
      if (std::abs(r.x - hx) < r.reach && std::abs(r.y - hy) < r.reach) return true;
    return false;
  };

  Way best;
  bool any = false;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const bool moving = dx != 0 || dy != 0;
      for (int hold : kHoldFrames) {
        if (!moving && hold > kHoldFrames[0]) break;  // standing still is one way
        const double share = dx != 0 && dy != 0 ? std::sqrt(0.5) : 1.0;
        double hx = h->x, hy = h->y, spd = h->spd;
        int clear = kLookAheadFrames;
        for (int t = 1; t <= kLookAheadFrames; ++t) {
          if (moving && t <= hold) {
            // A step moves at the speed the frame before left, then takes this way's speed.
            hx = std::clamp(hx + dx * spd * share, kLeftX, kRightX);
            hy = std::clamp(hy + dy * spd * share, top, kBottomY);
            spd = dx != 0 && dy != 0 ? kDiagonalPx : kStraightPx;
          }
          if (touched(t, hx, hy)) {
            clear = t - 1;
            break;
          }
        }
        const Way w{
            .dx = dx,
            .dy = dy,
            .clear = clear,
            .cost = std::hypot(hx - home_x, hy - home_y) + kHoldCostPerFrame * (moving ? hold : 0)};
        if (!any || w.clear > best.clear || (w.clear == best.clear && w.cost < best.cost)) best = w;
        any = true;
      }
    }
  }
  if (best.dx < 0) p.key("left", true);
  if (best.dx > 0) p.key("right", true);
  if (best.dy < 0) p.key("up", true);
  if (best.dy > 0) p.key("down", true);
}

}  // namespace chapter
