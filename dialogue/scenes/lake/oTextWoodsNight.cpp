// A voice out of the night woods, after the creature shows itself: two lines, then the cut to
// the woods' death scene. The ambience it raises plays on into that room.
#include "dialogue/DialogueScene.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kWidth = 250;
constexpr double kAmbienceInMs = 2000;
}  // namespace

class oTextWoodsNight : public DialogueScene {
  RT_OBJECT(oTextWoodsNight, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.keys = "textWoodsNight";
    f.pages = 2;
    f.speaker = "???";
    f.boxWidth = kWidth;
    f.endSound = "";
    return f;
  }
  void OnCreate() override {
    // Raised from silence, and started only when it isn't already heard.
    if (!scenes::Playing("aAmbienceScary3")) scenes::Loop("aAmbienceScary3", 0);
    scenes::Gain("aAmbienceScary3", 1, kAmbienceInMs);
  }
  void OnEnd() override { scenes::WipeTo("ctsWoodsDeath", "Text"); }
};
RT_DEFINE_OBJECT(oTextWoodsNight)
