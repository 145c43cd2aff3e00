// The narrator after the second Handpal scene of the woods: two Handpals wave from the trees,
// turn their backs, and look away.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kPal1X = 1454, kPal1Y = 1267, kPal2X = 1422, kPal2Y = 1275;
}  // namespace

class oTextHandpalWoods1 : public DialogueScene {
  RT_OBJECT(oTextHandpalWoods1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box(scenes::Numbered("textHandpalWoods1_", 0, 3), "");
    f.freezeHand = true;
    return f;
  }
  void OnCreate() override {
    scenes::MakeOnLayer("oCTSHandpalWoods2", kPal1X, kPal1Y, "Instances");
    scenes::MakeOnLayer("oCTSHandpalWoods2", kPal2X, kPal2Y, "Instances");
  }
  void OnPage(int n) override {
    if (n == 1) scenes::Picture("oCTSHandpalWoods2", "sHandpalWave");
    if (n == 2) scenes::Picture("oCTSHandpalWoods2", "sHandpalBack");
  }
  void OnStep() override {
    if (page >= 1) narrator::CameraOnPoint("woods");
  }
  void OnEnd() override {
    scenes::HandIdle(false);
    scenes::CameraOnHand();
    scenes::Picture("oCTSHandpalWoods2", "sHandpalUp");
  }
};
RT_DEFINE_OBJECT(oTextHandpalWoods1)
