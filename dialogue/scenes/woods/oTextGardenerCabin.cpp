// Rida confronts Dazoro in his cabin (placed in lvGardenLakeCabinInside, it starts with the
// room). Its end starts the gun scene.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/woods/rida_talk.h"

namespace {
constexpr const char* kTalk[] = {"sFishRidaUp", "sFishRidaCabinTalk", "sFishRidaCabinTalk1"};
constexpr double kGunDepth = -9999999999999999;
}  // namespace

class oTextGardenerCabin : public RidaTalk {
  RT_OBJECT(oTextGardenerCabin, RidaTalk)

 protected:
  SceneForm Form() const override { return Talk("textGardenerCabin", 3, {}); }
  std::string TalkSprite(int page) const override { return kTalk[page]; }
  void OnCreate() override { Pose("sFishRidaUp"); }
  void OnEnd() override {
    StillTalker();
    scenes::MakeAtDepth("oCTSRidaGun", 0, 0, kGunDepth);
  }
};
RT_DEFINE_OBJECT(oTextGardenerCabin)
