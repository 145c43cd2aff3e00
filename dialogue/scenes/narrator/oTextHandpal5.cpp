// The older narrator box that closes the nightmare: the Hand wakes, and nothing follows.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/avatar/oMousePlayer.h"

class oTextHandpal5 : public DialogueScene {
  RT_OBJECT(oTextHandpal5, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::LegacyBox({"The Hand wakes up.", "The ring is still there."});
    f.closeAnimation = "oTextBoxEndSimple1";
    f.closeOnLayer = "Text";
    return f;
  }
  void OnCreate() override { scenes::Picture(rt::instance_first<oMousePlayer>(), "sHandDownRight"); }
};
RT_DEFINE_OBJECT(oTextHandpal5)
