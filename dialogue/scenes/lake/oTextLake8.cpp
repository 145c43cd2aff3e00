// The end of the contest, on the dark lake: Dazoro talks on, Rida answers in three hard beats, and
// the lake darkens around her as her scream gathers (her own timers take it from there).
#include "dialogue/actors/oCanoeRida.h"
#include "dialogue/scenes/lake/lake_scenes.h"
#include "dialogue/scenes/lake/lake_talk.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/camera/oCamera.h"

namespace {
using lake_scenes::Camera;
constexpr const char* kDazoro = "oCanoeDazoro";
constexpr const char* kRida = "oCanoeRida";
constexpr int kPurpleFrames = 195, kScreamFrames = 200;
struct Beat {
  int page;
  bool hit;
  double shakeFrames;
};
constexpr double kBeatShake = 3;
constexpr Beat kBeats[] = {{4, false, 3}, {5, true, 4}, {6, true, 6}};
}  // namespace

class oTextLake8 : public LakeTalk {
  RT_OBJECT(oTextLake8, LakeTalk)

 protected:
  // Page 4 has no clip, so she holds still on it; pages 5 and 6 play the clips 4 and 5.
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake8_0", "nameDazoro", kDazoro, "sCanoePlayerTalk4", "aVO_TextLake8_0", Camera::OnDazoro},
        {"textLake8_1", "nameDazoro", kDazoro, "sCanoePlayerTalk1", "aVO_TextLake8_1", Camera::OnDazoro},
        {"textLake8_2", "nameDazoro", kDazoro, "sCanoePlayerTalk2", "aVO_TextLake8_2", Camera::OnDazoro},
        {"textLake8_3", "nameDazoro", kDazoro, "sCanoePlayerTalk2", "aVO_TextLake8_3", Camera::OnDazoro},
        {"textLake8_4", "nameRida", kRida, "sFishRidaCanoeTalkEvil1", "", Camera::OnRida},
        {"textLake8_5", "nameRida", kRida, "sFishRidaCanoeTalkEvilStart1", "aVO_TextLake8_4",
         Camera::OnRida},
        {"textLake8_6", "nameRida", kRida, "sFishRidaCanoeTalkEvilStart2", "aVO_TextLake8_5",
         Camera::OnRida},
    };
    return pages;
  }
  // Her last line rings on into the dark.
  void Shape(SceneForm& f) const override { f.stopClipAtEnd = false; }
  void OnCreate() override { CameraXTo(lake_scenes::kDazoroPoint); }
  void OnPage(int n) override {
    for (const Beat& b : kBeats) {
      if (b.page != n) continue;
      if (b.hit) scenes::Play("aCinematicHit3");
      screenshake(kBeatShake, b.shakeFrames);
    }
  }
  void OnEnd() override {
    Still(kRida);
    rt::with<oCanoeRida>([](oCanoeRida& r) {
      r.fade = true;
      r.alarm[2] = kPurpleFrames;
      r.alarm[1] = kScreamFrames;
    });
  }
};
RT_DEFINE_OBJECT(oTextLake8)
