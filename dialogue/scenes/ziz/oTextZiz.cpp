// Ziz's first words in his close-up, two pages; the second talk follows on his face's timer.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"

namespace {
constexpr int kNextTalkFrames = 200;
}  // namespace

class oTextZiz : public DialogueScene {
  RT_OBJECT(oTextZiz, DialogueScene)

 protected:
  SceneForm Form() const override { return ziz_scenes::CloseUp("textZiz", 2); }
  void OnPage(int) override { ziz_scenes::FaceTalks(*this); }
  void OnEnd() override { scenes::SetAlarm(ziz_scenes::kCloseUp, 0, kNextTalkFrames); }
};
RT_DEFINE_OBJECT(oTextZiz)
