/*
 * Plays the gardener's scenes as chains of events: an alarm or an animation's end changes sprite
 * and state, and the step acts on the new state, sometimes on other actors too. The longest chain
 * is the labyrinth one, which jumps, falls, lands, whistles and ends by handing control back,
 * posing the Boxers, the Handpals and the Fingertaker on the way. The jump-down gardener is
 * created by oHandpalOutside and then takes hold of it. The smaller actors rest on a frame, hold
 * their last one or remove themselves.
 */
#include "dialogue/actors/gardeners.h"

#include <cmath>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/talkers.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "world/avatar/oHandEffects.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

// oGardenerCabin
constexpr double kTurnScareFrame = 6;
constexpr double kWalkOutY = 270;
constexpr double kWalkFade = 0.07;
constexpr double kGoneAlpha = -5;  // 86 frames past the door line
constexpr double kCabinSceneDepth = -9999999999999999;
constexpr int kCabinFadeFrames = 60;

// oGardenerJumpDown
constexpr int kJumpDownFrames = 200;
constexpr double kHandpalDx = 10, kHandpalDy = 5;
constexpr double kJumpWipeDepth = -999999999999;

// oGardenerMadLabyrinth
constexpr double kMadLandY = 476;
constexpr double kMadFallAccel = 0.1;
constexpr double kMadFallsAfterFrame = 2;
constexpr double kMadJumpLoopFrom = 8, kMadWhistleLoopFrom = 10;

// oGardenerMad
constexpr double kEyesFrame = 10;

bool on_frame(const rt::Instance& i, double frame) {
  return std::floor(i.image_index) == frame;
}

// Meant for animation-end events. Speed 0 is needed along with the last frame, or the sprite would
// wrap round and play again.
void hold_last(rt::Instance& i) {
  i.image_index = i.image_number() - 1;
  i.image_speed = 0;
}

// Poses the first actor of that name and does nothing if there is none. The default frame of -1
// leaves its current frame alone.
void pose(const char* actor, rt::Sprite s, double frame = -1) {
  rt::Instance* a = cts::First(actor);
  if (!a) return;
  a->sprite_index = s;
  if (frame >= 0) a->image_index = frame;
}

}  // namespace

// --- oGardenerCabin ----------------------------------------------------------------------------

void oGardenerCabin::on_create() {
  if (!sprite_index.valid()) sprite_index = sGardenerTurn;
  image_speed = 0;
  image_index = 0;
}

void oGardenerCabin::on_step() {
  // The test holds for every step spent on frame 6, so the sound is started only when it is not
  // already playing.
  if (sprite_index == sGardenerTurn && on_frame(*this, kTurnScareFrame)) {
    cts::PlayUnlessPlaying(aScare2);
    cts::Shake(3, 5);
  }
  if (!walk) return;
  y += 1;
  sprite_index = sGardenerWalkDown;
  image_speed = 1;
  if (y > kWalkOutY) image_alpha -= kWalkFade;
  // At 0.07 a step the gardener is invisible after 15 steps; the other 71 before the door sound
  // are a pause. Removing the actor along with FadeTo keeps the fade from being started again on
  // the next step.
  if (image_alpha < kGoneAlpha && LeavesTheRoom()) {
    cts::Play(aDoorOpen);
    cts::FadeTo(cts::RoomNamed("lvCabinNight"), kCabinFadeFrames);
    rt::instance_destroy(this);
  }
}

void oGardenerCabin::on_alarm(int n) {
  // Its pages give the gardener a talk pose each and set `walk` at the end.
  if (n == 0) cts::OpenSceneAt("oTextCabin1", kCabinSceneDepth);
}

void oGardenerCabin::on_animation_end() {
  if (sprite_index == sGardenerTurn || sprite_index == sGardenerWhistle) hold_last(*this);
}

// --- oGardenerJumpDown -------------------------------------------------------------------------

void oGardenerJumpDown::on_create() {
  sprite_index = sGardenerJumpDown;
  cts::Play(aWoosh);
  alarm[0] = kJumpDownFrames;
}

