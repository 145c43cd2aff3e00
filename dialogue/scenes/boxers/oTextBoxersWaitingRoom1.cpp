// The Boxers at their board once the entrance is chosen: six pages on what the Hand will be
// called, then straight to the name entry.
#include <string>

#include "core/Text.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

class oTextBoxersWaitingRoom1 : public DialogueScene {
  RT_OBJECT(oTextBoxersWaitingRoom1, DialogueScene)

 protected:
  SceneForm Form() const override {
    std::vector<std::string> lines;
    for (const std::string& k : scenes::Numbered("textBoxersWaitingRoom1_", 0, 5))
      lines.push_back(Text(k));
    return boxers_scenes::Unvoiced(std::move(lines));
  }
  void OnCreate() override {
    boxers_scenes::TalkerStill(0, boxers_scenes::kActor);
    boxers_scenes::Pose("sBoxersTalkBoard");
    scenes::Play("aBoxersOk1");
  }
  void OnPage(int n) override {
    if (n == 2) scenes::Play("aBoxersHmm");
    if (n == 5) scenes::Play("aBoxersAh");
  }
  void OnStep() override {
    if (page == 0 || page == 5) boxers_scenes::Pose("sBoxersTalkBoard");
    if (page == 2) boxers_scenes::Pose("sBoxersTalkBoard1");
    boxers_scenes::RestWhenTyped(*this);
  }
  void OnEnd() override {
    boxers_scenes::TalkerStill(0, boxers_scenes::kActor);
    rt::room_goto(scenes::RoomNamed("NAMECHOOSE"));
  }
};
RT_DEFINE_OBJECT(oTextBoxersWaitingRoom1)
