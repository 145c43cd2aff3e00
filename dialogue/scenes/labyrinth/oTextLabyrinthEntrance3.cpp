// The mad gardener speaks down to the Boxers, and the Boxers answer back.
#include "dialogue/actors/gardeners.h"
#include "dialogue/scenes/labyrinth/gate_actors.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kBoxersFrom = 4;
constexpr double kAmbienceGain = 0.2, kAmbienceInMs = 1500;
constexpr int kGardenerJump = 100;
}  // namespace

class oTextLabyrinthEntrance3 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance3, LabyrinthTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Voiced("textLabyrinthEntrance3", 7, "oGardenerMadLabyrinth");
    f.speaker = "nameRida";
    return f;
  }
  std::string TalkSprite(int p) const override {
    static const char* const kTalk[] = {"sGardenerTalkMad1", "sGardenerTalkMad1",
                                        "sGardenerTalkMad2", "sGardenerTalkMad",
                                        "sBoxersTalkUp",     "sBoxersTalkUp1",
                                        "sBoxersTalkUp1"};
    return kTalk[p];
  }
  void OnCreate() override {
    // Heard once, rising from silence, unless it is heard already; the director's own loop
    // follows, and this scene's end stops both.
    if (!scenes::Playing("aAmbienceScary1")) {
      scenes::Gain("aAmbienceScary1", 0, 0);
      scenes::Play("aAmbienceScary1");
    }
    scenes::Gain("aAmbienceScary1", kAmbienceGain, kAmbienceInMs);
    labyrinth_scenes::HandPose("sHandUp");
  }
  void PageRule(int p) override {
    if (p != kBoxersFrom) return;
    // The gardener keeps whatever speed he had: nothing stops him here.
    labyrinth_scenes::CameraOnObject("oBoxers");
    TalkTo("oBoxers");
    Label("nameBoxers");
  }
  void OnEnd() override {
    scenes::Stop("aAmbienceScary1");
    scenes::Play("aCinematicHit1");
    scenes::Stop("aWind");
    labyrinth_scenes::CameraOnObject("oGardenerMadLabyrinth");
    labyrinth_scenes::GardenerPose("sGardenerTalkMad3", 0, 0);
    if (auto* g = rt::instance_first<oGardenerMadLabyrinth>()) g->alarm[0] = kGardenerJump;
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance3)
