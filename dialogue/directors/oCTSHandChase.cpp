/*
 * Runs the opening of the chase as a chain of four timers, each arming the next: counted from
 * creation, the creature appears at frame 100, halts at 160, comes on at 220, and the Hand runs at
 * 250. The director keeps a reference to the creature it makes and steers it by writing its
 * fields. The camera is back on the Hand before the run begins.
 */
#include "dialogue/directors/oCTSHandChase.h"

#include "assets/names.h"
#include "world/avatar/oHandEffects.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"

namespace {
constexpr int kComeFrames = 100, kStopFrames = 60, kOnFrames = 60, kRunFrames = 30;
constexpr double kThingX = 856, kThingY = 574;
constexpr double kChaseSpeed = 2;
constexpr int kFaceDown = 270;
constexpr double kRunCameraOffsetY = 30;
constexpr double kRunShake = 6, kRunShakeFrames = 15;
}  // namespace

void oCTSHandChase::on_create() {
  alarm[0] = kComeFrames;
}

void oCTSHandChase::on_alarm(int n) {
  // Read before the switch, so it does not hold the creature that case 0 is about to make. The
  // later cases test it for null and arm the next timer either way.
  oCTSHandThing* t = thing.get();
  switch (n) {
    case 0:
      cts::Play(aHandGrowl2);
      thing = rt::instance_create_depth<oCTSHandThing>(kThingX, kThingY, 0);
      cts::CameraOn(cts::Role("thing", 0));
      alarm[1] = kStopFrames;
      break;
    case 1:
      if (t) {
        t->walk = false;
        t->image_speed = 0;
      }
      alarm[2] = kOnFrames;
      break;
    case 2:
      if (t) {
        t->walk = true;
        t->spd = kChaseSpeed;
        t->image_speed = 1;
        t->follow = true;
      }
      cts::CameraOnHand();
      alarm[3] = kRunFrames;
      break;
    case 3:
      if (oMousePlayer* h = cts::Hand()) {
        // One dust effect at a time: an existing one is kept.
        if (!rt::instance_exists<oHandDownDust>())
          rt::instance_create_depth<oHandDownDust>(h->x, h->y, h->depth);
        h->state = "RUN_DOWN";
        h->face = kFaceDown;
      }
      if (oCamera* c = cts::Camera()) c->offsety = kRunCameraOffsetY;
      cts::Shake(kRunShake, kRunShakeFrames);
      cts::Play(aJumpscareLow2);
      cts::Play(aChase1, true);
      cts::Play(aGrowl);
      break;
    default:
      break;
  }
}

RT_DEFINE_OBJECT(oCTSHandChase)
