// The Boxers' last words of the night, after the thumbs up: five pages, then the director looks
// them down and fades to the second day.
#include <array>

#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr std::array<const char*, 5> kTalk{"sBoxersTalkDown", "sBoxersTalkDown5",
                                           "sBoxersTalkDown1", "sBoxersTalkDown1",
                                           "sBoxersTalkDown"};
constexpr int kLookDownFrames = 10;
}  // namespace

class oTextBoxersSleep2 : public DialogueScene {
  RT_OBJECT(oTextBoxersSleep2, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = boxers_scenes::WellTalk("textBoxersSleep2", static_cast<int>(kTalk.size()),
                                          boxers_scenes::kSleepWidth);
    f.endSound = "aTextFinished";
    return f;
  }
  void OnCreate() override {
    boxers_scenes::TakeTheBoxers();
    scenes::Picture(Talker(), "", 0);
  }
  void OnStep() override { scenes::ClipTalk(Talker(), voice, kTalk[static_cast<size_t>(page)]); }
  void OnEnd() override {
    boxers_scenes::ActorStands();
    scenes::SetAlarm("oCTSWellSleep", 6, kLookDownFrames);
  }
};
RT_DEFINE_OBJECT(oTextBoxersSleep2)
