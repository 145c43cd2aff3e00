// Dazoro on the well, and what he won't say about it. It lingers two frames after its end, taking
// no more presses.
#include "dialogue/scenes/cabins/dazoro_talks.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kLingerFrames = 2;
}  // namespace

class oTextCabinDazoro3 : public DazoroTalk {
  RT_OBJECT(oTextCabinDazoro3, DazoroTalk)

 protected:
  SceneForm Form() const override { return Talk("textCabinDazoro3", 2); }
  int Linger() const override { return kLingerFrames; }
  void OnCreate() override {
    Pose("sDazoroUpRightTalk");
    scenes::Play("aDazoroWell");
  }
  void OnPage(int n) override {
    if (n != 1) return;
    scenes::Play("aDazoroMad");
    scenes::Stop("aDazoroWell");
  }
};
RT_DEFINE_OBJECT(oTextCabinDazoro3)
