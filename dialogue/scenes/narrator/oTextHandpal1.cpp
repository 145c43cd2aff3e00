// The narrator's tour of the day-1 garden's three quests: the camera visits each marker in turn
// and comes back to the Hand.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpal1 : public DialogueScene {
  RT_OBJECT(oTextHandpal1, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpal1_", 0, 5)); }
  void OnCreate() override { scenes::HandIdle(true); }
  void OnStep() override {
    switch (page) {
      case 2: narrator::CameraOnPoint("quest rock-paper-scissors"); break;
      case 3: narrator::CameraOnPoint("quest hide-and-seek"); break;
      case 4: narrator::CameraOnPoint("quest hoops"); break;
      case 5: scenes::CameraOnHand(); break;
      default: break;
    }
  }
  void OnEnd() override { scenes::HandIdle(false); }
};
RT_DEFINE_OBJECT(oTextHandpal1)
