/*
 * Moves the Handpals and hands by small fixed amounts per step, with alarms that switch sprites
 * and flags and often arm the next alarm. Flags such as walk, move and start gate the motion, so
 * an actor stands still until one is set. Some actors reach beyond themselves: one creates the
 * jumping gardener, one puts the real Hand in its own place, and others release a Hand that was
 * being held. Fades work by lowering image_alpha each step, which may run past 0.
 */
#include "dialogue/actors/handpals.h"

#include <algorithm>
#include <cmath>

#include "assets/names.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/paths.h"
#include "runtime/rng.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

double random_speed() {
  return rt::choose({1.0, 1.1, 1.2, 1.3, 0.9, 0.8});
}

// oHandpalFar
constexpr double kFarStopX = 119;
constexpr double kFarLoopFrom = 4, kFarWaveEndLoopFrom = 2;
constexpr double kFarFadeDepth = -99999;

// oHandpalCabin1: its walk out of the cabin, beat by beat (frames).
constexpr int kCabin1Wait = 200, kCabin1Left = 50, kCabin1Down = 60, kCabin1Look = 50;
constexpr int kCabin1FadeAfter = 200;
constexpr double kCabin1FadeY = 230, kCabin1Fade = 0.1;
constexpr double kCabin1FadeDepth = -9999999999999999;

// oHandpalOutside
constexpr double kOutsideDx = -0.4, kOutsideDy = 0.2;
constexpr double kJumpDownX = 1235, kJumpDownY = 1162, kJumpDownDepth = -200;

constexpr double kCabinFadeY = 254, kCabinFade = 0.07;
constexpr int kIntroHiddenFrames = 200;
constexpr int kSleepingWalkFrames = 54;
constexpr double kPortalShrink = 0.007;
constexpr rt::Colour kPortalGrey = 8421504;
constexpr int kHandsResetFrames = 2500;

}  // namespace

// --- oHandPalLabyrinth -------------------------------------------------------------------------

void oHandPalLabyrinth::on_create() {
  // A random first frame keeps the Handpals from moving in unison; random_speed does the same for
  // their shaking and exploding.
  image_index = static_cast<double>(rt::irandom(3));
}

void oHandPalLabyrinth::on_step() {
  // Turns the sign of face into a table index: 0 straight, 1 right, 2 left, so a face of -5 gives
  // the Left sprite. Only IDLE and LOOK_PLAYER set a sprite here, which lets SHAKE and EXPLODE
  // keep the one their alarm chose.
  const int f = face > 0 ? 1 : face < 0 ? 2 : 0;
  if (state == "IDLE") {
    static constexpr rt::Sprite kBack[] = {sHandpalUp, sHandpalUpRight, sHandpalUpLeft};
    sprite_index = kBack[f];
  } else if (state == "LOOK_PLAYER") {
    static constexpr rt::Sprite kFront[] = {sHandpalDown, sHandpalDownRight, sHandpalDownLeft};
    sprite_index = kFront[f];
  }
}

// oGardenerMadLabyrinth arms 0 on all of them at its whistle, and 1 at the scare 100 steps later.
void oHandPalLabyrinth::on_alarm(int n) {
  if (n == 0) {
    state = "SHAKE";
    sprite_index = sHandpalShake;
    image_speed = random_speed();
  } else if (n == 1) {
    state = "EXPLODE";
    image_index = 0;
    image_speed = random_speed();
    sprite_index = rt::choose({sHandpalExplode, sHandpalExplode1});
  } else if (n == 2) {
    // Nothing arms it: the exploded Handpal would turn into its transformation.
    state = "TRANSFORM";
    image_index = 0;
    sprite_index = sprite_index == sHandpalExplode ? sGhabbitTransform1 : sGhabbitTransform;
  }
}

