// Ziz at the woods' end asks the second question, after a yes.
#include "dialogue/oText.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kQuestionDepth = -99999;
}  // namespace

class oTextZizWoodsYes : public DialogueScene {
  RT_OBJECT(oTextZizWoodsYes, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::WoodsEnd("textZizWoodsYes", 2);
    f.endSound = "aOpen";
    return f;
  }
  void OnCreate() override {
    dialogue::FreezeHand();
    scenes::DestroyAll("oCellDoorLock");
  }
  // One pose serves both pages: ZizTalks stops at the list's last entry, so page 1 takes min(1, 0)
  // = 0, the same sprite as page 0.
  void OnStep() override { ziz_scenes::ZizTalks(*this, {"sZizTalk10"}); }
  void OnEnd() override {
    scenes::CameraOnHand();
    // Choice 1 marks this as the second question; oTextZizWoodsEnd2 opens the same object with 0.
    rt::instance_create_depth<oYesNo>(0, 0, kQuestionDepth)->choice = 1;
    dialogue::FreezeHand();
  }
};
RT_DEFINE_OBJECT(oTextZizWoodsYes)
