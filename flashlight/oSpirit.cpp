/*
 * Each street spirit measures its gap to Rida every step and writes the result straight into her
 * `flashlight` field and the flashlight's state. Several spirits share those two values, so the
 * last one to step in a frame has the final say on her field. `oSpirit` hands over to a teleport
 * effect and goes at once, while `oSpiritLeave` stays to walk, laugh and fade on its alarms.
 * `oSpiritCTS` pays no heed to Rida and runs on two alarms alone.
 */
#include "flashlight/oSpirit.h"

#include "assets/names.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/rng.h"

namespace {

constexpr double kScaredBelowPx = 60;
constexpr double kBrokenUpToPx = 130;
constexpr double kReleaseBelowPx = 150;
constexpr double kReleaseBelowSidePx = 200;
constexpr double kVanishBelowPx = 40;
constexpr double kLeaveBelowPx = 20;
constexpr double kSpiritDepth = 2;
constexpr double kTeleportDepth = -999999999;
constexpr double kWalkPx = 2.5;
constexpr int kFadeAfterFrames = 60;
constexpr int kLaughEveryFrames = 20;
constexpr double kFadePerFrame = 0.02;
constexpr double kLaughAbovePx = 20, kLaughAboveSidePx = 30;
constexpr double kBehindDepth = 30, kFrontDepth = -1;
constexpr double kHaFadePerFrame = 0.04;
constexpr int kCrossWaitFrames = 400;
constexpr int kCrossFrames = 120;
constexpr double kCrossPx = 2;
constexpr double kCrossDepth = -999999;

enum LeaveTimer { kTimerFade = 0, kTimerLaugh = 1 };

// The presence bands on the gap to Rida; beyond the release band a spirit changes nothing.
void presence(oPlayer& rida, double gap, double release_below) {
  // The edges matter: a gap of 59 gives "SCARED", while 60 and 130 both give "BROKEN".
  if (gap < kScaredBelowPx) {
    rida.flashlight = true;
    flashlight::SetState("SCARED");
  } else if (gap <= kBrokenUpToPx) {
    rida.flashlight = true;
    flashlight::SetState("BROKEN");
  } else if (gap < release_below) {
    // With a release distance of 150, a gap of 140 frees the light and a gap of 150 leaves it as
    // it was. Writing nothing further out lets distant spirits coexist with whatever else holds
    // her light on.
    rida.flashlight = false;
    flashlight::SetState("NORMAL");
  }
}

}  // namespace

// --- oSpirit ---------------------------------------------------------------------------------------

void oSpirit::on_create() {
  sprite_index = sSpirit;
  depth = kSpiritDepth;
}

void oSpirit::on_step() {
  oPlayer* rida = rt::instance_first<oPlayer>();
  // `walk` is set when the vanishing starts, so it can't start twice.
  if (!rida || walk) return;
  const double gap = rt::distance_to_object(*this, *rida);
  // This must come before `presence`, which at such a gap would force the light on again. The
  // light is released here because the spirit is about to go and gets no later chance to do it.
  if (gap < kVanishBelowPx) {
    walk = true;
    rida->flashlight = false;
    flashlight::SetState("NORMAL");
    rt::instance_create_depth<oSpiritTeleport>(x, y, kTeleportDepth);
    rt::instance_destroy(this);
    return;
  }
  presence(*rida, gap, kReleaseBelowPx);
}

// --- oSpiritLeave, oSpiritLeaveSide -----------------------------------------------------------------

void oSpiritLeave::on_create() {
  sprite_index = sSpiritShadow;
}

