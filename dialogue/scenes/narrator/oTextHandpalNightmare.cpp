// The older narrator box after the day-2 find and its ring: the only thing that leads the find
// on to the gardener's sad scene (the find's director waits for its timer 5).
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kSadSceneFrames = 60;
}  // namespace

class oTextHandpalNightmare : public DialogueScene {
  RT_OBJECT(oTextHandpalNightmare, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::LegacyBox({"It's a ring. A small golden ring.", "Someone is crying nearby."});
    f.closeAnimation = "oTextBoxEndSimple1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnEnd() override { scenes::SetAlarm("oCTSDead8", 5, kSadSceneFrames); }
};
RT_DEFINE_OBJECT(oTextHandpalNightmare)
