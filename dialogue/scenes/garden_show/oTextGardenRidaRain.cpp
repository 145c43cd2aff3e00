// The storm's third scene, in the rain: made by the host's timer 1.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kSadFrames = 380;  // host timer 3: the last storm scene
}  // namespace

class oTextGardenRidaRain : public garden_show::StormScene {
  RT_OBJECT(oTextGardenRidaRain, garden_show::StormScene)

 public:
  oTextGardenRidaRain() : StormScene("textGardenRidaRain_", 4, 6) {}

 protected:
  void OnEnd() override {
    rt::Instance* h = garden_show::Host();
    if (!h) return;
    scenes::Picture(h, "sGardenRidaSad", 0, 1);
    h->alarm[3] = kSadFrames;
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaRain)
