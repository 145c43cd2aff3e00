// Back to the garden after a hard first task (lost twice or more): the host is tired, and the
// quests won so far stay won.
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

class oTextGardenRidaTired2 : public DialogueScene {
  RT_OBJECT(oTextGardenRidaTired2, DialogueScene)

 public:
  void on_create() override {
    garden_show::MakeHost(garden_show::kHostX, 316);
    // The first clip always starts from its beginning, even if a previous visit left it playing.
    scenes::Stop("aVO_TextGardenRidaTired2_0");
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = garden_show::Voiced(
        {"textGardenRida2_0", "textGardenRidaTired2_0", "textGardenRidaTired2_1",
         "textGardenRida2_2", "textGardenRida2_3", "textGardenRida2_4"},
        scenes::Join(scenes::Numbered("aVO_TextGardenRidaTired2_", 0, 2),
                     scenes::Numbered("aVO_TextGardenRida2_", 2, 4)),
        scenes::Join(scenes::Numbered("sGardenRidaTalk_TextGardenRidaTired2_", 0, 2),
                     scenes::Numbered("sGardenRidaTalk_TextGardenRida2_", 2, 4)));
    f.stopClipAtEnd = false;
    f.freezeTalkerAtEnd = false;
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnEnd() override {
    garden_show::HostStill();
    scenes::FadeTo("lvGardenDay1", depth);
    scenes::Gain("aGarden1", 0, 1000);
    scenes::RestartRoomOnArrival("lvGardenDay1", x, y);
  }
};
RT_DEFINE_OBJECT(oTextGardenRidaTired2)