// Repeated every step while CAUGHT. Clearing walk stops oHandpalOutside's own step from drifting
// on and resetting its sprite. This actor's sprite is set again each step but its frame is not, so
// the last frame held by the animation end stays.
void oGardenerJumpDown::on_step() {
  if (state != "CAUGHT") return;
  cts::Stop(aAmbienceSlow);
  sprite_index = sGardenerJumpDownEnd;
  cts::CameraOn(this);
  rt::with<oHandpalOutside>([&](oHandpalOutside& pal) {
    pal.walk = false;
    pal.x = x + kHandpalDx;
    pal.y = y + kHandpalDy;
    pal.sprite_index = sHandpalUpLeftScared;
  });
}

void oGardenerJumpDown::on_alarm(int n) {
  if (n == 0) cts::WipeToAtDepth(cts::RoomNamed("qmrRidaMad"), kJumpWipeDepth);
}

void oGardenerJumpDown::on_animation_end() {
  if (sprite_index == sGardenerJumpDown) {
    state = "CAUGHT";
    image_index = 0;
    cts::Play(aJumpscareLow);
    // Its rumble lasts a fifth of a frame, which no pad can play: it is left out.
    cts::Shake(8, 8);
  } else if (sprite_index == sGardenerJumpDownEnd) {
    hold_last(*this);
  }
}

// --- oGardenerMadLabyrinth ---------------------------------------------------------------------

void oGardenerMadLabyrinth::on_create() {
  visible = false;
}

void oGardenerMadLabyrinth::on_step() {
  if (state != "JUMP") return;
  if (image_index > kMadFallsAfterFrame) {
    // y moves before spd grows, so from 0.03 the first steps add 0.03, 0.13 and 0.23 px, and 60
    // steps about 179 px.
    y += spd;
    spd += kMadFallAccel;
  }
  if (y <= kMadLandY) return;
  cts::Stop(aWindFall);
  // Leaving JUMP makes the landing happen once, since the check at the top then returns.
  state = "LAND";
  RumbleConstant(0.3, 0, 3);
  cts::Play(aLand);
  image_index = 0;
  sprite_index = sGardenerMadWhistle;
  alarm[1] = 130;
  rt::instance_create_depth<oHandDownDust>(x - 1, y - 8, depth);
  cts::Shake(5, 15);
  // The Boxers must not be in IDLE here, or their own step would put sBoxersTalkDown back over
  // this pose.
  if (oBoxers* b = rt::instance_first<oBoxers>()) {
    b->sprite_index = sBoxersShockedTalk1;
    b->image_index = 0;
    b->image_speed = 0;
  }
  rt::with<oHandPalLabyrinth>([](oHandPalLabyrinth& p) { p.state = "LOOK_PLAYER"; });
  pose("oFingertaker", sFingertakerDown);
  if (oMousePlayer* h = cts::Hand()) h->sprite_index = sHandDown;
}

void oGardenerMadLabyrinth::on_alarm(int n) {
  // The cases stand in the order they fire: 0 starts the jump and arms 3 for the wind 20 steps
  // later, the landing arms 1 after 130 steps, and 1 arms 2 after 100, the same count its shake is
  // given. Case 2 ends the chain with HandBack.
  switch (n) {
    case 0:
      sprite_index = sGardenerMadJump;
      image_index = 0;
      image_speed = 1;
      state = "JUMP";
      alarm[3] = 20;
      break;
    case 3:
      cts::Play(aWindFall);
      cts::Play(aWindFall);
      break;
    case 1:
      cts::Play(aWhistleRidaLong);
      RumblePulse(0.4, 0, 150, 100);
      rt::with<oHandPalLabyrinth>([](oHandPalLabyrinth& p) { p.alarm[0] = 1; });
      cts::CameraOn(cts::Role("labyrinthGate", 0));
      pose("oFingertaker", sFingertakerShaking);
      if (oBoxers* b = rt::instance_first<oBoxers>()) b->sprite_index = sBoxersShaking;
      cts::Shake(2, 100);
      alarm[2] = 100;
      break;
    case 2:
      RumbleEnvelope(0.9, 0.2, 0, 0, 30, 60, 160);
      rt::with<oHandPalLabyrinth>([](oHandPalLabyrinth& p) { p.alarm[1] = 1; });
      cts::Stop(aWhistleRidaLong);
      cts::Play(aJumpscareLow3);
      cts::Play(aReversePiano, true);
      cts::Play(aCinematicHit2);
      cts::Play(aExplodeBlood);
      cts::Play(aBoxersScream1);
      cts::Stop(aAmbienceScary1);
      if (oBoxers* b = rt::instance_first<oBoxers>()) {
        b->sprite_index = sBoxersShakingStop;
        b->image_index = 0;
      }
      pose("oFingertaker", sFingertakerDown);
      cts::Shake(5, 15);
      sprite_index = sGardenerTalkMad4;
      image_index = 0;
      image_speed = 0;
      cts::HandBack("oCTSLabyrinthEntrance", 8, 200);
      break;
    default:
      break;
  }
}

