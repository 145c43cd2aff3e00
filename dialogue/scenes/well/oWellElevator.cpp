// oWellElevator: the elevator's stop in a well room. When it comes, the doors open, the Hand
// stands still and the camera turns to the elevator; once the doors are open the Hand steps out
// and walks on, the camera with it.
#include <nlohmann/json.hpp>

#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kStepOutTimer = 0;
constexpr int kStepOutFrames = 60;  // the doors' opening, seen from the elevator
}  // namespace

class oWellElevator : public rt::Instance {
  RT_OBJECT(oWellElevator, rt::Instance)

 public:
  void on_create() override {
    scenes::Play("aOpen");
    scenes::HandIdle(true, "IDLE");
    cts::CameraOn(cts::Role("elevator", 0));
    alarm[kStepOutTimer] = kStepOutFrames;
  }
  // The stop holds the Hand only while the doors open: the hubs it stands in have nothing else
  // that would give the Hand its walk back.
  void on_alarm(int n) override {
    if (n != kStepOutTimer) return;
    scenes::CameraOnHand();
    scenes::HandIdle(false, "MOVE");
    rt::instance_destroy(this);
  }
};
RT_DEFINE_OBJECT(oWellElevator)
