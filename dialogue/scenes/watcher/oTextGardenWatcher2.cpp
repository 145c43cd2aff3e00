// The door scene of qmrLabyrinthEnd begins: the Watcher shows itself as a figure and speaks,
// then takes the host's likeness.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"

class oTextGardenWatcher2 : public DialogueScene {
  RT_OBJECT(oTextGardenWatcher2, DialogueScene)

 public:
  void on_create() override {
    scenes::Play("aJumpscareLow");
    scenes::Loop("aAmbience3");
    scenes::Stop("aAmbience2");
    // Made before the base on_create runs, so the figure already exists when the base class sets
    // the scene up.
    scenes::MakeOnLayer(watcher::kFigure, 160, 0, "Jumpscare");
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = watcher::Voice({"You found the door.", "Clever little thing.",
                                  "Do you know who is behind it?", "Someone you've been looking for.",
                                  "But first, meet a friend.", "Watch closely."},
                                 150, 280, watcher::kFigure);
    // One entry for each of the six lines, in the same order, so adding or removing a line above
    // means changing this list too.
    f.talkSprites = {"", "sWatcherTalk", "sWatcherTalk1", "sWatcherTalk2", "sWatcherTalk", ""};
    return f;
  }
  void OnStep() override { watcher::TalkWhileTyping(*this); }
  void OnEnd() override {
    // Frame 0 and speed 1 start the transformation from its beginning, whatever frame the talking
    // left; the figure itself is not destroyed here.
    scenes::Picture(watcher::kFigure, "sWatcherTransform", 0, 1);
    scenes::Play("aTransform");
  }
};
RT_DEFINE_OBJECT(oTextGardenWatcher2)
