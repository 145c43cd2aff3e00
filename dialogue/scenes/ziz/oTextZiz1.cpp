// Ziz's second talk: seven pages, the hand's death fading in behind him and the low dread rising;
// then a white flash, and his story begins.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "dialogue/talkers.h"

namespace {
constexpr int kDreadPage = 2;
constexpr double kDreadGain = 0.5, kDreadMs = 3000;
constexpr int kStoryFrames = 20;
}  // namespace

class oTextZiz1 : public DialogueScene {
  RT_OBJECT(oTextZiz1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::CloseUp("textZiz1", 7);
    f.endSound = "";
    return f;
  }
  void OnPage(int n) override {
    if (n == 0) ziz_scenes::FaceTalks(*this);
    if (n != kDreadPage) return;
    rt::with<oZizTalk>([](oZizTalk& z) { z.fade = true; });
    scenes::Restart("aAmbienceScary1Low", 0);
    scenes::Gain("aAmbienceScary1Low", kDreadGain, kDreadMs);
  }
  void OnEnd() override {
    scenes::Play("aCinematicWoosh1");
    scenes::Stop("aVentFan");
    rt::with<oZizTalk>([](oZizTalk& z) {
      z.fadeWhite = true;
      z.alarm[2] = kStoryFrames;
    });
  }
};
RT_DEFINE_OBJECT(oTextZiz1)
