// The Boxers, shaken, after Ruvidu is punched down.
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kDirectorHat = 100;
}  // namespace

class oTextLabyrinthEntrance6 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance6, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEntrance6", 2); }
  // Both pages share one picture, so the page number isn't needed.
  std::string TalkSprite(int) const override { return "sBoxersShockedTalk1"; }
  void OnEnd() override {
    StillTalker();
    // The scene makes no successor of its own: it sets the director's alarm 2 to 100 and leaves
    // the next step to it.
    scenes::SetAlarm("oCTSLabyrinthEntrance1", 2, kDirectorHat);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance6)
