// The Boxers see the Hand's ring; on the last page a voice nobody can see answers, and the mad
// gardener lands among them.
#include "dialogue/actors/gardeners.h"
#include "dialogue/scenes/labyrinth/gate_actors.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/camera/oCamera.h"

namespace {
constexpr int kVoicePage = 4;
constexpr double kLandRumble = 0.3;
constexpr int kLandRumbleFrames = 3;
constexpr double kLandShake = 2, kLandShakeFrames = 5;
constexpr int kDirectorGardener = 160;
}  // namespace

class oTextLabyrinthEntrance2 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance2, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEntrance2", 5); }
  std::string TalkSprite(int p) const override {
    if (p <= 2) return "sBoxersTalkDown3";
    return p == 3 ? "sBoxersTalkDown4" : "";
  }
  void OnCreate() override { labyrinth_scenes::HandPose("sHandUp"); }
  void PageRule(int p) override {
    if (p != kVoicePage) return;
    labyrinth_scenes::BoxersSpeed(0);
    TalkTo("oGardenerMadLabyrinth");  // still hidden: nothing seen moves
    name = "???";
  }
  void OnPage(int n) override {
    if (n != kVoicePage) return;
    scenes::Play("aLandMetal");
    labyrinth_scenes::RumbleConstant(kLandRumble, 0, kLandRumbleFrames);
    screenshake(kLandShake, kLandShakeFrames);
  }
  void OnEnd() override {
    using namespace labyrinth_scenes;
    // The talker is whoever spoke last: the gardener, or the Boxers when he isn't there.
    if (rt::Instance* t = Talker()) {
      t->image_speed = 0;
      t->image_index = 0;
    }
    CameraOnObject("oGardenerMadLabyrinth");
    if (auto* g = rt::instance_first<oGardenerMadLabyrinth>()) g->visible = true;
    BoxersPicture("sBoxersTalkUp1");
    scenes::Picture("oFingertaker", "sFingertakerUp");
    EveryPalState("IDLE");
    scenes::Play("aJumpscareLow2");
    scenes::SetAlarm("oCTSLabyrinthEntrance", 7, kDirectorGardener);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance2)
