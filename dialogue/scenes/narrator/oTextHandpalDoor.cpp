// Nobody answers the knock. In the garden the narrator says so in two pages, anywhere else in
// three.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

class oTextHandpalDoor : public DialogueScene {
  RT_OBJECT(oTextHandpalDoor, DialogueScene)

 protected:
  SceneForm Form() const override {
    const bool garden = rt::room_get_name(rt::room()) == "lvGarden";
    return narrator::Box(scenes::Numbered("textHandpalDoor_", 0, garden ? 1 : 2));
  }
  void OnEnd() override {
    scenes::HandIdle(false, "MOVE");
    scenes::SetField("oCabinDoor", "state", std::string("IDLE"));
  }
};
RT_DEFINE_OBJECT(oTextHandpalDoor)
