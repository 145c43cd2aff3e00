#include "world/avatar/oSensor.h"

#include "assets/names.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"

namespace {

// A wall acts on the Hand from this gap between their boxes (strictly less, so a Hand that
// stopped exactly this far off is left swimming).
constexpr double kReachPx = 10;
constexpr double kKnockbackPx = 8;  // per frame at the start, decaying in the Hand's own state

}  // namespace

void oSensor::on_step() {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  // Every wall in order, none skipped once one hit: near two walls, the later one decides.
  for (int side = 0; side < 4; ++side) {
    const rt::Instance* wall = rt::resolve(walls[side]);
    if (!wall || rt::distance_to_object(*hand, *wall) >= kReachPx) continue;
    if (const rt::Sound hit = rt::sound_find("aUnderwaterHit");
        hit.valid() && !rt::audio_is_playing(hit))
      rt::audio_play_sound(hit, 0, false);
    hand->sprite_index = sHandFall;
    hand->knockdir = side;
    hand->knockback = kKnockbackPx;
    hand->state = "SWIM_KNOCKBACK";
  }
}

RT_DEFINE_OBJECT(oSensor)
