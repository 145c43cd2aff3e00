// After the gun: Dazoro and Rida in the cabin (opened by her actor's timer 2). Page 4 has no line
// to hear. Its end darkens the screen through her actor, whose timer 3 turns her into Dazoro
// alone; the Hand stays stopped.
#include "dialogue/actors/oFishRidaWoods.h"
#include "dialogue/scenes/woods/rida_talk.h"

namespace {
struct Page {
  const char* speaker;
  const char* talk;
};
constexpr Page kPages[] = {
    {"nameDazoro", "sFishRidaCabinTalkPushEnd1"}, {"nameRida", "sFishRidaCabinTalkPushEnd2"},
    {"nameRida", "sFishRidaCabinTalkPushEnd2"},   {"nameRida", "sFishRidaCabinTalkPushEnd3"},
    {"nameDazoro", "sFishRidaCabinTalkPushEnd1"}, {"nameDazoro", "sFishRidaCabinTalkPushEnd1"},
    {"nameDazoro", "sFishRidaCabinTalkPushEnd1"}, {"nameRida", "sFishRidaCabinTalkPushEnd2"},
    {"nameRida", "sFishRidaCabinTalkPushEnd2"},
};
constexpr int kPageCount = 9;
constexpr int kDazoroFrames = 100;
}  // namespace

class oTextGardenerCabin2 : public RidaTalk {
  RT_OBJECT(oTextGardenerCabin2, RidaTalk)

 protected:
  SceneForm Form() const override {
    return Talk("textGardenerCabin2", kPageCount,
                {"aVO_TextGardenerCabin2_0", "aVO_TextGardenerCabin2_1",
                 "aVO_TextGardenerCabin2_2", "aVO_TextGardenerCabin2_3", "",
                 "aVO_TextGardenerCabin2_5", "aVO_TextGardenerCabin2_6",
                 "aVO_TextGardenerCabin2_7", "aVO_TextGardenerCabin2_8"},
                "nameDazoro");
  }
  std::string TalkSprite(int page) const override { return kPages[page].talk; }
  std::string Speaker(int page) const override { return kPages[page].speaker; }
  void OnCreate() override { Pose("sFishRidaCabinTalkPushEnd1"); }
  void OnEnd() override {
    StillTalker();
    if (oFishRidaWoods* r = rt::instance_first<oFishRidaWoods>()) {
      r->alarm[oFishRidaWoods::kDazoroTimer] = kDazoroFrames;
      r->fadeout = true;
      r->aa = 0;
    }
  }
};
RT_DEFINE_OBJECT(oTextGardenerCabin2)
