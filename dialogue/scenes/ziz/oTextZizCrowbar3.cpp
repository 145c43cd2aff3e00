// Ziz under the house: three pages, the Hand looking up and then away; the fade to the vents.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/basement_scenes.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kFadeDepth = -999;
// Passed to FadeTo in OnEnd in place of its default; ctsRidaBasement's fade in oTextZizCrowbar2
// gives no such value.
constexpr int kFadeTimer = 60;
}  // namespace

class oTextZizCrowbar3 : public DialogueScene {
  RT_OBJECT(oTextZizCrowbar3, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::Basement("textZizCrowbar3", 3);
    f.endSound = "aTextFinished";
    return f;
  }
  void OnCreate() override { ziz_scenes::HandWatches(); }
  void OnStep() override {
    ziz_scenes::ZizTalks(*this, {"sZizTalk4", "sZizTalk", "sZizTalk2"});
    // Pages count from 0, so page 0 yields nullptr and the Hand keeps what HandWatches gave it in
    // OnCreate. Page 1 turns it up and page 2 up and left, set again on each OnStep.
    const char* pose = page == 1 ? "sHandUp" : page == 2 ? "sHandUpLeft" : nullptr;
    if (pose) rt::with<oMousePlayer>([&](oMousePlayer& h) { scenes::Picture(&h, pose); });
  }
  void OnEnd() override {
    scenes::FadeTo("lvZizVent", kFadeDepth, kFadeTimer);
    // ZizTalks moves him only from OnStep, so the end itself puts him on frame 0.
    ziz_scenes::ZizStill();
    ziz_scenes::HandWatches();
  }
};
RT_DEFINE_OBJECT(oTextZizCrowbar3)
