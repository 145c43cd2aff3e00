// The Watcher's second desktop screen: the door to the game, and a small cursor to go through it.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"
#include "runtime/room.h"

namespace {
// Shared by the door and the small cursor, so moving one moves both.
constexpr double kDoorX = 156, kDoorY = 77;
}  // namespace

class oTextWatcherPC1 : public DialogueScene {
  RT_OBJECT(oTextWatcherPC1, DialogueScene)

 public:
  void on_create() override {
    // Hidden before the base class creates the scene, so these four layers are already off when
    // its own setup runs.
    for (const char* layer : {"Wave", "Zoom", "Shake", "Shake_1"}) rt::layer_set_visible(layer, false);
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    return watcher::SpriteFontVoice(
        {"HERE IS THE DOOR.", "YOUR JOURNEY BEGINS WHEN IT OPENS.", "DO NOT BE AFRAID.",
         "IT IS ONLY A GAME.", "A GARDEN. A SHOW. A FRIEND.", "THE ONE YOU SEEK IS WAITING.",
         "THEY HAVE WAITED A LONG TIME.", "GO ON. CLICK."},
        75, false);
  }
  void OnEnd() override {
    scenes::Play("aJingleSlow");
    // The cursor lands on the same point as the door, but on the Mouse layer, so the two are
    // layered apart.
    scenes::MakeOnLayer("oGardenDoor", kDoorX, kDoorY, "Instances");
    scenes::MakeOnLayer("oMouseSmall", kDoorX, kDoorY, "Mouse");
  }
};
RT_DEFINE_OBJECT(oTextWatcherPC1)
