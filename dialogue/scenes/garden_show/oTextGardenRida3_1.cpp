// The storm's second scene, made by the host's timer 7 once it is out of its box again.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kDropFrames = 300;  // host timer 0: the lightning
}  // namespace

class oTextGardenRida3_1 : public DialogueScene {
  RT_OBJECT(oTextGardenRida3_1, DialogueScene)

 public:
  void on_create() override {
    scenes::Play("aHorror_1");
    scenes::Play("aGardenerGroan1");
    if (rt::Instance* h = garden_show::Host())
      scenes::Picture(h, "sGardenRidaTalk_TextGardenRida3_2", -1);
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_show::Storm(garden_show::Voiced({"textGardenRida3_2", "textGardenRida3_3"},
                                                  {"", "aVO_TextGardenRida3_4"},
                                                  {"", "sGardenRidaTalk_TextGardenRida3_4"}));
  }
  void OnEnd() override {
    rt::Instance* h = garden_show::Host();
    if (!h) return;
    scenes::Picture(h, "sGardenRidaDrop", 0, 1);
    h->alarm[0] = kDropFrames;
  }
};
RT_DEFINE_OBJECT(oTextGardenRida3_1)
