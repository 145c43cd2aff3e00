// Rida outside Dazoro's cabin (opened by her own timer 0 once she has walked up). Her end sends
// her up to the cabin, fading, shows the cabin's door and gives the Hand back.
#include "dialogue/actors/oFishRidaWoods.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/woods/rida_talk.h"
#include "world/shared/world_util.h"

namespace {
constexpr const char* kTalk[] = {"sFishRidaUp", "sFishRidaDownTalk", "sFishRidaDownTalk1",
                                 "sFishRidaDownTalk", "sFishRidaDownTalk"};
constexpr int kGoneFrames = 50;
}  // namespace

class oTextGardenerWoods1 : public RidaTalk {
  RT_OBJECT(oTextGardenerWoods1, RidaTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Talk("textGardenerWoods1", 5, {});
    f.endSound = "aTextFinished";
    return f;
  }
  std::string TalkSprite(int page) const override { return kTalk[page]; }
  void OnCreate() override { Pose("sFishRidaUp"); }
  void PageRule(int) override { CameraOnWoodsPoint(); }
  void OnEnd() override {
    if (oFishRidaWoods* r = rt::instance_first<oFishRidaWoods>()) {
      scenes::Picture(r, "sFishRidaUp");
      r->alarm[oFishRidaWoods::kGoneTimer] = kGoneFrames;
      r->fade = true;
      r->move = true;
    }
    world::with_named("oCabinDoor1", [](rt::Instance& d) { d.visible = true; });
    cts::ReleaseHand();
    scenes::Play("aDoorOpen");
  }
};
RT_DEFINE_OBJECT(oTextGardenerWoods1)
