// The older narrator box of the day-2 find: something glints in the grass.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpal4 : public DialogueScene {
  RT_OBJECT(oTextHandpal4, DialogueScene)

 protected:
  SceneForm Form() const override {
    // The lines are shown as written, not looked up as keys, and with no second argument the box
    // ends without a sound.
    SceneForm f = narrator::LegacyBox({"Something is lying in the grass.", "It glints when the Hand comes closer."});
    f.closeAnimation = "oTextBoxEndSimple1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnCreate() override { scenes::MakeAtDepth("oBorder", 0, 0, -999999); }
  void OnEnd() override {
    scenes::Play("aShine");
    if (rt::Instance* s = scenes::MakeOnLayer("oShine", 1326, 1174, "Instances")) (void)s;
    narrator::CameraOnPoint("find");
    // Hands the scene on: timer 2 of oCTSDead8 is set to 100 once the shine and camera are in
    // place.
    scenes::SetAlarm("oCTSDead8", 2, 100);
  }
};
RT_DEFINE_OBJECT(oTextHandpal4)
