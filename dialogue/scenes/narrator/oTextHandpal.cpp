// The narrator at the Handpal meeting in lvGarden, opened by the meeting's timer 2.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpal : public DialogueScene {
  RT_OBJECT(oTextHandpal, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box(scenes::Numbered("textHandpal_", 0, 2), "");
    f.freezeHand = true;
    return f;
  }
  void OnCreate() override { scenes::CameraOn("oCTSHandPal"); }
  void OnStep() override { scenes::CameraOn("oCTSHandPal"); }
  void OnEnd() override {
    narrator::CameraOnPoint("meeting");
    scenes::SetAlarm("oCTSHandPal", 3, 80);
  }
};
RT_DEFINE_OBJECT(oTextHandpal)
