// Back to the garden after the first task, won at the first or second try: the quests start
// over, the task controller goes, and the garden room starts afresh.
#include "core/oSettings.h"
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"
#include "minigames/oCTSGardening.h"

class oTextGardenRida2 : public DialogueScene {
  RT_OBJECT(oTextGardenRida2, DialogueScene)

 public:
  void on_create() override {
    garden_show::MakeHost(garden_show::kHostX, 316);
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = garden_show::Voiced(scenes::Numbered("textGardenRida2_", 0, 4),
                                      scenes::Numbered("aVO_TextGardenRida2_", 0, 4),
                                      scenes::Numbered("sGardenRidaTalk_TextGardenRida2_", 0, 4));
    f.closeAnimation = "oTextBoxEnd1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnEnd() override {
    if (oSettings* s = Controller()) s->q[1] = s->q[2] = s->q[3] = 0;
    rt::instance_destroy_all<oCTSGardening>();
    scenes::FadeTo("lvGardenDay1", depth);
    scenes::Gain("aGarden1", 0, 1000);
    scenes::RestartRoomOnArrival("lvGardenDay1", x, y);
  }
};
RT_DEFINE_OBJECT(oTextGardenRida2)