void oHandPalLabyrinth::on_animation_end() {
  if (sprite_index == sHandpalExplode || sprite_index == sHandpalExplode1) image_index = 7;
  if (sprite_index == sGhabbitTransform || sprite_index == sGhabbitTransform1) image_index = 14;
}

// --- oHandpalFar -------------------------------------------------------------------------------

void oHandpalFar::on_create() {
  sprite_index = sHandpalFar;
  cts::Stop(aGarden1);
  // The gain is put back to 1 before playing because alarm 1 takes it down to 0.
  cts::Gain(aGarden1, 1, 0);
  cts::Play(aGarden1, true);
  cts::ShowLayer("Hands", false);
  cts::ShowLayer("Hands_1", false);
  cts::DestroyAll("oHandsBG");
  image_index = 0;
  image_speed = 0;
}

void oHandpalFar::on_step() {
  // It keeps walking right after the fade has begun, until the room changes.
  if (move) x += 1;
  // NOTICE also shuts this test off: alarm 1 sets move again while x is still past 119, and in
  // IDLE the walk would be stopped at once.
  if (state == "IDLE" && x > kFarStopX) {
    move = false;
    state = "NOTICE";
    image_index = 0;
    image_speed = 1;
    alarm[0] = 120;
  }
}

void oHandpalFar::on_alarm(int n) {
  if (n == 0) {
    sprite_index = sHandpalFarWave;
    image_index = 0;
    image_speed = 1;
    cts::Play(aWhistle);
    state = "WAVE";
    alarm[1] = 120;
  } else if (n == 1) {
    sprite_index = sHandpalFarWaveEnd;
    image_index = 0;
    cts::Gain(aGarden1, 0, 500);
    cts::FadeTo(cts::RoomNamed("qmrTask1"), 30, kFarFadeDepth);
    move = true;
  }
}

void oHandpalFar::on_animation_end() {
  if (sprite_index == sHandpalFar || sprite_index == sHandpalFarWave) image_index = kFarLoopFrom;
  if (sprite_index == sHandpalFarWaveEnd) image_index = kFarWaveEndLoopFrom;
}

// --- oHandpalCabin1 ----------------------------------------------------------------------------

void oHandpalCabin1::on_create() {
  sprite_index = sHandpalDown8;
  alarm[0] = kCabin1Wait;
}

void oHandpalCabin1::on_step() {
  if (walk == 1) x -= 1;
  if (walk == 2) y += 1;
  if (y > kCabin1FadeY) image_alpha -= kCabin1Fade;
}

// One walk told in alarms, each arming the next: wait 200 steps, about 50 px left, 60 px down,
// look left and right for 50 steps each, then down again for 200 steps until the room fade. That
// is 610 steps in all.
void oHandpalCabin1::on_alarm(int n) {
  switch (n) {
    case 0:
      walk = 1;
      sprite_index = sHandpalLeft8;
      alarm[1] = kCabin1Left;
      break;
    case 1:
      walk = 2;
      sprite_index = sHandpalDown8;
      alarm[2] = kCabin1Down;
      break;
    case 2:
      walk = 0;
      sprite_index = sHandpalLeft8;
      cts::Play(aWhistle);
      alarm[3] = kCabin1Look;
      break;
    case 3:
      sprite_index = sHandpalRight8;
      cts::Play(aWhistle);
      alarm[4] = kCabin1Look;
      break;
    case 4:
      cts::CameraOn(cts::Role("cabinNight", 0));
      walk = 2;
      sprite_index = sHandpalDown8;
      alarm[5] = kCabin1FadeAfter;
      break;
    case 5:
      cts::FadeTo(cts::RoomNamed("lvGardenDay1Night"), 30, kCabin1FadeDepth);
      break;
    default:
      break;
  }
}

void oHandpalCabin1::on_draw() {
  // The shadow takes the same alpha so that it vanishes with the Handpal, about 10 steps after y
  // passes 230.
  rt::draw_sprite_ext(sHandShadow, 0, x, y, 1, 1, 0, rt::c_white, image_alpha);
  draw_self();
}

