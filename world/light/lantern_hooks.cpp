// The lantern as the yes/no box reaches it: the answer that hands it to the Hand.
#include "dialogue/choice_table.h"
#include "world/light/lights.h"
#include "world/avatar/oMousePlayer.h"

namespace {

const bool installed = [] {
  ChoiceTableHooks().lanternFollowsHand = [] {
    oMousePlayer* hand = rt::instance_first<oMousePlayer>();
    const rt::Handle to = hand ? hand->handle() : rt::noone;
    rt::with<oLightLantern>([&](oLightLantern& l) { l.follow = to; });
  };
  return true;
}();

}  // namespace
