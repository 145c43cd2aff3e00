// Ziz in the basement, a single line; the Hand points up.
#include "core/Text.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/basement_scenes.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"

namespace {
constexpr int kNextFrames = 120;
}  // namespace

class oTextZizCrowbar1 : public DialogueScene {
  RT_OBJECT(oTextZizCrowbar1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::Basement("", 1);
    f.lines = {Text("textZizCrowbar1")};  // its key has no page number
    f.voices = {"aVO_TextZizCrowbar1_0"};
    return f;
  }
  void OnCreate() override {
    scenes::DestroyAll("oCellDoorLock");
    ziz_scenes::HandWatches();
  }
  void OnStep() override { ziz_scenes::ZizTalks(*this, {"sZizTalk5"}); }
  void OnEnd() override {
    ziz_scenes::HandAnswers("sHandUpPoint");
    ziz_scenes::ZizTimer(1, kNextFrames);
  }
};
RT_DEFINE_OBJECT(oTextZizCrowbar1)
