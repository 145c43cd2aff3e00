// oWellElevatorTransition: the ride down at the start of the well. Placed in lvElevatorStart, it
// rises through the shaft the whole ride, brings up the hum, the thinking music, the Boxers' turn
// and first talk; once a reply to their question hands the ride back, the Boxers get bored, the
// elevator arrives with a scare, and they speak once more.
#include "dialogue/actors/boxers.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kRisePerFrame = 4;
constexpr int kHumFrames = 10, kMusicFrames = 80, kTalkFrames = 200, kLastTalkFrames = 160;
constexpr double kHumGain = 0.25, kHumMs = 300;
}  // namespace

class oWellElevatorTransition : public rt::Instance {
  RT_OBJECT(oWellElevatorTransition, rt::Instance)

 public:
  void on_create() override {
    alarm[0] = kMusicFrames;
    alarm[5] = kHumFrames;
  }
  void on_step() override { y -= kRisePerFrame; }
  void on_alarm(int n) override {
    switch (n) {
      case 5:
        scenes::Gain("aElevator", kHumGain, kHumMs);
        break;
      case 0:
        scenes::Loop("aThink");
        alarm[1] = kTalkFrames;
        break;
      case 1:
        boxers("sBoxersTalkDownRight");
        scenes::MakeOnLayer("oTextBoxersElevator", 0, 0, "Text");
        break;
      case 4:
        boxers("sBoxersBored1");
        break;
      case 2:
        scenes::Play("aElevatorArrive");
        scenes::Play("aScare2");
        scenes::Play("aBoxersScream");
        scenes::Play("aBoxersScream");
        boxers("sBoxersBored2");
        alarm[3] = kLastTalkFrames;
        break;
      case 3:
        scenes::MakeOnLayer("oTextBoxersElevator1", 0, 0, "Text");
        break;
      default:
        break;
    }
  }

 private:
  static void boxers(const char* sprite) {
    rt::with<oBoxers>([&](oBoxers& b) { scenes::Picture(&b, sprite, 0, 1); });
  }
};
RT_DEFINE_OBJECT(oWellElevatorTransition)
