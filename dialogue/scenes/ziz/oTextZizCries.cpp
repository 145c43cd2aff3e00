// Ziz cries, told the truth at the woods' end: two subtitled lines under the crying film, then
// his face comes over it for the rest.
#include "assets/names.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/directors/oCTSZizCries.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kFaceDepth = -100000;
constexpr double kSubtitleWidth = 290;
}  // namespace

class oTextZizCries : public DialogueScene {
  RT_OBJECT(oTextZizCries, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Subtitle;
    f.keys = "textZizCries";
    f.pages = 2;
    f.boxWidth = kSubtitleWidth;
    f.keepDepth = true;  // it stays at the depth it was made at
    f.endSound = "";
    return f;
  }
  void OnEnd() override {
    rt::with<oCTSZizCries>([](oCTSZizCries& film) {
      film.state = "3";  // the film holds its picture now
      scenes::MakeAtDepth("oTextZizCries1", 0, 0, kFaceDepth);
      scenes::Play("aFabricWhip1");
      film.Show(sZizCries_BG, 0);
    });
  }
};
RT_DEFINE_OBJECT(oTextZizCries)
