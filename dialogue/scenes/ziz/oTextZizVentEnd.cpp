// Ziz's voice at the vents' way out: two pages, the piano swelling, and the fade to the crawl
// under the house.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/vent_scenes.h"

namespace {
constexpr double kPianoGain = 0.5, kPianoMs = 1500;
constexpr int kFadeTimer = 50;
}  // namespace

class oTextZizVentEnd : public DialogueScene {
  RT_OBJECT(oTextZizVentEnd, DialogueScene)

 protected:
  SceneForm Form() const override { return ziz_scenes::Voice("textZizVentEnd", 2); }
  void OnEnd() override {
    scenes::Gain("aSadPiano", kPianoGain, kPianoMs);
    scenes::FadeTo("lvRidaBasementSneak", ziz_scenes::kFrontmost, kFadeTimer);
    ziz_scenes::PuzzleAgain();
  }
};
RT_DEFINE_OBJECT(oTextZizVentEnd)
