// Dazoro, over his shoulder, about the storm and the lake.
#include "dialogue/scenes/cabins/dazoro_talks.h"
#include "dialogue/scenes/scene_kit.h"

class oTextCabinDazoro1 : public DazoroTalk {
  RT_OBJECT(oTextCabinDazoro1, DazoroTalk)

 protected:
  SceneForm Form() const override { return Talk("textCabinDazoro1", 5); }
  // Set before the press is handled, so on the closing step CommonEnd's sDazoroDown comes later
  // and replaces it.
  std::string PoseEveryStep() const override { return "sDazoroUpLeftTalk"; }
  void OnCreate() override { scenes::Play("aDazoroSo"); }
  void OnPage(int n) override {
    // Pages count from 0, so this is the third of five.
    if (n != 2) return;
    scenes::Play("aDazoroLook");
    scenes::Stop("aDazoroSo");
  }
};
RT_DEFINE_OBJECT(oTextCabinDazoro1)
