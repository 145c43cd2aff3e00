// The Boxers greet the Hand in the training room: two pages, then straight to their board.
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

class oTextBoxersTrainingRoom : public DialogueScene {
  RT_OBJECT(oTextBoxersTrainingRoom, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::WellTalk("textBoxersTrainingRoom", 2,
                                          boxers_scenes::kTrainingWidth);
    f.animateTalker = true;  // the clip rule below decides every step all the same
    return f;
  }
  void OnCreate() override {
    scenes::Picture(Talker(), "sBoxersTalkDown", 0);
  }
  void OnStep() override {
    scenes::ClipTalk(Talker(), voice, page == 0 ? "sBoxersTalkDown" : "sBoxersTalkDownHeadRight");
  }
  void OnEnd() override {
    boxers_scenes::ActorStands();
    rt::room_goto(scenes::RoomNamed("BOARD"));
  }
};
RT_DEFINE_OBJECT(oTextBoxersTrainingRoom)
