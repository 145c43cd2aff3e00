// The host's delight at a Yes (or at the glitch scare's forced one): confetti, two pages, and a
// wipe into the garden.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaYes : public DialogueScene {
  RT_OBJECT(oTextGardenRidaYes, DialogueScene)

 public:
  void on_create() override {
    scenes::Play("aConfetti");
    if (rt::Instance* h = garden_show::Host()) {
      h->image_index = 0;
      h->image_speed = 1;
    }
    scenes::MakeOnLayer("oConfetti", 0, 0, "Instances");
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = garden_show::Voiced(scenes::Numbered("textGardenRidaYes_", 0, 1),
                                      {"aVO_GardenRida_TGS_YES", "aVO_GardenRida_TGS_YES1"},
                                      {"sGardenRidaTalk_TGS_YES", "sGardenRidaTalk_TGS_YES1"});
    f.stopClipAtEnd = false;
    return f;
  }
  void OnEnd() override {
    if (rt::Instance* h = garden_show::Host()) h->image_speed = 0;
    scenes::WipeTo("lvGarden", "Jumpscare");
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaYes)