// --- oHandpalOutside ---------------------------------------------------------------------------

void oHandpalOutside::on_create() {
  sprite_index = sHandpalDownLeft8;
  alarm[0] = 250;
}

// In the 250 steps before alarm 0 an unbroken walk covers 100 px left and 50 px down. The gardener
// created by that alarm clears walk when it catches the Handpal, and from then on sets its
// position and sprite.
void oHandpalOutside::on_step() {
  if (!walk) return;
  x += kOutsideDx;
  y += kOutsideDy;
  sprite_index = sHandpalDownLeft8;
}

void oHandpalOutside::on_alarm(int n) {
  if (n == 0) rt::instance_create_depth<oGardenerJumpDown>(kJumpDownX, kJumpDownY, kJumpDownDepth);
}

// --- Small Handpals ----------------------------------------------------------------------------

void oHandpalRight::on_step() {
  if (!world::exists_named("oCTSBushRida")) return;
  timer -= 1;
  if (timer >= 0) return;
  if (oMousePlayer* h = cts::Hand()) h->idle = false;
  rt::instance_destroy(this);
}

void oHandpalCabin::on_step() {
  if (walk) y -= 1;
  if (y > kCabinFadeY) image_alpha -= kCabinFade;
}

void oHandpalCabin::on_alarm(int n) {
  // Nothing in the game arms timer 0; a room may.
  if (n == 0) {
    sprite_index = sHandpalRight8;
    alarm[1] = 100;
  } else if (n == 1) {
    walk = true;
    sprite_index = sHandpalUp8;
    image_speed = 1;
    // The Hand may move again in the same step the Handpal sets off.
    if (oMousePlayer* h = cts::Hand()) {
      h->state = "MOVE";
      h->idle = false;
    }
  }
}

void oHandpalCabinScared::on_create() {
  sprite_index = rt::choose({sHandpalAsleep1, sHandpalAsleep2});
}

void oHandpalCabinScared1::on_create() {
  sprite_index = rt::choose({sHandpalAsleep1, sHandpalAsleep2});
}

void oHandpalJump::on_create() {
  sprite_index = sHandpalJump;
  image_speed = 0;
}

void oHandpalJump::on_step() {
  // The first touch sets the speed to 1 and leaving does not take it back, so the jump plays on
  // without the Hand. The whistle is only reached while the two still overlap on frame 1.
  const oMousePlayer* h = cts::Hand();
  if (!h || !rt::instance_overlaps(*this, *h)) return;
  image_speed = 1;
  if (std::floor(image_index) == 1 && image_index - std::floor(image_index) < image_speed)
    cts::Play(aWhistle);
}

void oHandpalJump::on_animation_end() {
  rt::instance_destroy(this);
}

rt::Sound oHandpalNPC::LoopSound() const {
  return aPong;
}

rt::Sound oHandpalNPC1::LoopSound() const {
  return aScissors;
}

// One sound per pass of the animation keeps the two in time without looping the audio. The emitter
// is made on first use and moved each time, so each sound comes from the actor's current place.
void oHandpalNPC::on_animation_end() {
  // A one-shot heard from where it stands.
  if (!hasEmitter_) {
    emitter_ = rt::audio_emitter_create();
    hasEmitter_ = true;
  }
  rt::audio_emitter_position(emitter_, x, y, depth);
  rt::audio_play_sound_on(emitter_, LoopSound(), 1, false);
}

void oHandpalNPC::on_clean_up() {
  // hasEmitter_ covers an actor that never finished an animation, and clearing it prevents a
  // second free of the same emitter.
  if (hasEmitter_) rt::audio_emitter_free(emitter_);
  hasEmitter_ = false;
}

void oHandIntro::on_create() {
  visible = false;
  image_speed = 0;
  alarm[0] = kIntroHiddenFrames;
}

