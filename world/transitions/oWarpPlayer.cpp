#include "world/transitions/oWarpPlayer.h"

#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "flashlight/oPlayerShadow.h"
#include "runtime/physics.h"
#include "runtime/room.h"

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
  if (!rt::instance_exists<oPlayer>()) rt::instance_create_layer<oPlayer>(xx, yy, "Instances");
  // The light is made whether or not Rida stands there yet: a walk-in that takes her place for its
  // scene carries it in her stead, and she has it when the scene hands her back.
  if (!rt::instance_exists<oFlashlight>()) rt::instance_create_layer<oFlashlight>(xx, yy, "Lights");
  put(rt::instance_first<oPlayer>(), xx, yy);
  put(rt::instance_first<oFlashlight>(), xx, yy);
  put(rt::instance_first<oPlayerShadow>(), xx, yy);
}

void oWarpPlayer::on_alarm(int n) {
  if (n == 0) rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oWarpPlayer)
