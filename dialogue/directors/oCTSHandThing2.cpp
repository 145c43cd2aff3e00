// oCTSHandThing2: the creature at night, over the Hand that fell. It rears up and speaks; its
// scene's end wipes to the first of the death films.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"

namespace {
constexpr int kStartFrames = 1, kSpeakFrames = 40, kJumpBackFrames = 20;
constexpr double kShake = 5, kShakeFrames = 10;
constexpr double kLoopFrame = 10;
}  // namespace

class oCTSHandThing2 : public CutsceneDirector {
  RT_OBJECT(oCTSHandThing2, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sCTSHandThing2;
    image_speed = 0;
    alarm[0] = kStartFrames;
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        cts::CameraOn(cts::Role("night", 0));
        cts::Shake(kShake, kShakeFrames);
        image_speed = 1;
        alarm[1] = kSpeakFrames;
        alarm[2] = kJumpBackFrames;
        break;
      case 2:
        cts::Play(aGardenerJumpBack);
        break;
      case 1:
        cts::OpenScene("oTextWoodsNight");
        break;
      default:
        break;
    }
  }
  void on_animation_end() override { image_index = kLoopFrame; }
  void on_draw() override { draw_self(); }
};

RT_DEFINE_OBJECT(oCTSHandThing2)
