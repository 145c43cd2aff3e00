// The question at the open shed of the day-1 garden: take the shovel? The camera rests on the
// shed while it is asked.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kInFrontOfAll = -999999;
}  // namespace

class oTextHandpalShovel : public DialogueScene {
  RT_OBJECT(oTextHandpalShovel, DialogueScene)

 protected:
  SceneForm Form() const override {
    return narrator::Box(scenes::Numbered("textHandpalShovel_", 0, 1), "aOpen");
  }
  void OnStep() override {
    scenes::HandIdle(true, "IDLE");
    narrator::CameraOnPoint("shed");
  }
  void OnEnd() override {
    narrator::EndPrompt({.depth = kInFrontOfAll, .freeze = false});
    scenes::CameraOnHand();
  }
};
RT_DEFINE_OBJECT(oTextHandpalShovel)
