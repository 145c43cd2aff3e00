// At the first shore, before the canoes set out: Dazoro tells Rida how the day will go, and has
// a long think before his last word.
#include "dialogue/actors/oCanoeRida.h"
#include "dialogue/scenes/lake/canoe_start_talk.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/camera/oCamera.h"

namespace {
using lake_scenes::Camera;
constexpr const char* kDazoro = "oCanoeDazoro";
constexpr const char* kRida = "oCanoeRida";
constexpr double kArrivalShake = 5, kArrivalShakeFrames = 5;
constexpr int kRidaListensPage = 4;
}  // namespace

class oTextLake2 : public CanoeStartTalk {
  RT_OBJECT(oTextLake2, CanoeStartTalk)

 protected:
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake2_0", "nameDazoro", kDazoro, "", "aVO_TextLake2_0", Camera::OnDazoro},
        {"textLake2_1", "nameDazoro", kDazoro, "", "aVO_TextLake2_1"},
        {"textLake2_2", "nameRida", kRida, "", "aVO_TextLake2_2", Camera::OnRida},
        {"textLake2_3", "nameRida", kRida, "", "aVO_TextLake2_3"},
        {"textLake2_4", "nameDazoro", kDazoro, "", "aVO_TextLake2_4"},
        {"textLake2_5", "nameRida", kRida, "", "aVO_TextLake2_5"},
        // He thinks it over: the flags already watch the line that follows.
        {"...", "nameDazoro", kDazoro, "", "aDazoroThink", Camera::OnDazoro, true, false,
         "aVO_TextLake2_6"},
        {"textLake2_6", "nameDazoro", kDazoro, "", "aVO_TextLake2_6"},
    };
    return pages;
  }
  void Shape(SceneForm& f) const override { f.endSound = "aTextFinished"; }
  void OnCreate() override {
    CanoeStartTalk::OnCreate();
    screenshake(kArrivalShake, kArrivalShakeFrames);
  }
  void OnPage(int n) override {
    if (n == 2) rt::with<oCanoeRida>([](oCanoeRida& r) { r.look = true; });
  }
  void AfterPageWork() override {
    CanoeStartTalk::AfterPageWork();
    if (page == kRidaListensPage)
      rt::with<oCanoeRida>([](oCanoeRida& r) { r.talk = r.look = false; });
  }
  void OnEnd() override { FadeOutTo("lvGardenLake1"); }
};
RT_DEFINE_OBJECT(oTextLake2)
