// The narrator in the day-2 garden: five English lines typed like any narrator box, the camera
// walking ahead of the Hand to the place of the find.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalDay2 : public DialogueScene {
  RT_OBJECT(oTextHandpalDay2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box({});
    f.lines = {"The garden is quiet this morning.", "The flowers have turned their heads.",
               "They are all looking the same way.", "Over there, by the fence.",
               "The Hand should go and see."};
    f.freezeHand = true;
    f.closeAnimation = "oTextBoxEndSimple1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnStep() override {
    if (page == 1) narrator::CameraOnPoint("garden 1");
    if (page == 2) narrator::CameraOnPoint("garden 2");
    if (page >= 3) narrator::CameraOnPoint("find");
  }
  void OnEnd() override {
    scenes::CameraOnHand();
    scenes::HandIdle(false, "MOVE");
  }
};
RT_DEFINE_OBJECT(oTextHandpalDay2)
