// The Boxers greet the Hand at the labyrinth's gate, beside the handpals and the Fingertaker.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/labyrinth/gate_actors.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/physics.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kHandX = 558, kHandY = 440;  // where the Hand stands for the whistle
constexpr int kDirectorTap = 60;
}  // namespace

class oTextLabyrinthEntrance : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEntrance", 2); }
  void OnCreate() override {
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->question = false;
    labyrinth_scenes::HandPose("sHandUp");
    // A starting value only: while the Boxers are the talker, the clip rule sets their speed again
    // on every step.
    labyrinth_scenes::BoxersSpeed(1);
  }
  void OnPage(int n) override {
    if (n == 1) labyrinth_scenes::SpeakerPalPicture("sHandpalDown", "");
  }
  void OnEnd() override {
    using namespace labyrinth_scenes;
    // No state is passed, so the pal keeps the one written on page 1.
    SpeakerPalPicture("sHandpalLeft");
    CameraOnView(kGroupView);
    // Placed through the physics call, not by writing x and y, so the Hand's body moves along with
    // it.
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) rt::phy_position_set(*h, kHandX, kHandY);
    scenes::SetAlarm("oCTSLabyrinthEntrance", 0, kDirectorTap);
    // No frame is given, so the Boxers stop on whichever one they are showing.
    BoxersSpeed(0);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance)
