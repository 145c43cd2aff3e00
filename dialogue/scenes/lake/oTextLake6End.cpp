// After the claws: Rida speaks twice more, and on the second line her eyes open, and the eyes in
// the water with them.
#include "assets/names.h"
#include "dialogue/actors/oCanoeRidaTop.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_talk.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/light/lights.h"

namespace {
using lake_scenes::Camera;
constexpr const char* kRida = "oCanoeRida";
// Counted from zero: 1 is the second row of the table, textLake6End_1.
constexpr int kEyesOpenPage = 1;
}  // namespace

class oTextLake6End : public LakeTalk {
  RT_OBJECT(oTextLake6End, LakeTalk)

 protected:
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake6End_0", "nameRida", kRida, "sFishRidaCanoeTalkEvil1", "aVO_TextLake6End_0",
         Camera::OnRida},
        {"textLake6End_1", "nameRida", kRida, "sFishRidaCanoeTalkEvil2", "aVO_TextLake6End_1",
         Camera::OnRida},
    };
    return pages;
  }
  // The page number comes in as an argument here, while AfterPageWork reads the page member; both
  // test the same constant, so the opening sound and the flags below stay on one page.
  void OnPage(int n) override {
    if (n == kEyesOpenPage) cts::Play(aGardener_OpenEyes);
  }
  void AfterPageWork() override {
    if (page != kEyesOpenPage) return;
    // Neither object is created here; oTextLake6 is the scene that places an oLightEyes. Setting a
    // flag that is already true changes nothing, so repeating this step does no harm.
    rt::with<oCanoeRidaTop>([](oCanoeRidaTop& t) { t.start = true; });
    rt::with<oLightEyes>([](oLightEyes& e) { e.start = true; });
  }
  void OnEnd() override {
    Still(kRida);
    scenes::MakeOnLayer("oLakeSceneBoat3", 0, 0, "Text");
  }
};
RT_DEFINE_OBJECT(oTextLake6End)
