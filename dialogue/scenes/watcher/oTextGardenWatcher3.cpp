// The Watcher's last words at the door, shaking on both axes while the ring grows; when they
// end the figure dies and the door opens.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"
#include "runtime/room.h"

namespace {
constexpr double kRingX = 160, kRingY = 99, kRingDepth = 600;
constexpr int kDoorOpenFrames = 200;
}  // namespace

class oTextGardenWatcher3 : public DialogueScene {
  RT_OBJECT(oTextGardenWatcher3, DialogueScene)

 public:
  void on_create() override {
    scenes::MakeAtDepth("oRingTransition", kRingX, kRingY, kRingDepth);
    scenes::Loop("aTension");
    rt::layer_set_visible("Shake", true);
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = watcher::Voice({"NO.", "NO NO NO.", "YOU WERE SUPPOSED TO STAY.",
                                  "THE DOOR IS NOT FOR YOU.", "IT WAS NEVER FOR YOU.",
                                  "I WAS HERE FIRST.", "I WATCHED FIRST.", "I AM STILL WATCHING.",
                                  "I WILL ALWAYS BE WATCHING."},
                                 150, 360);
    f.watcherJitterY = true;
    return f;
  }
  void OnEnd() override {
    scenes::Play("aWatcherDie", scenes::kEndPriority);
    scenes::Picture(watcher::kFigure, "sWatcherShakeDie", 0, 1);
    scenes::Picture(watcher::kDoor, "sqmrDoorOpen", 0, 1);
    scenes::SetAlarm(watcher::kDoor, 2, kDoorOpenFrames);
  }
};
RT_DEFINE_OBJECT(oTextGardenWatcher3)
