// The storm's last scene: a quick jingle, and the show cuts to the cabin of day 2.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaRain1 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaRain1, DialogueScene)

 public:
  void on_create() override {
    garden_show::RestartHostPicture(garden_show::Host());
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_show::Storm(
        garden_show::Voiced(scenes::Numbered("textGardenRidaRain1_", 0, 1),
                            scenes::Numbered("aVO_TextGardenRida3_", 11, 12),
                            scenes::Numbered("sGardenRidaTalk_TextGardenRida3_", 11, 12)));
  }
  void OnEnd() override {
    scenes::Play("aJingleFast", scenes::kVoicePriority);
    if (rt::Instance* h = garden_show::Host()) h->image_speed = 0;
    scenes::FadeTo("lvCabinDay2", depth);
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaRain1)
