// Dazoro shows the old photograph on his wall; the first time, it is a clue.
#include "collectibles/oCluesIcon.h"
#include "dialogue/scenes/cabins/dazoro_talks.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kClue = 8;
constexpr double kPictureSpeed = 0.08;
constexpr int kPicturePages = 2;
}  // namespace

class oTextCabinDazoro2 : public DazoroTalk {
  RT_OBJECT(oTextCabinDazoro2, DazoroTalk)

 protected:
  SceneForm Form() const override { return Talk("textCabinDazoro2", 6); }
  std::string PoseEveryStep() const override { return "sDazoroUpTalk"; }
  // Shown on pages 0 and 1; from page 2 on, the empty name draws nothing.
  std::string Picture(int p) const override { return p < kPicturePages ? "sDazoroCabinPic" : ""; }
  void OnCreate() override { scenes::Play("aDazoroLaugh1"); }
  // At 0.08 a step the frame number grows by one in 12.5 steps; it is not wrapped here.
  void OnStep() override { picture_frame += kPictureSpeed; }
  void OnPage(int n) override {
    if (n != 2) return;
    scenes::Play("aDazoroThink");
    scenes::Stop("aDazoroLaugh1");
  }
  // Runs at every end of the talk, before CommonEnd frees the Hand; no record of an earlier grant
  // is kept here.
  void BeforeEnd() override { GrantClue(kClue, x, y); }
};
RT_DEFINE_OBJECT(oTextCabinDazoro2)
