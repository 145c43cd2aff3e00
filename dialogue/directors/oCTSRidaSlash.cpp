/*
 * Slides a widening sprite left by spd each step, destroys an oCTSHandThing1 it touches, and
 * destroys itself once x falls under kGoneX, hiding the blur layer that a touch showed.
 */
#include "dialogue/directors/oCTSRidaSlash.h"

#include "assets/names.h"
#include "dialogue/directors/oCTSHandThing.h"
#include "runtime/collision.h"

namespace {
constexpr double kDepth = -500;
constexpr double kGrowPerFrame = 0.1;  // x scale
constexpr double kGoneX = 300;
constexpr double kInShake = 2, kInShakeFrames = 100;
constexpr double kCutShake = 13, kCutShakeFrames = 10;
}  // namespace

void oCTSRidaSlash::on_create() {
  sprite_index = sRidaSlash;
  cts::Shake(kInShake, kInShakeFrames);
  cts::Play(aLaugh8Bit);
}

void oCTSRidaSlash::on_step() {
  x -= spd;
  depth = kDepth;
  image_xscale += kGrowPerFrame;
  if (oCTSHandThing1* t = static_cast<oCTSHandThing1*>(
          rt::instance_place(*this, x, y, oCTSHandThing1::object_type()))) {
    cts::CameraOn(cts::Role("slash", 0));
    cts::ShowLayer("BlurLeft", true);
    rt::instance_destroy(t);
    cts::Shake(kCutShake, kCutShakeFrames);
  }
  // Tested after the hit, so a touch on this same last step shows BlurLeft and hides it again
  // instead of leaving it on.
  if (x < kGoneX) {
    cts::ShowLayer("BlurLeft", false);
    cts::Shake(kCutShake, kCutShakeFrames);
    cts::Stop(aReverseCymbal1);
    cts::Play(aTrunkBreak);
    cts::Play(aCinematicHit1);
    rt::instance_destroy(this);
  }
}

RT_DEFINE_OBJECT(oCTSRidaSlash)
