#include "world/transitions/oWarpPlayer.h"

#include "flashlight/oPlayer.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kPlacingFrames = 20;

void put(rt::Instance* inst, double x, double y) {
  if (!inst) return;
  inst->x = x;
  inst->y = y;
  rt::phy_position_set(*inst, x, y);
}
}  // namespace

void oWarpPlayer::on_create() {
  persistent = true;
  rt::instance_destroy_all<oPlayer>();
  alarm[0] = kPlacingFrames;
}

void oWarpPlayer::on_step() {
  if (!rt::instance_exists<oPlayer>()) {
    rt::instance_create_layer<oPlayer>(xx, yy, "Instances");
  } else if (!world::exists_named("oFlashlight")) {
    if (const rt::ObjectType* light = rt::object_find("oFlashlight"))
      rt::instance_create_layer(xx, yy, "Lights", *light);
  }
  put(rt::instance_first<oPlayer>(), xx, yy);
  put(world::first_named("oFlashlight"), xx, yy);
  put(world::first_named("oPlayerShadow"), xx, yy);
}

void oWarpPlayer::on_alarm(int n) {
  if (n == 0) rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oWarpPlayer)
