// The host breaks into task 1 at the first failed press of the first attempt: the task holds
// still under a dark veil while the host explains, then goes on.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/garden_task/task_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kTaskMusicLow = 0.3, kTaskMusicFadeMs = 1000;
}  // namespace

class oTextGardenRidaHit : public DialogueScene {
  RT_OBJECT(oTextGardenRidaHit, DialogueScene)

 public:
  void on_create() override {
    garden_task::PauseTask(true);
    scenes::Gain("aGardening", kTaskMusicLow, kTaskMusicFadeMs);
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = garden_show::Voiced(scenes::Numbered("textGardenRidaHit_", 0, 3),
                                      scenes::Numbered("aVO_TextGardenRidaHit_", 0, 3), {},
                                      nullptr);
    f.keepDepth = true;  // it stays where the task made it
    return f;
  }
  void OnEnd() override {
    scenes::Gain("aGardening", 1, kTaskMusicFadeMs);
    garden_task::ResumeTask();
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaHit)
