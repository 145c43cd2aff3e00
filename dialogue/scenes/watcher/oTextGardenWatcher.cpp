// The Watcher's first words to the player, placed in a room of the show: it hands over the
// in-fiction cursor and asks for headphones.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"

class oTextGardenWatcher : public DialogueScene {
  RT_OBJECT(oTextGardenWatcher, DialogueScene)

 protected:
  SceneForm Form() const override {
    return watcher::Voice(
        {"Hello.", "No, not the Hand. You.", "The one holding it.",
         "I've watched you play for a while now.", "You laugh at the right places.",
         "You clap when the bunny asks you to.", "Good. Keep doing that.",
         "But the show has a back room.", "The bunny doesn't want you in it.",
         "I do.", "Take this. Click where I tell you.", "And put something on your ears.",
         "I want you to hear everything."},
        80, 280);
  }
  void OnEnd() override {
    scenes::Play("aLaugh", scenes::kEndPriority);
    const double cx = watcher::RoomCentreX(), cy = watcher::RoomCentreY();
    scenes::MakeOnLayer("oMouseQmr", cx, cy, "Jumpscare");
    scenes::MakeOnLayer("oWarningHeadphones", cx, cy, "Jumpscare");
  }
};
RT_DEFINE_OBJECT(oTextGardenWatcher)
