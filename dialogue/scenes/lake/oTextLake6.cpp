// On the evil lake Rida turns in her canoe and talks in a voice that isn't quite hers; something
// lights up under the water, not yet seen. Its end lets the claws rise.
#include "dialogue/scenes/lake/lake_talk.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
using lake_scenes::Camera;
constexpr const char* kDazoro = "oCanoeDazoro";
constexpr const char* kRida = "oCanoeRida";
constexpr double kEyesX = 1214, kEyesY = 441;
}  // namespace

class oTextLake6 : public LakeTalk {
  RT_OBJECT(oTextLake6, LakeTalk)

 protected:
  // The lines skip a key (page 2 says textLake6_3); the clips keep the page numbers.
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake6_0", "nameRida", kRida, "sFishRidaCanoeTalkEvil1", "aVO_TextLake6_0"},
        {"textLake6_1", "nameRida", kRida, "sFishRidaCanoeTalkEvil", "aVO_TextLake6_1"},
        {"textLake6_3", "nameRida", kRida, "sFishRidaCanoeTalkEvil", "aVO_TextLake6_2", Camera::OnRida},
        {"textLake6_4", "nameRida", kRida, "sFishRidaCanoeTalkEvil", "aVO_TextLake6_3"},
        {"textLake6_5", "nameDazoro", kDazoro, "sCanoePlayerTalk2", "aVO_TextLake6_4", Camera::OnDazoro},
    };
    return pages;
  }
  void OnPage(int n) override {
    // The eyes, unlit until she opens hers.
    if (n == 1) scenes::MakeOnLayer("oLightEyes", kEyesX, kEyesY, "Lights");
  }
  void OnEnd() override {
    Still(kDazoro);
    scenes::MakeOnLayer("oCTSLakeMonsterClaw", 0, 0, "Text");
  }
};
RT_DEFINE_OBJECT(oTextLake6)
