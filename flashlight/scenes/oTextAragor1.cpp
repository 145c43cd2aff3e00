// oTextAragor1: the stranger accuses Rida, its rage grows with the earthquake, and it transforms.
#include "assets/names.h"
#include "flashlight/directors/oCTSAragor.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "flashlight/scenes/encounter.h"
#include "runtime/audio.h"
#include "world/camera/oCamera.h"

namespace {

// The share is the part of the remaining gap closed per call: a camera 100 px off its goal is 90
// px off after one call and 81 after two.
constexpr double kCameraAboveRidaPx = 30, kCameraShare = 0.1;
constexpr int kSoundPriority = 10;
constexpr double kShake = 1, kShakeFrames = 4;
constexpr double kRageShake = 2, kRageShakeFrames = 5;
constexpr double kEndShake = 3, kEndShakeFrames = 7;
constexpr double kRagePitch = 1.2;
constexpr rt::Colour kRed = 255;

class oTextAragor1 : public LegacyBoxScene {
  RT_OBJECT(oTextAragor1, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override { return {.keys = "textAragor1", .pages = 11, .endSound = ""}; }

  void OnCreate() override {
    Speaker("???", aTextAragor);
    strand::HoldRidaFacingUp();
    if (oCTSAragor* d = rt::instance_first<oCTSAragor>()) d->follow = true;
  }

  void Page(int n) override {
    strand::HoldRidaFacingUp();
    // The camera is eased only while it follows Rida herself; if it follows something else, or
    // nothing, its position is left alone.
    if (oCamera* cam = rt::instance_first<oCamera>())
      if (const oPlayer* r = rt::instance_first<oPlayer>(); r && cam->follow.get() == r)
        cam->y += (r->y - kCameraAboveRidaPx - cam->y) * kCameraShare;
    // Pages 2, 4 and 8 are Rida's; the other eight of the eleven belong to the stranger.
    const bool ridas = n == 2 || n == 4 || n == 8;
    oCTSAragor* d = rt::instance_first<oCTSAragor>();
    if (ridas) {
      Rida();
      rt::audio_stop_sound(aTextAragor);
      if (d) {
        // While Rida speaks the stranger rests on its first frame and stops holding the camera;
        // the other branch gives both back.
        d->image_speed = 0;
        d->image_index = 0;
        d->follow = false;
      }
    } else {
      Speaker("???", aTextAragor);
      if (n == 3 || n == 5 || n == 6) rt::audio_stop_sound(aText);
      if (d) {
        // The stranger's sprite follows the page: 0, 1, 3 and 7 use sAragorTalk, 5 and 6
        // sAragorTalk1, 9 and 10 sAragorTalk2. Page 7 therefore drops back to the first sprite.
        d->sprite_index = (n == 5 || n == 6) ? sAragorTalk1 : (n >= 9) ? sAragorTalk2 : sAragorTalk;
        d->image_speed = talk ? 1 : 0;
        // Stopping the animation alone would leave it on whatever frame it had reached, so silence
        // also returns it to frame 0.
        if (!talk) d->image_index = 0;
        d->follow = true;
      }
    }
    if (n == 5 || n == 6) {
      // The playing check keeps repeated Page calls from stacking copies of the sound. It is not
      // looped, so if it runs out during page 5 or 6 the next call starts it again.
      if (aEarthquake.valid() && !rt::audio_is_playing(aEarthquake))
        rt::audio_play_sound(aEarthquake, kSoundPriority, false);
    }
    // Two strengths by page: the light shake on 5 to 8, the stronger one from 9 to the end,
    // together with the red text and raised pitch.
    if (n >= 5 && n <= 8) screenshake(kShake, kShakeFrames);
    if (n >= 9) {
      c = kRed;
      shake = true;
      rt::audio_sound_pitch(aEarthquake, kRagePitch);
      screenshake(kRageShake, kRageShakeFrames);
    }
  }

  void OnEnd() override {
    if (oCTSAragor* d = rt::instance_first<oCTSAragor>()) {
      d->sprite_index = sAragorTransform;
      // The frame index would otherwise carry over from the talking sprite and start the
      // transformation partway through.
      d->image_index = 0;
      d->image_speed = 1;
      d->follow = true;
      // Three alarms are set on the director together, so each delay counts from the end of this
      // scene and not from the alarm before it.
      d->alarm[oCTSAragor::kTimerTransformSound] = oCTSAragor::kTransformSoundFrames;
      d->alarm[oCTSAragor::kTimerEnd] = oCTSAragor::kEndFrames;
      d->alarm[oCTSAragor::kTimerFlashback] = oCTSAragor::kFlashbackFrames;
    }
    // The rumble is cut before its closing sound starts, so the two do not overlap.
    rt::audio_stop_sound(aEarthquake);
    if (aEarthquakeEnd.valid()) rt::audio_play_sound(aEarthquakeEnd, kSoundPriority, false);
    if (aHit.valid()) rt::audio_play_sound(aHit, kSoundPriority, false);
    screenshake(kEndShake, kEndShakeFrames);
  }
};

RT_DEFINE_OBJECT(oTextAragor1)

}  // namespace
