// The storm's third scene, in the rain: made by the host's timer 1.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kSadFrames = 380;  // host timer 3: the last storm scene
}  // namespace

class oTextGardenRidaRain : public DialogueScene {
  RT_OBJECT(oTextGardenRidaRain, DialogueScene)

 public:
  void on_create() override {
    garden_show::RestartHostPicture(garden_show::Host());
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_show::Storm(
        garden_show::Voiced(scenes::Numbered("textGardenRidaRain_", 0, 4),
                            scenes::Numbered("aVO_TextGardenRida3_", 6, 10),
                            scenes::Numbered("sGardenRidaTalk_TextGardenRida3_", 6, 10)));
  }
  void OnEnd() override {
    rt::Instance* h = garden_show::Host();
    if (!h) return;
    scenes::Picture(h, "sGardenRidaSad", 0, 1);
    h->alarm[3] = kSadFrames;
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaRain)
