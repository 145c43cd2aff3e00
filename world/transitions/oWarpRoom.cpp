/*
 * Counts down while the Hand overlaps the zone, pushing it along face on each step, then places it
 * and the camera at the target once a falls below t. Leaving the zone restarts the count.
 */
#include "world/transitions/oWarpRoom.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "runtime/collision.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kOutsideCount = 40;
// Taking 1 from a double this large leaves it unchanged, so the count stands still until a step
// without the Hand puts 40 back.
constexpr double kSetDownCount = 1e24;  // cannot run out again before the Hand has left
constexpr double kDarkenPerFrame = 0.03;
constexpr double kFirstDownPushPx = 2;
constexpr int kPushRearmFrames = 30;
constexpr double kZoneDepth = -900;
}  // namespace

void oWarpRoom::on_create() {
  sprite_index = sWarpRoom;
  visible = false;
  depth = kZoneDepth;
  rm = rt::room();
}

void oWarpRoom::on_step() {
  oMousePlayer* hand = rt::instance_place<oMousePlayer>(*this, x, y);
  if (hand) {
    a -= 1;
    hand->state = "IDLE";
    fade = true;
    // With t at 0 and a count of 40, forty steps push the Hand (80 px at s = 2) and the
    // forty-first sets it down.
    if (a < t) {
      fade = false;
      hand->Place(xTo, yTo);
      hand->state = "MOVE";
      if (goToRoom) rt::room_goto(rm);
      if (oCamera* cam = rt::instance_first<oCamera>()) {
        cam->x = xTo;
        cam->y = yTo;
      }
      a = kSetDownCount;
    } else {
      // Each push restarts the alarm, so move returns only after 30 frames without one; a downward
      // walk gets its 2 extra pixels once.
      alarm[0] = kPushRearmFrames;
      const bool l = hand->lantern;
      switch (face) {
        case 0:
          hand->Shift(0, -s);
          hand->sprite_index = l ? sHandUpLantern : sHandUp;
          break;
        case 1:
          hand->Shift(0, s + (move ? kFirstDownPushPx : 0));
          move = false;
          hand->sprite_index = l ? sHandDownLantern : sHandDown;
          break;
        case 2:
          hand->Shift(-s, 0);
          hand->sprite_index = l ? sHandLeftLantern : sHandLeft;
          break;
        case 3:
          hand->Shift(s, 0);
          hand->sprite_index = l ? sHandRightLantern : sHandRight;
          break;
        case 5:
          hand->Shift(s, -s);
          hand->sprite_index = l ? sHandUpRightLantern : sHandUpRight;
          break;
        default:
          break;
      }
    }
  } else {
    a = kOutsideCount;
  }
  if (fade)
    aa += kDarkenPerFrame;
  else if (aa > 0)
    aa -= kDarkenPerFrame;
}

void oWarpRoom::on_alarm(int n) {
  if (n == 0) move = true;
}

void oWarpRoom::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["aa"] = aa;
  out["xTo"] = xTo;
  out["yTo"] = yTo;
}

RT_DEFINE_OBJECT(oWarpRoom)
