/*
 * Sorts scenery against Rida in one shared step, with each kind supplying its own depths through
 * Behind and InFront. Without a Rida the last depth stays.
 */
#include "flashlight/oBushHouse.h"

#include "assets/names.h"
#include "flashlight/oPlayer.h"
#include "runtime/rng.h"
#include "world/shared/walker_depth.h"

namespace {
constexpr long kFenceFrames = 4;  // frames 0 to 4
constexpr double kFenceSlowest = 0.7, kFenceFastest = 1;
}  // namespace

void StrandScenery::on_step() {
  if (const oPlayer* rida = rt::instance_first<oPlayer>())
    world::SortByWalker(*this, *rida, Behind(), InFront());
}

void oBushHouse::on_create() {
  sprite_index = sBushHouse;
}

void oChainFence::on_create() {
  sprite_index = sChainFence;
  // A random start frame, speed and mirroring keep neighbouring pieces from swaying in unison.
  image_index = static_cast<double>(rt::irandom(kFenceFrames));
  image_speed = rt::random_range(kFenceSlowest, kFenceFastest);
  image_xscale = rt::choose({-1.0, 1.0});
}

void oChainFenceEnd::on_create() {
  sprite_index = sChainFenceEnd;
}

RT_DEFINE_OBJECT(oBushHouse)
RT_DEFINE_OBJECT(oChainFence)
RT_DEFINE_OBJECT(oChainFenceEnd)
