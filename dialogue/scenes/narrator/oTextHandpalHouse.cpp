// The narrator before the house at the chapter's end; the black bars close as it goes.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/effects/overlays.h"

class oTextHandpalHouse : public DialogueScene {
  RT_OBJECT(oTextHandpalHouse, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpalHouse_", 0, 2)); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override {
    rt::with<oBorder>([](oBorder& b) { b.destroy = true; });
    scenes::CameraOnHand();
    scenes::HandIdle(false, "MOVE");
  }
};
RT_DEFINE_OBJECT(oTextHandpalHouse)
