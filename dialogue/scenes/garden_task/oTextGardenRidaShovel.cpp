// The host breaks into task 1 once the six holes are dug: the digging is over, and the shovel
// makes way for the planting hands.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "minigames/oShovel.h"

namespace {
constexpr double kTaskMusicLow = 0.3, kTaskMusicFadeMs = 1000;
}  // namespace

class oTextGardenRidaShovel : public DialogueScene {
  RT_OBJECT(oTextGardenRidaShovel, DialogueScene)

 public:
  void on_create() override {
    scenes::Stop("aGardenBG");
    garden_task::PauseTask(false);
    scenes::Gain("aGardening", kTaskMusicLow, kTaskMusicFadeMs);
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return garden_show::Voiced(scenes::Numbered("textGardenRidaShovel_", 0, 5),
                               scenes::Numbered("aVO_TextGardenRidaShovel_", 0, 5), {}, nullptr);
  }
  // The shovel keeps testing its holes while it waits; keep it, and the veil, held.
  void OnStep() override { garden_task::PauseTask(false); }
  void OnEnd() override {
    scenes::Gain("aGardening", 1, kTaskMusicFadeMs);
    rt::instance_destroy_all<oShovel>();
    garden_task::Darken(false);
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaShovel)
