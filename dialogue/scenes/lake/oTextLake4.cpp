// At the second shore: Dazoro and Rida, the day going dark over the lake.
#include "dialogue/scenes/lake/canoe_start_talk.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
using lake_scenes::Camera;
constexpr const char* kDazoro = "oCanoeDazoro";
constexpr const char* kRida = "oCanoeRida";
}  // namespace

class oTextLake4 : public CanoeStartTalk {
  RT_OBJECT(oTextLake4, CanoeStartTalk)

 protected:
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid after the function ends.
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake4_0", "nameDazoro", kDazoro, "", "aVO_TextLake4_0", Camera::OnDazoro},
        {"textLake4_1", "nameDazoro", kDazoro, "", "aVO_TextLake4_1", Camera::OnDazoro},
        {"textLake4_2", "nameRida", kRida, "", "aVO_TextLake4_2", Camera::OnRida},
        {"textLake4_3", "nameRida", kRida, "", "aVO_TextLake4_3", Camera::OnRida},
        {"textLake4_4", "nameDazoro", kDazoro, "", "aVO_TextLake4_4", Camera::OnDazoro},
    };
    return pages;
  }
  // Changes the end sound and leaves every other field of the form as it was handed in.
  void Shape(SceneForm& f) const override { f.endSound = "aTextFinished"; }
  // The sound is started before the fade to the next room is asked for, so both begin at the same
  // page end.
  void OnEnd() override {
    scenes::Play("aHorror_1");
    FadeOutTo("lvGardenLake2");
  }
};
RT_DEFINE_OBJECT(oTextLake4)
