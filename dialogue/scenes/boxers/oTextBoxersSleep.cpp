// The Boxers' good night in their quarters: four pages, then the Hand goes up to the elevator
// and the room fades to the ride down. The ride itself has no arrival sound: the director's beats
// of this night start again in the sleep floor.
#include <array>

#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/directors/CutsceneDirector.h"

namespace {
constexpr std::array<const char*, 4> kTalk{"sBoxersTalkDown1", "sBoxersTalkDown1",
                                           "sBoxersTalkDown", "sBoxersTalkDownHeadRight"};
constexpr int kRideFadeTimer = 50;
}  // namespace

class oTextBoxersSleep : public DialogueScene {
  RT_OBJECT(oTextBoxersSleep, DialogueScene)

 protected:
  SceneForm Form() const override {
    return boxers_scenes::WellTalk("textBoxersSleep", static_cast<int>(kTalk.size()),
                                   boxers_scenes::kSleepWidth);
  }
  void OnCreate() override {
    boxers_scenes::TakeTheBoxers();
    scenes::Picture(Talker(), "", 0);
  }
  void OnStep() override { scenes::ClipTalk(Talker(), voice, kTalk[static_cast<size_t>(page)]); }
  void OnEnd() override {
    boxers_scenes::ActorStands();
    scenes::HandIdle(true, "UP");
    scenes::FadeTo("lvBoxersElevatorSleep", depth, kRideFadeTimer);
    cts::CameraOn(cts::Role("sleep", 0));
  }
};
RT_DEFINE_OBJECT(oTextBoxersSleep)
