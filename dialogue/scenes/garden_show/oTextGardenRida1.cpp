// The host's word before the first task, placed in qmrRida1: the show music fades and the game
// loads the task.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRida1 : public DialogueScene {
  RT_OBJECT(oTextGardenRida1, DialogueScene)

 public:
  void on_create() override {
    garden_show::MakeHost();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = garden_show::Voiced(scenes::Numbered("textGardenRida1_", 0, 3),
                                      scenes::Numbered("aVO_TextGardenRida1_", 0, 3),
                                      scenes::Numbered("sGardenRidaTalk_TextGardenRida1_", 0, 3));
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnEnd() override {
    scenes::Gain("aGarden1", 0, 1000);
    scenes::FadeTo("LOADING1", depth);
  }
};
RT_DEFINE_OBJECT(oTextGardenRida1)
