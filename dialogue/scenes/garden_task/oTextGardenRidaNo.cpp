// A refusal of the host's question: one of three lines, and the question again. Each refusal
// adds half a turn; at two the next No is answered by the glitch scare instead.
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/rng.h"

namespace {
constexpr double kTurnPerRefusal = 0.5;
constexpr const char* kLines[][3] = {
    {"textGardenRidaNo_0", "aVO_GardenRida_TGS_NO", "sGardenRidaTalk_TGS_NO"},
    {"textGardenRidaNo_1", "aVO_GardenRida_TGS_NO1", "sGardenRidaTalk_TGS_NO1"},
    {"textGardenRidaNo_2", "aVO_GardenRida_TGS_NO2", "sGardenRidaTalk_TGS_NO2"},
};
}  // namespace

class oTextGardenRidaNo : public DialogueScene {
  RT_OBJECT(oTextGardenRidaNo, DialogueScene)

 public:
  int line = 0;  // which refusal line was drawn

  void on_create() override {
    line = static_cast<int>(rt::irandom(2));
    if (rt::Instance* h = garden_show::Host()) {
      h->image_index = 0;
      h->image_speed = 1;
    }
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    const auto& l = kLines[line];
    SceneForm f = garden_show::Voiced({l[0]}, {l[1]}, {l[2]});
    f.stopClipAtEnd = false;
    return f;
  }
  void OnEnd() override {
    if (double* turn = garden_show::HostTurn()) *turn += kTurnPerRefusal;
    rt::instance_create_layer<oYesNo>(0, 0, "Text");
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaNo)
