// What Core reaches of the world through its hooks: the Hand for the HUD.
#include "core/hand_view.h"
#include "runtime/physics.h"
#include "world/oMousePlayer.h"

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
  return v;
}

const bool installed = [] {
  SetHandViewProvider(hand_view);
  return true;
}();

}  // namespace
