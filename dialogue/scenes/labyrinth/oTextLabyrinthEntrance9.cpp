// The Boxers look back at the Hand on the lantern-lit path.
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kDirectorNext = 120;
}  // namespace

class oTextLabyrinthEntrance9 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance9, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEntrance9", 2); }
  std::string TalkSprite(int) const override { return "sBoxersTalkDownHeadRight"; }
  void OnEnd() override {
    StillTalker();
    scenes::SetAlarm("oCTSLabyrinthEntrance2", 2, kDirectorNext);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance9)
