// Ruvidu is up again: the Boxers send the Hand into the hedges.
#include "dialogue/scenes/labyrinth/gate_actors.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kFadeFrames = 80;
}  // namespace

class oTextLabyrinthEntrance11 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance11, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEntrance11", 2); }
  std::string TalkSprite(int) const override { return "sBoxersTalkDownHeadRight"; }
  void OnCreate() override { labyrinth_scenes::HandPose("sHandUpLantern", false); }
  void PageRule(int) override {
    // Once the page is typed the Boxers' frame goes back to 0 every frame, even while the
    // clip still plays (the clip rule after this sets the speed again).
    if (rt::Instance* t = Talker()) {
      if (!skip) {
        t->image_speed = 1;
      } else {
        t->image_speed = 0;
        t->image_index = 0;
      }
    }
  }
  void OnEnd() override {
    StillTalker();
    scenes::Play("aTextFinished", scenes::kEndPriority);
    scenes::Stop("aWind");
    scenes::MakeOnLayer("oTextBoxEnd1", 0, 0, "Text");
    scenes::FadeToOnLayer("lvLabyrinth", "Text", kFadeFrames);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance11)
