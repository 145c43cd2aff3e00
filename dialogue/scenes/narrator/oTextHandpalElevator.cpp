// The question at the well's elevator: up from lvBoxersWell2, down from anywhere else.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

class oTextHandpalElevator : public DialogueScene {
  RT_OBJECT(oTextHandpalElevator, DialogueScene)

 public:
  std::string textFloor;  // the key of the one page, by room

 protected:
  SceneForm Form() const override {
    const bool up = rt::room_get_name(rt::room()) == "lvBoxersWell2";
    return narrator::Box({up ? "textHandpalElevator_1" : "textHandpalElevator_0"});
  }
  void OnCreate() override {
    textFloor = text[0];
    scenes::HandIdle(true, "IDLE");
  }
  void OnEnd() override {
    narrator::EndPrompt({.depth = 100});
    narrator::CameraOnPoint("elevator");
  }
};
RT_DEFINE_OBJECT(oTextHandpalElevator)
