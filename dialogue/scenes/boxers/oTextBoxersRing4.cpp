// The Boxers in their ring before the third fight, over the fight-preparation loop; the fade to the fight.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/shared/world_util.h"

class oTextBoxersRing4 : public DialogueScene {
  RT_OBJECT(oTextBoxersRing4, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Ring("textBoxersRing4", 5);
    f.endSound = "aTextFinished";
    f.closeAnimation = "oTextBoxEnd1";
    return f;
  }
  void OnCreate() override {
    scenes::LoopAt("aFightPrepare", boxers_scenes::kFightPreparePriority);
  }
  void OnEnd() override {
    scenes::Stop("aFightPrepare");
    scenes::FadeTo("lvFightStart3", depth, boxers_scenes::kRingFadeTimer);
    if (rt::Instance* t = world::first_named(boxers_scenes::kRingTalker)) t->image_speed = 0;
  }
};
RT_DEFINE_OBJECT(oTextBoxersRing4)
