// The host and the ring, placed in qmrRida4. Its end opens the eyes in the room and hands the
// screen to the Watcher's stare.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

namespace {
constexpr double kStareDepth = -1e22;  // where the voiced boxes stand
}  // namespace

class oTextGardenRida4 : public DialogueScene {
  RT_OBJECT(oTextGardenRida4, DialogueScene)

 public:
  void on_create() override {
    garden_show::MakeHost();
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = garden_show::Legacy(
        {"Ooh, what a shiny ring you have, little Hand!", "Where did you find it? In the mud?",
         "Rings are for promises, you know.", "Promises you keep. Forever and ever.",
         "Can I hold it? Just for a second?", "No? That's all right. I'll wait.",
         "I'm very, very good at waiting.", "Someone else is good at it too."},
        {"sGardenRida", "sGardenRida2", "sGardenRida", "sGardenRida", "sGardenRida5",
         "sGardenRida5", "sGardenRida1", "sGardenRida5"});
    f.endSound = "";
    return f;
  }
  void OnStep() override { garden_show::LegacyStep(*this); }
  void OnEnd() override {
    rt::layer_set_visible("Eyes", true);
    scenes::MakeAtDepth("oTextWatcherStare", 0, 0, kStareDepth);
  }
};
RT_DEFINE_OBJECT(oTextGardenRida4)
