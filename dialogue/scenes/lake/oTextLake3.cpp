// The second fishing spot: Rida calls across, Dazoro answers and casts again.
#include "dialogue/scenes/lake/lake_talk.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
using lake_scenes::Camera;
constexpr const char* kDazoro = "oCanoeDazoro";
constexpr const char* kRida = "oCanoeRida";
}  // namespace

class oTextLake3 : public LakeTalk {
  RT_OBJECT(oTextLake3, LakeTalk)

 protected:
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    // The camera moves only when the speaker changes, on pages 0 and 1; page 2 keeps Dazoro's
    // point and the same talk picture.
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake3_0", "nameRida", kRida, "sFishRidaCanoeTalk2", "aVO_TextLake3_0", Camera::OnRida},
        {"textLake3_1", "nameDazoro", kDazoro, "sCanoePlayerTalk", "aVO_TextLake3_1", Camera::OnDazoro},
        {"textLake3_2", "nameDazoro", kDazoro, "sCanoePlayerTalk", "aVO_TextLake3_2"},
    };
    return pages;
  }
  void OnEnd() override {
    // The common form turns off freezeTalkerAtEnd, so the scene itself puts the last speaker back
    // to his first frame before the cutscene is made.
    Still(kDazoro);
    scenes::MakeAtDepth("oCTSDazoroFish", 0, 0, depth);
  }
};
RT_DEFINE_OBJECT(oTextLake3)
