// Ziz at the woods' end asks the first question, whether the Hand has seen the others.
#include "dialogue/oText.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kQuestionDepth = -99999;
}  // namespace

class oTextZizWoodsEnd2 : public DialogueScene {
  RT_OBJECT(oTextZizWoodsEnd2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::WoodsEnd("textZizWoodsEnd2", 4);
    // WoodsEnd leaves the end sound empty; this scene sets its own because its end opens a
    // question.
    f.endSound = "aOpen";
    return f;
  }
  void OnCreate() override {
    dialogue::FreezeHand();
    scenes::DestroyAll("oCellDoorLock");
  }
  // The first three pages share a pose and the fourth, page 3, changes to sZizTalk4.
  void OnStep() override { ziz_scenes::ZizTalks(*this, {"sZizTalk6", "sZizTalk6", "sZizTalk6", "sZizTalk4"}); }
  void OnEnd() override {
    scenes::CameraOnHand();
    rt::with<oMousePlayer>([](oMousePlayer& h) {
      h.state = "IDLE";
      scenes::Picture(&h, "sHandDownLeft");
    });
    // The choice number tells the shared oYesNo which question it is asking: 0 here, 1 in
    // oTextZizWoodsYes. It has to be set on the new instance, as the creation call carries only
    // position and depth.
    rt::instance_create_depth<oYesNo>(0, 0, kQuestionDepth)->choice = 0;
    dialogue::FreezeHand();
  }
};
RT_DEFINE_OBJECT(oTextZizWoodsEnd2)
