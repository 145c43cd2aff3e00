#include "collectibles/oBunBun.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/menu_common.h"
#include "core/oSettings.h"
#include "core/rumble.h"
#include "minigames/lake/oLakeFish_Bunbuns.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/rng.h"
#include "world/avatar/oMousePlayer.h"
#include "world/effects/overlays.h"
#include "world/shared/still_to_come.h"

RT_DEFINE_OBJECT(oBunBun)
RT_DEFINE_OBJECT(oBunBun_Bag)

namespace {

constexpr int kCoinGain = 5, kBagGain = 50, kLargeGain = 150;
constexpr int kCoinFrames = 6;
constexpr double kFloaterShown = 4;  // the gain line stays solid for 60 frames of its fall
constexpr double kFadePerFrame = 0.1, kFloaterFadePerFrame = 0.05;
// The pickup itself is gone after 10 frames; its total stays until its opacity, still falling,
// reaches this (111 frames after the touch).
constexpr double kEndBelow = -10;
constexpr double kPulseStrength = 0.05;
constexpr int kPulses = 2, kPulsePeriodFrames = 8;

}  // namespace

void oBunBun::on_create() {
  sprite_index = sBunBun;
  image_index = static_cast<double>(rt::irandom(kCoinFrames - 1));
}

void oBunBun::on_step() {
  const bool bag = IsBag();
  coinsGain = coinType == 1 ? kLargeGain : bag ? kBagGain : kCoinGain;
  const int waiting = coinType == 1 ? 2 : 0;
  switch (state) {
    case 0: {
      if (!rt::instance_exists<oMousePlayer>()) break;
      if (bag) image_index = waiting;
      if (!rt::place_meeting<oMousePlayer>(*this, x, y)) break;
      // A quick run of coins restarts the sound each time.
      if (!bag) collect::Stop(aBunBun);
      collect::Play(aBunBun);
      rt::instance_create_depth<oShine>(x, y, depth)->destroy = true;
      a1 = kFloaterShown;
      state = 1;
      if (oSettings* s = Controller()) s->coins += coinsGain;
      // A coin's own counter takes the place of a caught fish's coin pop.
      if (!bag) rt::instance_destroy_all<oLakeFish_Bunbuns>();
      RumblePulse(kPulseStrength, 0, kPulses, kPulsePeriodFrames);
      break;
    }
    case 1:
      a = 1;
      if (bag) image_index = waiting + 1;
      image_alpha -= kFadePerFrame;
      a1 -= kFloaterFadePerFrame;
      if (image_alpha < kEndBelow) state = 2;
      break;
    default:
      a -= kFadePerFrame;
      if (a < 0) rt::instance_destroy(this);
      break;
  }
}

void oBunBun::dump_fields(nlohmann::json& out) const {
  out["type"] = coinType;
  out["coinsGain"] = coinsGain;
  out["state"] = state;
  out["a"] = a;
  out["a1"] = a1;
}

void oBunBun_Bag::on_create() {
  sprite_index = sBunBun_Bag;
  image_speed = 0;
  image_index = 0;
}

void oBunBun_Bag::dump_fields(nlohmann::json& out) const {
  oBunBun::dump_fields(out);
  out["yy"] = yy;
}
