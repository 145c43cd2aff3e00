// The Boxers' first words in their ring: three pages, and on the third the lights go out behind
// them; its end brings on the Handpals' applause.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kLightsOutFrames = 50;  // after the third page opens
constexpr int kLightsOutPage = 2;
}  // namespace

class oTextBoxersRing : public DialogueScene {
  RT_OBJECT(oTextBoxersRing, DialogueScene)

 public:
  void on_alarm(int n) override {
    if (n != 1) return;
    scenes::Play("aLightSwitch");
    scenes::ShowLayer("Lights", false);
    scenes::ShowLayer("Spooky", false);
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::Ring("textBoxersRing", 3);
    f.animateTalker = false;  // the ring's talker keeps its own pace here
    return f;
  }
  void OnCreate() override { scenes::Stop("aAmbienceSlow"); }
  void OnPage(int n) override {
    if (n == kLightsOutPage) alarm[1] = kLightsOutFrames;
  }
  void OnEnd() override { scenes::MakeOnLayer("oCTSHandpalIntro", x, y, "Text"); }
};
RT_DEFINE_OBJECT(oTextBoxersRing)
