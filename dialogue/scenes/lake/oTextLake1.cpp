// On the lake, Dazoro and Rida talk across their canoes; then he casts his line.
#include "dialogue/scenes/lake/lake_talk.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
using lake_scenes::Camera;
constexpr const char* kDazoro = "oCanoeDazoro";
constexpr const char* kRida = "oCanoeRida";
}  // namespace

class oTextLake1 : public LakeTalk {
  RT_OBJECT(oTextLake1, LakeTalk)

 protected:
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    // Rows that name no camera keep the last one: page 1 stays on Dazoro, pages 3 and 4 on Rida.
    // Static, since callers get a reference.
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake1_0", "nameDazoro", kDazoro, "sCanoePlayerTalk", "aVO_TextLake1_0", Camera::OnDazoro},
        {"textLake1_1", "nameDazoro", kDazoro, "sCanoePlayerTalk1", "aVO_TextLake1_1"},
        {"textLake1_2", "nameRida", kRida, "sFishRidaCanoeTalk2", "aVO_TextLake1_2", Camera::OnRida},
        {"textLake1_3", "nameRida", kRida, "sFishRidaCanoeTalk3", "aVO_TextLake1_3"},
        {"textLake1_4", "nameRida", kRida, "sFishRidaCanoeTalk2", "aVO_TextLake1_4"},
        {"textLake1_5", "nameDazoro", kDazoro, "sCanoePlayerTalk", "aVO_TextLake1_5", Camera::OnDazoro},
    };
    return pages;
  }
  void OnEnd() override {
    // Dazoro speaks last, and a press can end the page while his clip still sounds; no page work
    // follows to still him, so it is done here.
    Still(kDazoro);
    // on_step sets depth on every frame, so the cutscene is made at the talk's own depth.
    scenes::MakeAtDepth("oCTSDazoroFish", 0, 0, depth);
  }
};
RT_DEFINE_OBJECT(oTextLake1)
