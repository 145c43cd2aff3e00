// The narrator as the Handpal turns back at the meeting; the meeting's timer 5 lets it go.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

class oTextHandpalBack : public DialogueScene {
  RT_OBJECT(oTextHandpalBack, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpalBack_", 0, 1)); }
  void OnStep() override { narrator::CameraOnPoint("meeting"); }
  void OnEnd() override { scenes::SetAlarm("oCTSHandPal", 5, 100); }
};
RT_DEFINE_OBJECT(oTextHandpalBack)