void oHandIntro::on_alarm(int n) {
  if (n != 0) return;
  visible = true;
  image_speed = 1;
  cts::Play(aWoosh);
}

void oHandIntro::on_animation_end() {
  // An end event during the 200 hidden steps must not remove it before it has been shown.
  if (visible) rt::instance_destroy(this);
}

void oHandySleeping::on_step() {
  if (walk) x -= 1;
}

void oHandySleeping::on_alarm(int n) {
  // Nothing in the game arms timer 0; a room may.
  if (n == 0) {
    walk = true;
    sprite_index = sHandLeft;
    alarm[1] = kSleepingWalkFrames;
  } else if (n == 1) {
    // The real Hand is created where 54 steps of walking have brought this one, and at its depth,
    // so it takes over without a jump.
    auto* h = rt::instance_create_depth<oMousePlayer>(x, y, depth);
    h->face = 270;
    rt::instance_destroy(this);
  }
}

void oHandInvisiblePortal::on_create() {
  image_alpha = 1.5;
  alarm[0] = 60;
}

void oHandInvisiblePortal::on_alarm(int n) {
  if (n != 0) return;
  // Set before the path is looked up, so the shrinking starts even when the path is missing and
  // only logged.
  start = true;
  const rt::Path p = rt::path_find("pPortalHandInvisible");
  if (rt::path_exists(p))
    rt::path_start(*this, p, 1, rt::PathEnd::Stop, false);
  else
    world::log_not_built("pPortalHandInvisible");
}

void oHandInvisiblePortal::on_step() {
  if (!start) return;
  // From 1.5, alpha stays above 1 for 71 steps, so the hand looks solid at first; it passes 0
  // after about 215. The clamp in on_draw keeps both ends in range.
  image_alpha -= kPortalShrink;
  scale = std::max(0.0, scale - kPortalShrink);
  image_speed = 1.3;
}

void oHandInvisiblePortal::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, scale, scale, image_angle, kPortalGrey,
                      std::clamp(image_alpha, 0.0, 1.0));
}

void oHandSightDisappear::on_create() {
  image_alpha = 0;
}

void oHandSightDisappear::on_step() {
  if (move && x < 400) x += 1.25;
  if (fade && image_alpha <= 1) image_alpha += 0.1;
  // Clear fade before setting fadeout: with both set, 0.1 is added and 0.05 taken each step until
  // alpha passes 1, and it never gets below 0. Alone, fadeout needs a little over 20 steps from
  // full.
  if (fadeout) {
    image_alpha -= 0.05;
    if (image_alpha < 0) rt::instance_destroy(this);
  }
}

void oHandsBG::on_create() {
  alarm[0] = kHandsResetFrames;
}

void oHandsBG::on_step() {
  x += 1;
}

void oHandsBG::on_alarm(int n) {
  // After 2500 steps at 1 px each, this jumps back 2500 px to where the actor was created.
  if (n == 0) x = xstart;
}

RT_DEFINE_OBJECT(oHandPalLabyrinth)
RT_DEFINE_OBJECT(oHandpalFar)
RT_DEFINE_OBJECT(oHandpalCabin1)
RT_DEFINE_OBJECT(oHandpalOutside)
RT_DEFINE_OBJECT(oHandpalRight)
RT_DEFINE_OBJECT(oHandpalCabin)
RT_DEFINE_OBJECT(oHandpalCabinScared)
RT_DEFINE_OBJECT(oHandpalCabinScared1)
RT_DEFINE_OBJECT(oHandpalJump)
RT_DEFINE_OBJECT(oHandpalNPC)
RT_DEFINE_OBJECT(oHandpalNPC1)
RT_DEFINE_OBJECT(oHandIntro)
RT_DEFINE_OBJECT(oHandySleeping)
RT_DEFINE_OBJECT(oHandInvisiblePortal)
RT_DEFINE_OBJECT(oHandSightDisappear)
RT_DEFINE_OBJECT(oHandsBG)
