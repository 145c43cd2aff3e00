// The Boxers, worn out at the void's edge, talk the Hand through what is left to do.
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/avatar/oMousePlayer.h"
#include "dialogue/directors/CutsceneDirector.h"

namespace {
constexpr int kPages = 14;
constexpr double kSadOutMs = 1500;
constexpr int kDirectorPortal = 200;
}  // namespace

class oTextLabyrinthEnd1 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEnd1, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEnd1", kPages); }
  std::string TalkSprite(int p) const override {
    switch (p) {
      case 0: case 3: case 4: case 8: case 9: return "sBoxersUpTired1";
      default: return "sBoxersUpTired";
    }
  }
  void OnCreate() override {
    scenes::Stop("aBoxersSad");
    scenes::Restart("aBoxersSad", 1);
  }
  void OnEnd() override {
    // Silenced, not stopped: the loop plays on at nothing.
    scenes::Gain("aBoxersSad", 0, kSadOutMs);
    scenes::SetAlarm("oCTSLabyrinthEnd", 1, kDirectorPortal);
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) cts::CameraOn(h);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEnd1)
