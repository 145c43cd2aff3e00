// The Boxers tell the Hand what the labyrinth holds, and shake at the thought of it.
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"

class oTextLabyrinthEntrance10 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance10, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEntrance10", 11); }
  std::string TalkSprite(int p) const override {
    if (p == 2) return "sBoxersShockedTalk2";
    if (p >= 3 && p <= 6) return "sBoxersShaking";
    return "sBoxersTalkDownHeadRight";
  }
  void OnEnd() override {
    StillTalker();
    scenes::MakeAtDepth("oCTSRuviduRevives", 0, 0, depth);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance10)
