// The narrator after the camera has visited the six flowers of the code.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "minigames/shed/oFlowerCode.h"

namespace {
constexpr int kTourAgainTimer = 7, kTourAgainFrames = 10;
}  // namespace

class oTextHandpalFlowerCode : public DialogueScene {
  RT_OBJECT(oTextHandpalFlowerCode, DialogueScene)

 protected:
  SceneForm Form() const override {
    return narrator::Box(scenes::Numbered("textHandpalFlowerCode_", 0, 1));
  }
  void OnEnd() override {
    rt::with<oFlowerCode>([](oFlowerCode& f) { f.alarm[kTourAgainTimer] = kTourAgainFrames; });
    scenes::HandIdle(false, "MOVE");
  }
};
RT_DEFINE_OBJECT(oTextHandpalFlowerCode)
