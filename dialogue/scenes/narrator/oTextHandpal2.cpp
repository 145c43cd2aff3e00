// The narrator after the Boxers' pages: the quest markers answer again.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "minigames/oQuest.h"

class oTextHandpal2 : public DialogueScene {
  RT_OBJECT(oTextHandpal2, DialogueScene)

 protected:
  // Both ends of the range count: 0 to 1 gives two pages.
  SceneForm Form() const override { return narrator::Box(scenes::Numbered("textHandpal2_", 0, 1)); }
  void OnCreate() override { scenes::HandIdle(true); }
  void OnStep() override { scenes::CameraOnHand(); }
  // Undoes the HandIdle(true) from OnCreate; without it the Hand would be left idle once the
  // quests accept again.
  void OnEnd() override {
    scenes::HandIdle(false);
    rt::with<oQuest>([](oQuest& q) { q.accept = true; });
  }
};
RT_DEFINE_OBJECT(oTextHandpal2)
