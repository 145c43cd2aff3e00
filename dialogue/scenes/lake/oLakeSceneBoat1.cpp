// oLakeSceneBoat1: the first picture of the boat film. Rida's boat lies still, then rocks; she is
// sick over the side, and the film cuts to its second picture.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

namespace {
constexpr int kStillFrames = 90;
constexpr double kWindGain = 0.05;
constexpr double kWindFadeMs = 1500;
constexpr double kVomitAfterFrame = 12;
constexpr int kRockFrame = 9;
constexpr double kRockPulse = 0.2;
constexpr int kRockPulses = 2, kRockPeriod = 12;
constexpr int kEndPulses = 8, kEndPeriod = 30;
}  // namespace

class oLakeSceneBoat1 : public rt::Instance {
  RT_OBJECT(oLakeSceneBoat1, rt::Instance)

 public:
  bool sound = true;

  void on_create() override {
    if (!sprite_index.valid()) sprite_index = sLakeScene1;
    sound = true;
    image_speed = 0;
    alarm[0] = kStillFrames;
    cts::Gain(aWind, kWindGain, kWindFadeMs);
  }
  void on_alarm(int n) override {
    if (n == 0) image_speed = 1;
  }
  void on_step() override {
    if (image_index > kVomitAfterFrame && sound) {
      cts::Play(aGardenerVomit);
      sound = false;
    }
    // Every step the rocking frame shows: the pad gives a short double knock.
    if (static_cast<int>(image_index) == kRockFrame) RumblePulse(kRockPulse, 0, kRockPulses, kRockPeriod);
  }
  void on_animation_end() override {
    rt::room_goto(cts::RoomNamed("ctsLakeScene1"));
    RumblePulse(kRockPulse, 0, kEndPulses, kEndPeriod);
  }
  void dump_fields(nlohmann::json& out) const override { out["sound"] = sound; }
};

RT_DEFINE_OBJECT(oLakeSceneBoat1)
