// The Watcher itself again, after the host's face: a laugh, a mouse, and the door wakes.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"

namespace {
constexpr int kDoorWakeFrames = 300;
}  // namespace

class oTextGardenWatcherRida1 : public DialogueScene {
  RT_OBJECT(oTextGardenWatcherRida1, DialogueScene)

 protected:
  SceneForm Form() const override {
    // The answer to each line is timed by the form: Voice gets the text, a y of 150 and a wrap
    // width of 340.
    SceneForm f = watcher::Voice({"Sorry. She gets carried away.", "She always did.",
                                  "Now. The door."},
                                 150, 340, watcher::kFigure);
    // Voice fills talkSprites with one empty name per line; this list replaces it whole and keeps
    // three entries for three lines, the first naming no sprite.
    f.talkSprites = {"", "sWatcherTalk", "sWatcherTalk"};
    return f;
  }
  void OnStep() override { watcher::TalkWhileTyping(*this); }
  void OnEnd() override {
    scenes::Play("aLaugh", scenes::kEndPriority);
    // The door's countdown starts as the scene ends, alongside the laugh and the mouse, and does
    // not wait for either.
    scenes::SetAlarm(watcher::kDoor, 1, kDoorWakeFrames);
    scenes::MakeOnLayer("oMouseWalk", 0, 133, "Instances");
  }
};
RT_DEFINE_OBJECT(oTextGardenWatcherRida1)
