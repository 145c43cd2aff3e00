// Dazoro's map of the lake; the first time, it is a clue.
#include "collectibles/oCluesIcon.h"
#include "dialogue/scenes/cabins/dazoro_talks.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kClue = 7;
}  // namespace

class oTextCabinDazoro4 : public DazoroTalk {
  RT_OBJECT(oTextCabinDazoro4, DazoroTalk)

 protected:
  SceneForm Form() const override { return Talk("textCabinDazoro4", 7); }
  // One picture on all seven pages; nothing here advances picture_frame, so it stays on frame 0.
  std::string Picture(int) const override { return "sDazoroCabinPic1"; }
  void OnCreate() override { scenes::Play("aDazoroLaugh1"); }
  void OnPage(int n) override {
    if (n != 3) return;
    scenes::Play("aDazoroLaugh");
    scenes::Stop("aDazoroLaugh1");
  }
  // Comes once CommonEnd has freed the Hand, but before the talk is destroyed, so its x and y can
  // still be read.
  void AfterEnd() override { GrantClue(kClue, x, y); }
};
RT_DEFINE_OBJECT(oTextCabinDazoro4)
