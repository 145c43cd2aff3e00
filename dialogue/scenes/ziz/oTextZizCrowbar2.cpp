// Ziz in the basement, last: five pages, and the fade to what happens under the house.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/basement_scenes.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"

namespace {
constexpr double kFadeDepth = -99999999999;
}  // namespace

class oTextZizCrowbar2 : public DialogueScene {
  RT_OBJECT(oTextZizCrowbar2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::Basement("textZizCrowbar2", 5);
    f.endSound = "aTextFinished";
    return f;
  }
  void OnCreate() override { ziz_scenes::HandWatches(); }
  void OnStep() override {
    ziz_scenes::ZizTalks(*this, {"sZizTalk4", "sZizTalk1", "sZizTalk2", "sZizTalk3", "sZizTalk"});
  }
  void OnEnd() override {
    scenes::FadeTo("ctsRidaBasement", kFadeDepth);
    ziz_scenes::ZizStill();
    ziz_scenes::HandWatches();
  }
};
RT_DEFINE_OBJECT(oTextZizCrowbar2)
