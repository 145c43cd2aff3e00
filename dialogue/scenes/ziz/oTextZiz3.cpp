// Ziz's last words in the close-up, once the ring's popup is closed: the clue of him is the
// Hand's (once), and the wipe down to the basement.
#include "core/oSettings.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/transitions/oFadeIn.h"

namespace {
constexpr int kZizClue = 11;
constexpr double kToastDepth = -9999999999, kWipeDepth = -9999;
}  // namespace

class oTextZiz3 : public DialogueScene {
  RT_OBJECT(oTextZiz3, DialogueScene)

 protected:
  SceneForm Form() const override { return ziz_scenes::CloseUp("textZiz3", 3); }
  void OnCreate() override {
    oSettings* s = Controller();
    if (!s || s->c[kZizClue] != 0) return;
    s->c[kZizClue] = 1;
    scenes::MakeAtDepth("oCluesIcon", x, y, kToastDepth);
  }
  void OnPage(int n) override {
    if (n == 0) ziz_scenes::FaceTalks(*this);
  }
  void OnEnd() override {
    auto* w = rt::instance_create_depth<oTransitionCreate>(0, 0, kWipeDepth);
    w->rm = scenes::RoomNamed("lvRidaBasement1");
  }
};
RT_DEFINE_OBJECT(oTextZiz3)
