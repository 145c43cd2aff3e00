// The Boxers' challenge at the hub: two unvoiced pages under their greeting, then the question
// of a rematch.
#include "dialogue/actors/boxers.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/well/well_scenes.h"

namespace {
constexpr double kQuestionDepth = -9999999999;
}  // namespace

class oTextBoxersFightChoose : public DialogueScene {
  RT_OBJECT(oTextBoxersFightChoose, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = well_scenes::Elevator("textBoxersFightChoose", 2);
    f.boxWidth = well_scenes::kChallengeWidth;
    f.voiced = false;
    f.endSound = "aOpen";
    return f;
  }
  void OnCreate() override {
    cts::CameraOn(cts::Role("challenge", 0));
    rt::with<oBoxers>([](oBoxers& b) { b.state = ""; });
    scenes::Play("aBoxersWhatsUp");
    scenes::Play("aBoxersWhatsUp");  // twice over, on purpose
  }
  // Their pose per page; their pace stays as it was.
  void OnStep() override {
    scenes::Picture(Talker(), page == 0 ? "sBoxersTalkDown" : "sBoxersTalkDown5");
  }
  void OnEnd() override {
    well_scenes::BoxersStand();
    rt::instance_create_depth<oYesNo>(0, 0, kQuestionDepth)->choice = 1;
  }
};
RT_DEFINE_OBJECT(oTextBoxersFightChoose)
