// The Boxers' first talk in the elevator going down: four pages, the Hand looking away on the
// last, then their question.
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/well/well_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kQuestionDepth = 450;
// Pages count from 0, so 3 is the last of the four.
constexpr int kLookAwayPage = 3;
}  // namespace

class oTextBoxersElevator : public DialogueScene {
  RT_OBJECT(oTextBoxersElevator, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = well_scenes::Elevator("textBoxersElevator", 4);
    f.endSound = "aTextFinished";
    return f;
  }
  // Sets the first page's pose at creation, before the first OnStep names the same sprite.
  void OnCreate() override { scenes::Picture(Talker(), "sBoxersTalkDownRight", 0); }
  void OnStep() override {
    // One sprite for each of the four pages; the head turns only on the last, the page on which
    // the Hand looks away.
    well_scenes::ClipTalk(*this, {"sBoxersTalkDownRight", "sBoxersTalkDownRight",
                                  "sBoxersTalkDownRight", "sBoxersTalkDownHeadRight"});
    if (page == kLookAwayPage)
      rt::with<oMousePlayer>([](oMousePlayer& h) { scenes::Picture(&h, "sHandLeft"); });
  }
  void OnEnd() override {
    well_scenes::BoxersStand();
    // Replaces the sHandLeft pose that OnStep gave on the last page, so the Hand has turned back
    // before the question is made.
    rt::with<oMousePlayer>([](oMousePlayer& h) { scenes::Picture(&h, "sHandDownLeft"); });
    rt::instance_create_depth<oYesNo>(0, 0, kQuestionDepth);
  }
};
RT_DEFINE_OBJECT(oTextBoxersElevator)
