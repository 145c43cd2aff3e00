// Rida fishing by the lake, as the Hand first comes into the woods (opened by oCTSRidaWoods).
// Page 1 has no line to hear, so she stands still on it. Her end gives the Hand back and lets the
// woods be heard.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/woods/rida_talk.h"

namespace {
constexpr const char* kTalk[] = {"sFishRidaUp", "sFishRidaDownTalk", "sFishRidaDownTalk",
                                 "sFishRidaDownTalk1", "sFishRidaDownTalk"};
}  // namespace

class oTextGardenerWoods : public RidaTalk {
  RT_OBJECT(oTextGardenerWoods, RidaTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Talk("textGardenerWoods", 5,
                       {"aVO_TextGardenerWoods_0", "", "aVO_TextGardenerWoods_1",
                        "aVO_TextGardenerWoods_2", "aVO_TextGardenerWoods_3"});
    f.endSound = "aTextFinished";
    return f;
  }
  std::string TalkSprite(int page) const override { return kTalk[page]; }
  void OnCreate() override { Pose("sFishRidaUp"); }
  void PageRule(int) override { CameraOnWoodsPoint(); }
  void OnEnd() override {
    // Started only when it is not heard already: a second loop would double it.
    if (!scenes::Playing("aAmbienceWoods")) scenes::Loop("aAmbienceWoods");
    scenes::Picture(rida_talk::kRida, "sFishRidaDown", -2, 1);
    cts::ReleaseHand();
  }
};
RT_DEFINE_OBJECT(oTextGardenerWoods)
