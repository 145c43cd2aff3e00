// The first scene of day 2's storm, placed in qmrRida3. At its end the host climbs into its box;
// the host's own timers carry the storm on from there.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kHostY = 147;
constexpr double kBoxDepth = -100;
constexpr int kBoxFrames = 210;  // host timer 5: the box starts to shake
}  // namespace

class oTextGardenRida3 : public DialogueScene {
  RT_OBJECT(oTextGardenRida3, DialogueScene)

 public:
  void on_create() override {
    garden_show::RestartHostPicture(garden_show::MakeHost(garden_show::kHostX, kHostY));
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    // The last page repeats in the next scene; here it is heard without a clip.
    return garden_show::Storm(garden_show::Voiced(
        {"textGardenRida3_0", "textGardenRida3_1", "textGardenRida3_4", "textGardenRida3_2"},
        {"aVO_TextGardenRida3_0", "aVO_TextGardenRida3_1", "aVO_TextGardenRida3_5", ""},
        {"sGardenRidaTalk_TextGardenRida3_0", "sGardenRidaTalk_TextGardenRida3_1",
         "sGardenRidaTalk_TextGardenRida3_5", "sGardenRidaTalk_TextGardenRida3_2"}));
  }
  void OnEnd() override {
    rt::Instance* h = garden_show::Host();
    if (!h) return;
    h->depth = kBoxDepth;
    h->x = h->y = 0;
    scenes::Picture(h, "sGardenRidaBox", 0, 1);
    h->alarm[5] = kBoxFrames;
  }
};
RT_DEFINE_OBJECT(oTextGardenRida3)
