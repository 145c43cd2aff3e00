// The Boxers at their board before the first fight: six pages on how the Hand will enter the
// ring, then straight to the entrance board.
#include <string>

#include "core/Text.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

class oTextBoxersWaitingRoom : public DialogueScene {
  RT_OBJECT(oTextBoxersWaitingRoom, DialogueScene)

 protected:
  SceneForm Form() const override {
    std::vector<std::string> lines;
    for (const std::string& k : scenes::Numbered("textBoxersWaitingRoom_", 0, 5))
      lines.push_back(Text(k));
    return boxers_scenes::Unvoiced(std::move(lines));
  }
  void OnCreate() override {
    boxers_scenes::TalkerStill(0, boxers_scenes::kActor);
    boxers_scenes::Pose("sBoxersTalkBoard");
    scenes::Play("aBoxersAlright");
  }
  void OnPage(int n) override {
    if (n == 2) scenes::Play("aBoxersHmm");
    if (n == 3) scenes::Play("aBoxersOk");
    if (n == 5) scenes::Play("aBoxersSigh");
  }
  void OnStep() override {
    if (page == 0 || page == 5) boxers_scenes::Pose("sBoxersTalkBoard");
    if (page == 2) boxers_scenes::Pose("sBoxersTalkBoard1");
    boxers_scenes::RestWhenTyped(*this);
  }
  void OnEnd() override {
    boxers_scenes::TalkerStill(0, boxers_scenes::kActor);
    rt::room_goto(scenes::RoomNamed("BOARDCHOOSE"));
  }
};
RT_DEFINE_OBJECT(oTextBoxersWaitingRoom)
