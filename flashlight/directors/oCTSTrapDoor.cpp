// oCTSTrapDoor: Rida's fall through the trap door: kicks, a laugh from below, strings, and the
// fade to the slide. (Its death cry on an unarmed timer, and a beat that did nothing, are left
// out: no beat of the fall ever reached them.)
#include "runtime/object.h"
#include "assets/names.h"
#include "flashlight/oPlayerShadow.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr int kFadeFrames = 320, kLaughFrames = 50;
constexpr int kLoopFrame = 18;
constexpr double kDepth = -10;
constexpr double kFadeDepth = -99999999999999;
constexpr int kSoundPriority = 10;

void play(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, kSoundPriority, false);
}

class oCTSTrapDoor : public rt::Instance {
  RT_OBJECT(oCTSTrapDoor, rt::Instance)

 public:
  void on_create() override {
    sprite_index = sCTSTrapDoor;
    rt::instance_destroy_all<oPlayerShadow>();
    play(aKick);
    play(aKick);
    play(aStaccato);
    alarm[0] = kFadeFrames;
    alarm[1] = kLaughFrames;
  }

  void on_step() override { depth = kDepth; }

  void on_alarm(int n) override {
    if (n == 1) {
      play(aLaugh);
    } else if (n == 0) {
      auto* fade = rt::instance_create_depth<oFadeIn>(0, 0, kFadeDepth);
      fade->rm = rt::room_get_index("ctsSlide");
    }
  }

  void on_animation_end() override {
    image_index = kLoopFrame;
    if (aStrings.valid() && !rt::audio_is_playing(aStrings)) play(aStrings);
    if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = world::first_named("oTrapDoor");
  }
};

RT_DEFINE_OBJECT(oCTSTrapDoor)

}  // namespace
