// The crowbar in the basement: the narrator's two pages, then the question whether to take it.
// The box stays, hidden, while the question is open (the Hand held, the dialogue still open) and
// goes by itself once the question is answered.
#include "dialogue/oText.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kCrowbarWidth = 280;
constexpr double kQuestionDepth = -9999999;
}  // namespace

class oTextCrowbar : public DialogueScene {
  RT_OBJECT(oTextCrowbar, DialogueScene)

 public:
  bool destroy = false;  // the question is open

  void on_step() override {
    if (destroy) {
      dialogue::FreezeHand();
      if (!rt::instance_exists<oYesNo>()) rt::instance_destroy(this);
      return;
    }
    if (LastPage() && skip && dialogue::PageTurnPressed(form().clickTurns)) {
      scenes::Play("aOpen", scenes::kEndPriority);
      rt::instance_create_depth<oYesNo>(x, y, kQuestionDepth);
      visible = false;
      destroy = true;
      return;
    }
    DialogueScene::on_step();
  }
  void on_draw_gui() override {
    if (!destroy) DialogueScene::on_draw_gui();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box(scenes::Numbered("colTextCrowbar_", 0, 1), "");
    f.speaker = "";
    f.boxWidth = kCrowbarWidth;
    return f;
  }
};
RT_DEFINE_OBJECT(oTextCrowbar)
