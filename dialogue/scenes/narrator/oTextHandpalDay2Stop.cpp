// The older narrator box at the day-2 garden's edge: not that way. It opens at every touch.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalDay2Stop : public DialogueScene {
  RT_OBJECT(oTextHandpalDay2Stop, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::LegacyBox({"Not that way.", "The flowers are looking the other way."},
                                      "aTextFinished");
    f.freezeHand = true;
    f.closeAnimation = "oTextBoxEndSimple1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnStep() override {
    if (page >= 1) narrator::CameraOnPoint("find");
  }
  void OnEnd() override {
    scenes::CameraOnHand();
    scenes::HandIdle(false, "MOVE");
  }
};
RT_DEFINE_OBJECT(oTextHandpalDay2Stop)
