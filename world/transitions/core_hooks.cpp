// What Core reaches of the world through its hooks: the Hand for the HUD, and the black fade for
// the room changes Core asks for (Continue, the loading screens).
#include "core/hand_view.h"
#include "core/transitions.h"
#include "dialogue/oColText.h"
#include "runtime/collision.h"
#include "runtime/physics.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

std::optional<HandView> hand_view() {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (!h) return std::nullopt;
  HandView v;
  v.x = rt::phy_position_x(*h);
  v.y = rt::phy_position_y(*h);
  v.idle = h->idle;
  v.state = h->state;
  v.move = h->move;
  v.face = h->face;
  v.lantern = h->lantern;
  v.sprite = h->sprite_index;
  v.frame = h->image_index;
  v.xscale = h->image_xscale;
  // Asked where it stands now: the HUD draws after the Hand's step may have moved it.
  v.grass = world::meeting_named(*h, "oColGrass") != nullptr;
  v.question = h->question;
  v.talk = rt::place_meeting<oColText>(*h, h->x, h->y);
  v.i = h->i;
  return v;
}

// Core's changes go through the same fade as a door: covered, held, changed, uncovered.
void fade_to_room(rt::Room room, double depth) {
  if (oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, depth); f && !f->refused) f->rm = room;
}

const bool installed = [] {
  SetDefaultHandViewProvider(hand_view);
  SetFadeToRoomHandler(fade_to_room);
  return true;
}();

}  // namespace
