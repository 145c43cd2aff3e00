/*
 * Passes control from the Hand to the canoe: interact at less than 40 px blanks the Hand's state
 * and sets the canoe to FISH, which the canoe's own step picks up.
 */
#include "minigames/lake/oLakeBubbles.h"

#include "assets/names.h"
#include "core/globals.h"
#include "minigames/lake/oCanoePlayer.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kReachPx = 40;
}  // namespace

void oLakeBubbles::on_create() {
  sprite_index = sLakeBubbles;
}

void oLakeBubbles::on_step() {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand || !global.keyInteract) return;
  if (rt::distance_to_object(*hand, *this) >= kReachPx) return;
  oCanoePlayer* canoe = rt::instance_first<oCanoePlayer>();
  // Once the canoe is aiming or fishing, further presses change nothing.
  if (!canoe || (canoe->state != "IDLE" && canoe->state != "WATER")) return;
  hand->state = "";
  canoe->state = "FISH";
  // Stops the canoe from following the Hand, so that Aim's placement on the bubbles lasts.
  canoe->idle = true;
  canoe->image_speed = 1;
}

RT_DEFINE_OBJECT(oLakeBubbles)
