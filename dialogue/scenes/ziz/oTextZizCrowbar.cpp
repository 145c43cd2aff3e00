// Ziz in the basement, first: a word, a jolt that won't wait, three more pages; the Hand shakes
// its head.
#include "dialogue/oText.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/basement_scenes.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kShakeFrames = 10, kNextFrames = 120;
}  // namespace

class oTextZizCrowbar : public DialogueScene {
  RT_OBJECT(oTextZizCrowbar, DialogueScene)

 public:
  void on_alarm(int n) override {
    if (n == 1) scenes::ShowLayer("Shake", false);
  }
  // The first page turns by itself in the step it is typed, and no further page that step.
  void on_step() override {
    if (page == 0 && skip) {
      NextPage();
      OnStep();
      return;
    }
    DialogueScene::on_step();
  }

 protected:
  SceneForm Form() const override { return ziz_scenes::Basement("textZizCrowbar", 4); }
  void OnCreate() override {
    scenes::DestroyAll("oCellDoorLock");
    rt::with<oMousePlayer>([](oMousePlayer& h) {
      h.state = "IDLE";
      h.image_speed = 1;
    });
    ziz_scenes::HandWatches();
  }
  void OnPage(int n) override {
    if (n != 1) return;
    scenes::ShowLayer("Shake", true);
    alarm[1] = kShakeFrames;
    scenes::Play("aCowbell");
  }
  void OnStep() override {
    ziz_scenes::ZizTalks(*this, {"", "sZizTalk1", "sZizTalk2", "sZizTalk3"});
  }
  void OnEnd() override {
    scenes::ShowLayer("Shake", false);
    ziz_scenes::HandAnswers("sHandNo");
    ziz_scenes::ZizTimer(0, kNextFrames);
  }
};
RT_DEFINE_OBJECT(oTextZizCrowbar)
