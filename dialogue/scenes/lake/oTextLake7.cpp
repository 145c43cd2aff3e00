// The long talk on the evil lake: Rida, no longer hiding what she is, and Dazoro, who answers in
// grunts until he finds his words. The ambience creeps in at the start and drains away as he
// speaks up; at the end he casts, and the Hand goes under.
#include "dialogue/scenes/lake/lake_scenes.h"
#include "dialogue/scenes/lake/lake_talk.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
using lake_scenes::Camera;
constexpr const char* kDazoro = "oCanoeDazoro";
constexpr const char* kRida = "oCanoeRida";
constexpr const char* kAmbience = "aAmbienceScary1";
constexpr double kAmbienceGain = 0.5;
constexpr double kAmbienceFadeMs = 1000;
constexpr int kDrainPage = 10;
}  // namespace

class oTextLake7 : public LakeTalk {
  RT_OBJECT(oTextLake7, LakeTalk)

 protected:
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake7_0", "nameRida", kRida, "sFishRidaCanoeTalkEvil2", "aVO_TextLake7_0"},
        {"textLake7_1", "nameRida", kRida, "sFishRidaCanoeTalkEvil4", "aVO_TextLake7_1"},
        {"textLake7_2", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aDazoroThink1", Camera::OnDazoro,
         false, true},
        {"textLake7_3", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aVO_TextLake7_3", Camera::OnDazoro},
        {"textLake7_4", "nameRida", kRida, "sFishRidaCanoeTalkEvil4", "aVO_TextLake7_4", Camera::OnRida},
        {"........", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aDazoroMad", Camera::OnDazoro, true,
         true},
        {"textLake7_6", "nameRida", kRida, "sFishRidaCanoeTalkEvil1", "aVO_TextLake7_6", Camera::OnRida},
        {"textLake7_7", "nameRida", kRida, "sFishRidaCanoeTalkEvil3", "aVO_TextLake7_7", Camera::OnRida},
        {"textLake7_8", "nameRida", kRida, "sFishRidaCanoeTalkEvil4", "aVO_TextLake7_8", Camera::OnRida},
        {"textLake7_9", "nameRida", kRida, "sFishRidaCanoeTalkEvil2", "aVO_TextLake7_9", Camera::OnRida},
        {"textLake7_10", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aDazoroMad1", Camera::OnDazoro,
         false, true},
        // From here he speaks on as he stood: only the lines and their clips change.
        {"textLake7_11", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aVO_TextLake7_11"},
        {"textLake7_12", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aVO_TextLake7_12"},
        {"textLake7_13", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aVO_TextLake7_13"},
        {"textLake7_14", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aVO_TextLake7_14"},
        {"textLake7_15", "nameDazoro", kDazoro, "sCanoePlayerTalk3", "aVO_TextLake7_15"},
    };
    return pages;
  }
  void OnCreate() override {
    // Started once: a second start would stack another loop under this one.
    if (!scenes::Playing(kAmbience)) {
      scenes::Loop(kAmbience, 0);
      scenes::Gain(kAmbience, kAmbienceGain, kAmbienceFadeMs);
    }
    CameraXTo(lake_scenes::kRidaPoint);
  }
  void AfterPageWork() override {
    if (page == kDrainPage) scenes::Gain(kAmbience, 0, kAmbienceFadeMs);
  }
  void OnEnd() override {
    Still(kDazoro);
    // Faded out by now; stopped, so it doesn't loop on unheard under the dive.
    scenes::Stop(kAmbience);
    scenes::MakeAtDepth("oCTSDazoroFish", 0, 0, depth);
  }
};
RT_DEFINE_OBJECT(oTextLake7)
