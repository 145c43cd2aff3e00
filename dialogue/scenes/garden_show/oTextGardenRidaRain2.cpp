// The glaring host's one line, the other way out of a storm room: the rain stops and the show
// cuts to the cabin of day 2.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaRain2 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaRain2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = garden_show::Legacy({"Oh. You're still here. Why are you still here?"},
                                      {"sGardenRidaShockTalk"});
    f.endSound = "";
    return f;
  }
  void OnStep() override { garden_show::LegacyStep(*this); }
  void OnEnd() override {
    scenes::Stop("aRainInside");
    garden_show::HostStill();
    scenes::FadeTo("lvCabinDay2", depth);
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaRain2)
