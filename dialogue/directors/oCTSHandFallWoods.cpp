/*
 * Drops the Hand into the woods and then plays the creature's end over its body. The step runs the
 * fall while the state is "IDLE"; touching the ground switches to "LAND" for good and arms timer
 * 1, from which the other timers follow. Counted from the landing, the thud comes at frame 180,
 * the creature at 280, its walk at 290, its death cry at 520, the slash at 540 and the next room
 * at 740.
 */
#include "dialogue/directors/oCTSHandFallWoods.h"

#include "assets/names.h"
#include "dialogue/directors/oCTSHandThing.h"
#include "dialogue/directors/oCTSRidaSlash.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"

namespace {
constexpr double kFallDepth = -150, kLandedDepth = 0;
constexpr int kKickFrames = 3;
constexpr double kLandShake = 4, kLandShakeFrames = 8;
constexpr int kLieFrames = 180;
constexpr double kThudShake = 10, kThudShakeFrames = 10;
constexpr double kAmbienceInMs = 2000;
constexpr int kThingOutFrames = 100, kThingWalksFrames = 10;
constexpr double kThingX = 1003, kThingY = 3676;
constexpr double kBreathGain = 0.2;
constexpr double kThingWalkSpeed = 0.2;
constexpr int kSlashFrames = 250, kDiesFrames = 230, kDiesToSceneFrames = 70,
              kSlashToSceneFrames = 200;
constexpr double kSlashX = 1235, kSlashY = 3682, kSlashDepth = -1000;
}  // namespace

void oCTSHandFallWoods::on_create() {
  depth = kFallDepth;
  sprite_index = sHandFall;
  if (oCamera* c = cts::Camera()) c->offsety = 0;
  cts::Stop(aAmbienceSlow);
  jump = true;
  alarm[0] = kKickFrames;
}

void oCTSHandFallWoods::on_step() {
  if (state == "IDLE") {
    // The request stays up until timer 0 clears it; isJumping keeps a second step from restarting
    // the hop meanwhile.
    if (jump && !isJumping) {
      isJumping = true;
      jumpSpeed = -jumpHeight;
    }
    if (!isJumping) return;
    // Speed changes before position, and y grows downward, so the negative start lifts the Hand
    // before grav brings it down.
    jumpSpeed += grav;
    y += jumpSpeed;
    // A step can overshoot the ground, so y is snapped back to it.
    if (y >= groundY) {
      y = groundY;
      isJumping = false;
      rt::instance_destroy_all<oCTSHandThing>();
      cts::Play(aBodyHit);
      cts::Shake(kLandShake, kLandShakeFrames);
      image_index = 0;
      image_speed = 0;
      alarm[1] = kLieFrames;
      // The landing sprite and depth are set by the other branch, so they show from the next step
      // on.
      state = "LAND";
    }
  } else if (state == "LAND") {
    sprite_index = sHandFallEnd;
    depth = kLandedDepth;
  }
}

void oCTSHandFallWoods::on_alarm(int n) {
  // Looked up afresh at each timer, and null until case 2 has made the creature; cases 3 and 4
  // test for that.
  oCTSHandThing1* thing = rt::instance_first<oCTSHandThing1>();
  switch (n) {
    case 0:
      jump = false;
      break;
    case 1:
      cts::Shake(kThudShake, kThudShakeFrames);
      cts::Play(aHandThingLand);
      // Starts silent, and the next line raises it to full gain over 2000 ms.
      rt::audio_play_sound(aAmbienceScary1Low, 10, false, 0);
      cts::Gain(aAmbienceScary1Low, 1, kAmbienceInMs);
      alarm[2] = kThingOutFrames;
      break;
    case 2: {
      auto* t = rt::instance_create_depth<oCTSHandThing1>(kThingX, kThingY, depth);
      t->image_speed = 0;
      rt::audio_play_sound(aHandBreath, 10, false, kBreathGain);
      cts::CameraOn(t);
      alarm[3] = kThingWalksFrames;
      break;
    }
    case 3:
      if (thing) {
        thing->walk = true;
        thing->image_speed = kThingWalkSpeed;
      }
      alarm[4] = kSlashFrames;
      // Shorter than timer 4, so the cry comes 20 frames before the slash.
      alarm[5] = kDiesFrames;
      break;
    case 5:
      cts::Play(aHandThingDies);
      alarm[6] = kDiesToSceneFrames;
      break;
    case 4:
      // Re-arms the scene's timer after timer 5 did: the room changes 200 frames from here.
      if (thing) {
        thing->walk = false;
        thing->image_speed = 0;
      }
      cts::Stop(aAmbienceScary1Low);
      rt::instance_create_depth<oCTSRidaSlash>(kSlashX, kSlashY, kSlashDepth);
      alarm[6] = kSlashToSceneFrames;
      break;
    case 6:
      rt::room_goto(rt::room_get_index("lvWoodsLake2CTS"));
      break;
    default:
      break;
  }
}

void oCTSHandFallWoods::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["isJumping"] = isJumping;
  out["jumpSpeed"] = jumpSpeed;
  out["jump"] = jump;
}

RT_DEFINE_OBJECT(oCTSHandFallWoods)
