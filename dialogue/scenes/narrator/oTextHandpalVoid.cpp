// The question at the labyrinth's end, before the void. The camera holds a point above the Hand
// while it is asked, and stays there after a No.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kLookX = 330, kLookY = 347;
constexpr int kFaceUpLeft = 135;
}  // namespace

class oTextHandpalVoid : public DialogueScene {
  RT_OBJECT(oTextHandpalVoid, DialogueScene)

 protected:
  SceneForm Form() const override {
    return narrator::Box(scenes::Numbered("textHandpalVoid_", 0, 2), "aOpen");
  }
  void OnCreate() override {
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->face = kFaceUpLeft;
    scenes::HandIdle(true);
    scenes::CameraFixed(kLookX, kLookY);
  }
  void OnStep() override { scenes::CameraFixed(kLookX, kLookY); }
  void OnEnd() override { narrator::EndPrompt({.depth = 0, .state = nullptr}); }
};
RT_DEFINE_OBJECT(oTextHandpalVoid)
