// At the labyrinth's far end a voice calls out of the void; the Boxers are found there, spent.
#include "core/Text.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/scenes/labyrinth/gate_actors.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"

namespace {
constexpr double kVoiceShake = 10, kVoiceShakeFrames = 15;
constexpr double kVoiceRumble = 0.3;
constexpr int kVoiceRumbleFrames = 5;
constexpr int kDirectorTalk = 200;
}  // namespace

class oTextLabyrinthEnd : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEnd, LabyrinthTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Voiced("", 1);
    f.lines = {Text("textLabyrinthEnd")};
    f.speaker = "???";
    f.voices = {"aVO_TextLabyrinthEnd_0"};
    f.stopClipAtEnd = false;  // the voice plays out into the wait
    return f;
  }
  bool ClipTalker() const override { return false; }
  void OnCreate() override {
    screenshake(kVoiceShake, kVoiceShakeFrames);
    scenes::Stop("aAmbience2");
    scenes::Play("aCinematicHit1");
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->state = "IDLE";
    labyrinth_scenes::HandPose("sHandDownLantern", false);
    labyrinth_scenes::RumbleConstant(kVoiceRumble, 0, kVoiceRumbleFrames);
  }
  void PageRule(int) override {
    // The hidden Boxers breathe while the line types, and rest once it is there.
    if (skip)
      labyrinth_scenes::BoxersSpeed(0, 0);
    else
      labyrinth_scenes::BoxersSpeed(1);
  }
  void OnEnd() override {
    rt::layer_set_visible("Boxers", true);
    labyrinth_scenes::BoxersPicture("sBoxersUpTired");
    labyrinth_scenes::BoxersSpeed(1);
    labyrinth_scenes::CameraOnView(labyrinth_scenes::kRevealView);
    if (oCamera* c = rt::instance_first<oCamera>()) {
      c->xTo = 0;
      c->yTo = 0;
    }
    scenes::SetAlarm("oCTSLabyrinthEnd", 0, kDirectorTalk);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEnd)
