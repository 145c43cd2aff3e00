/*
 * Gives placed scenery its picture and, for some pieces, a depth. The lake roof switches between
 * two states, fading while the Hand overlaps it and returning once the Hand has left. The phone
 * post sorts itself against oPlayer, and the entrance light picks its picture by locale.
 */
#include "world/scenery/props.h"

#include "core/globals.h"
#include "flashlight/oPlayer.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/walker_depth.h"

RT_DEFINE_OBJECT(oLakeWaterHouse)
RT_DEFINE_OBJECT(oFenceWell)
RT_DEFINE_OBJECT(oLostCabinPillar)
RT_DEFINE_OBJECT(oTent)
RT_DEFINE_OBJECT(oPhonePost)
RT_DEFINE_OBJECT(oEntranceTopLight)

namespace {

constexpr double kRoofShow = 0.1;   // per frame
constexpr double kRoofHide = 0.05;  // per frame, down to kRoofLowest
constexpr double kRoofLowest = 0.4;
constexpr int kRussian = 9;

bool HandUnder(const rt::Instance& self) {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  // No Hand counts as not under the roof, so the roof comes back.
  return h && rt::instance_overlaps(*h, self);
}

}  // namespace

void oLakeWaterHouse::on_create() {
  sprite_index = rt::sprite_find("sLakeWaterHouse");
  state = "SHOW";
  a = 1;
}

void oLakeWaterHouse::on_step() {
  // The picture shows the alpha as it stood when the frame began.
  image_alpha = a;
  if (state == "SHOW") {
    // Tested before adding, so 0.95 can step to 1.05.
    if (a < 1) a += kRoofShow;
    if (HandUnder(*this)) state = "HIDE";
  } else if (state == "HIDE") {
    // From 1 the fade takes about 12 steps to reach 0.4.
    if (a > kRoofLowest) a -= kRoofHide;
    if (!HandUnder(*this)) {
      if (a > 1) a = 1;
      state = "SHOW";
    }
  }
}

void oFenceWell::on_create() {
  sprite_index = rt::sprite_find("sFenceWell");
  depth = 50;
  image_speed = 0;
}

void oLostCabinPillar::on_create() {
  sprite_index = rt::sprite_find("sLostCabinPillar");
  image_speed = 0;
}

void oTent::on_create() {
  sprite_index = rt::sprite_find("sTent");
  depth = 10;
}

void oPhonePost::on_create() { sprite_index = rt::sprite_find("sPhonePost"); }

void oPhonePost::on_step() {
  if (const oPlayer* rida = rt::instance_first<oPlayer>()) world::SortByWalker(*this, *rida, 8, -30);
}

void oEntranceTopLight::on_step() {
  // Chosen anew each step, so a change of locale shows without re-entering the room.
  sprite_index =
      rt::sprite_find(global.locale == kRussian ? "sGardenEntranceLight_RU" : "sGardenEntranceLight");
}
