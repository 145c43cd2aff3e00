#include "world/transitions/oWarp.h"

#include <string>

#include "assets/names.h"
#include "flashlight/oPlayer.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/transitions/oWarpPlayer.h"

namespace {
constexpr double kOutsideCount = 40;
constexpr int kPositionedToChangeFrames = 5;
constexpr double kCountX = 20, kCountY = 20;
}  // namespace

void oWarp::on_create() {
  sprite_index = sWarpRoom;  // the zone's mask; never drawn
  visible = false;
  rm = rt::room();
}

bool oWarp::count_and_fire() {
  if (!rt::place_meeting<oPlayer>(*this, x, y)) {
    a = kOutsideCount;
    return false;
  }
  a -= 1;
  if (a >= 0 || !rt::instance_exists<oPlayer>()) return false;
  rt::room_goto(rm);
  // A second warp while the last spawn is still being made reuses it with the new point.
  oWarpPlayer* spawn = rt::instance_first<oWarpPlayer>();
  if (!spawn) spawn = rt::instance_create_depth<oWarpPlayer>(x, y, depth);
  spawn->xx = xTo;
  spawn->yy = yTo;
  return true;
}

void oWarp::on_step() {
  count_and_fire();
}

// Nothing arms these; kept for rooms that set a warp off by hand.
void oWarp::on_alarm(int n) {
  if (n == 0) {
    if (oPlayer* rida = rt::instance_first<oPlayer>()) {
      rida->x = xTo;
      rida->y = yTo;
      rt::log("POSITIONED X");
      rt::log("POSITIONED Y");
    }
    rt::log("POSITIONED");
    alarm[1] = kPositionedToChangeFrames;
  } else if (n == 1) {
    rt::room_goto(rm);
  }
}

void oWarpHTML::on_step() {
  if (count_and_fire()) a = kOutsideCount;
}

void oWarpHTML::on_draw_gui() {
  rt::draw_text(kCountX, kCountY, std::to_string(static_cast<int>(a)));
}

RT_DEFINE_OBJECT(oWarp)
RT_DEFINE_OBJECT(oWarpHTML)