void oGardenerMadLabyrinth::on_animation_end() {
  // Frame 8 lies beyond frame 2, which the fall waits for, so the fall goes on through every loop.
  // Going back to frame 0 would halt it on each pass.
  if (sprite_index == sGardenerMadJump) image_index = kMadJumpLoopFrom;
  if (sprite_index == sGardenerMadWhistle) image_index = kMadWhistleLoopFrom;
}

// --- oGardenerMad ------------------------------------------------------------------------------

void oGardenerMad::on_step() {
  // Without eyes the sound would start again on every step past frame 10.
  if (eyes == 0 && sprite_index == sGardenRidaTalk_TextGardenerMad_1 && image_index > kEyesFrame) {
    cts::Play(aGardener_OpenEyes);
    cts::Play(aGardener_OpenEyes);
    eyes = 1;
  }
}

void oGardenerMad::on_animation_end() {
  TalkerAnimationEnd(*this);
}

void oGardenerMad::on_draw() {
  if (bg) rt::draw_sprite(sRidaMadBG1, 0, 0, 0);
  draw_self();
}

// --- Small gardeners ---------------------------------------------------------------------------

void oGardenerAfterVomit::on_create() {
  sprite_index = sGardenerAfterVomit;
  image_index = 0;
  image_speed = 0;
  alarm[0] = static_cast<int>(rt::irandom_range(100, 500));
}

void oGardenerAfterVomit::on_step() {
  if (state != "IDLE") return;
  image_index = 0;
  image_speed = 0;
}

// MOVE must be set along with the speed, since the step in IDLE puts frame and speed back to rest.
// The alarm arms itself again, so the gesture returns after 100 to 500 steps; one still playing
// then restarts.
void oGardenerAfterVomit::on_alarm(int n) {
  if (n != 0) return;
  state = "MOVE";
  image_index = 0;
  image_speed = 1;
  alarm[0] = static_cast<int>(rt::irandom_range(100, 500));
}

void oGardenerAfterVomit::on_animation_end() {
  if (sprite_index == sGardenerAfterVomit && state == "MOVE") state = "IDLE";
}

void oGardenerBack::on_step() {
  if (!world::exists_named("oCTSBushRida")) return;
  // Counts only while oCTSBushRida exists. From 120, the actor goes on the 121st such step, when
  // timer reaches -1.
  timer -= 1;
  if (timer < 0) rt::instance_destroy(this);
}

void oGardenerDay2::on_create() {
  if (!sprite_index.valid()) sprite_index = sGardenerDay2;
}

void oGardenerDay2::on_animation_end() {
  hold_last(*this);
}

void oGardenerSad::on_create() {
  sprite_index = sGardenerUp;
  image_index = 0;
  image_speed = 0;
}

void oGardenerSad::on_alarm(int n) {
  if (n == 0) rt::instance_destroy(this);
}

void oGardenerSmile::on_create() {
  if (!sprite_index.valid()) sprite_index = sGardenerSmile;
}

RT_DEFINE_OBJECT(oGardenerCabin)
RT_DEFINE_OBJECT(oGardenerCabinOpen)
RT_DEFINE_OBJECT(oGardenerJumpDown)
RT_DEFINE_OBJECT(oGardenerMadLabyrinth)
RT_DEFINE_OBJECT(oGardenerMad)
RT_DEFINE_OBJECT(oGardenerAfterVomit)
RT_DEFINE_OBJECT(oGardenerBack)
RT_DEFINE_OBJECT(oGardenerDay2)
RT_DEFINE_OBJECT(oGardenerSad)
RT_DEFINE_OBJECT(oGardenerSmile)
