// oWellElevator: the elevator's stop in a well room. When it comes, the doors open, the Hand
// stands still and the camera turns to the elevator.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"

class oWellElevator : public rt::Instance {
  RT_OBJECT(oWellElevator, rt::Instance)

 public:
  void on_create() override {
    scenes::Play("aOpen");
    scenes::HandIdle(true, "IDLE");
    cts::CameraOn(cts::Role("elevator", 0));
  }
};
RT_DEFINE_OBJECT(oWellElevator)