void oSpiritLeave::on_step() {
  oPlayer* rida = rt::instance_first<oPlayer>();
  // Without Rida the gap lies beyond every band, so no walk can start; one already under way
  // carries on.
  const double gap = rida ? rt::distance_to_object(*this, *rida) : 1e9;
  if (gap < kLeaveBelowPx && !walk) {
    walk = true;
    visible = true;
    // The fade begins 60 frames into the walk and the first laugh after one. From full alpha the
    // fade takes about 50 steps at 0.02, so a spirit walks for roughly 110 frames, or 275 px.
    alarm[kTimerFade] = kFadeAfterFrames;
    alarm[kTimerLaugh] = 1;
    if (aLaugh8Bit.valid()) rt::audio_play_sound(aLaugh8Bit, 10, false);
  } else if (!walk) {
    sprite_index = sSpiritShadow;
  }
  if (walk) {
    if (rida) {
      // When Rida is lower on the screen (larger y) the spirit gets the greater depth and is drawn
      // behind her, otherwise in front. It is worked out each step because the two may pass each
      // other.
      depth = rida->y > y ? kBehindDepth : kFrontDepth;
      // Once it walks, `presence` is no longer called, and the release is repeated every step
      // however close she stays.
      rida->flashlight = false;
      flashlight::SetState("NORMAL");
    }
    // Mirrored spirits walk the other way: up instead of down, right instead of left.
    const double way = image_xscale < 0 ? -1 : 1;
    if (Sideways()) {
      sprite_index = sSpiritShadowWalkSide;
      x -= kWalkPx * way;
    } else {
      sprite_index = sSpiritShadowWalkDown;
      y += kWalkPx * way;
    }
  } else if (rida) {
    // A sideways spirit releases the light over a wider band, up to 200 px instead of 150.
    presence(*rida, gap, Sideways() ? kReleaseBelowSidePx : kReleaseBelowPx);
  }
  if (destroy) {
    image_alpha -= kFadePerFrame;
    if (image_alpha < 0) rt::instance_destroy(this);
  }
}

void oSpiritLeave::on_alarm(int n) {
  switch (n) {
    case kTimerLaugh:
      // The alarm rearms itself, so laughs keep rising, also during the fade, until the spirit is
      // destroyed.
      alarm[kTimerLaugh] = kLaughEveryFrames;
      rt::instance_create_layer<oHa>(x, y - (Sideways() ? kLaughAboveSidePx : kLaughAbovePx),
                                     "Text");
      break;
    case kTimerFade:
      destroy = true;
      break;
    default:
      break;
  }
}

// --- oSpiritTeleport, oHa -----------------------------------------------------------------------------

void oSpiritTeleport::on_create() {
  sprite_index = sSpiritTeleport;
  // If the sound is still playing from another vanishing, this one adds no second copy.
  if (aWatcherDie.valid() && !rt::audio_is_playing(aWatcherDie))
    rt::audio_play_sound(aWatcherDie, 1, false);
}

void oSpiritTeleport::on_animation_end() {
  rt::instance_destroy(this);
}

void oHa::on_create() {
  sprite_index = rt::irandom(1) == 0 ? sHa : sHa1;
}

void oHa::on_step() {
  // This only fades the laugh; the end of its animation is what destroys it.
  image_alpha -= kHaFadePerFrame;
}

void oHa::on_animation_end() {
  rt::instance_destroy(this);
}

// --- oSpiritCTS, oSpiritLight ---------------------------------------------------------------------------

void oSpiritCTS::on_create() {
  sprite_index = sSpiritShadow;
  // An existing light is reused, so a second crossing spirit doesn't stack another on top.
  if (!rt::instance_exists<oSpiritLight>()) rt::instance_create_layer<oSpiritLight>(x, y, "Lights");
  alarm[0] = kCrossWaitFrames;
}

void oSpiritCTS::on_step() {
  if (walk) x += kCrossPx;
}

void oSpiritCTS::on_alarm(int n) {
  // Alarm 0 ends the wait and starts the crossing, alarm 1 ends it. The side sprite is mirrored
  // because the spirit moves right: 120 frames at 2 px make about 240 px.
  if (n == 0) {
    depth = kCrossDepth;
    image_xscale = -1;
    sprite_index = sSpiritShadowWalkSide;
    walk = true;
    alarm[1] = kCrossFrames;
  } else if (n == 1) {
    rt::instance_destroy(this);  // its light stays
  }
}

void oSpiritLight::on_create() {
  sprite_index = sSpiritLight;
}

RT_DEFINE_OBJECT(oSpirit)
RT_DEFINE_OBJECT(oSpiritLeave)
RT_DEFINE_OBJECT(oSpiritLeaveSide)
RT_DEFINE_OBJECT(oSpiritTeleport)
RT_DEFINE_OBJECT(oHa)
RT_DEFINE_OBJECT(oSpiritCTS)
RT_DEFINE_OBJECT(oSpiritLight)
