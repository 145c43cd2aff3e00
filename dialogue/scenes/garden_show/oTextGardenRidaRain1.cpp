// The storm's last scene: a quick jingle, and the show cuts to the cabin of day 2.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaRain1 : public garden_show::StormScene {
  RT_OBJECT(oTextGardenRidaRain1, garden_show::StormScene)

 public:
  oTextGardenRidaRain1() : StormScene("textGardenRidaRain1_", 1, 11) {}

 protected:
  void OnEnd() override {
    scenes::Play("aJingleFast", scenes::kVoicePriority);
    if (rt::Instance* h = garden_show::Host()) h->image_speed = 0;
    scenes::FadeTo("lvCabinDay2", depth);
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaRain1)
