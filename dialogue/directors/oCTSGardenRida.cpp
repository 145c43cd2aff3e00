// oCTSGardenRida: the host hops on stage. The hop's start shakes the stage on its frame 32; the
// hop itself rumbles once on its frame 10; at the end the director goes and its removal opens the
// host's question with the show's music looping under it.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"

namespace {
constexpr int kSighFrames = 20;
constexpr int kHopFrames = 150;
constexpr int kShakeAfterFrames = 5;
constexpr double kStompFrame = 32;  // of the hop's start
constexpr double kHopRumbleFrame = 10;
constexpr double kMusicGain = 0.27;
}  // namespace

class oCTSGardenRida : public CutsceneDirector {
  RT_OBJECT(oCTSGardenRida, CutsceneDirector)

 public:
  std::string state = "START";
  bool vibrate = false;

  void on_create() override {
    sprite_index = sGardenRidaHopStart;
    image_speed = 0;
    alarm[0] = kSighFrames;
    alarm[1] = kHopFrames;
  }
  void on_alarm(int n) override {
    if (n == 0) {
      cts::Play(aGardenerSigh);
    } else if (n == 1) {
      cts::Play(aGardenRida);
      cts::Play(aGardenRida);
      image_speed = 1;
    } else if (n == 2) {
      cts::ShowLayer("Shake", false);
    }
  }
  void on_step() override {
    if (state == "START") {
      sprite_index = sGardenRidaHopStart;
      // Every frame that shows frame 32 re-arms the shake's end, so "Shake" goes 5 frames after
      // the last of them.
      if (std::floor(image_index) == kStompFrame) {
        alarm[2] = kShakeAfterFrames;
        RumbleConstant(0.2, 0, 3);
        cts::PlayUnlessPlaying(aVO_GardenRida_What);
      }
    } else if (state == "HOP") {
      sprite_index = sGardenRidaHop;
      if (std::floor(image_index) == kHopRumbleFrame && !vibrate) {
        vibrate = true;
        RumbleConstant(0.2, 0, 5);
      }
    }
  }
  void on_animation_end() override {
    if (sprite_index == sGardenRidaHopStart) {
      image_index = 0;
      state = "HOP";
      sprite_index = sGardenRidaHop;
    } else if (sprite_index == sGardenRidaHop) {
      rt::instance_destroy(this);
    }
  }
  void on_destroy() override {
    // The question places the host itself.
    cts::OpenScene("oTextGardenRida");
    cts::Stop(aGarden);
    cts::Gain(aGarden, kMusicGain, 0);
    cts::Play(aGarden, true);
  }
  void on_draw() override { draw_self(); }
  void dump_fields(nlohmann::json& out) const override {
    out["state"] = state;
    out["vibrate"] = vibrate;
  }
};

RT_DEFINE_OBJECT(oCTSGardenRida)
