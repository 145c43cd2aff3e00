// After the handpals burst: the gardener gloats, the Boxers are shocked, he answers them.
#include "dialogue/scenes/labyrinth/gate_actors.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace {
// Pages count from 0: page 3 is the fourth, the one that kTalk gives to the Boxers, and page 4
// hands the talk back to the gardener.
constexpr int kBoxersPage = 3, kBackPage = 4;
constexpr double kHitShake = 5, kHitShakeFrames = 10;
constexpr int kDirectorWipe = 150;
}  // namespace

class oTextLabyrinthEntrance4 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance4, LabyrinthTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Voiced("textLabyrinthEntrance4", 7, "oGardenerMadLabyrinth");
    f.speaker = "nameRida";
    return f;
  }
  std::string TalkSprite(int p) const override {
    // One picture for each of the seven pages Form asks for; p indexes the table unchecked, so a
    // page added there needs an entry here too.
    static const char* const kTalk[] = {"sGardenerTalkMad4", "sGardenerTalkMad5",
                                        "sGardenerTalkMad5", "sBoxersShockedTalk1",
                                        "sGardenerTalkMad4", "sGardenerTalkMad4",
                                        "sGardenerTalkMad4"};
    return kTalk[p];
  }
  void OnCreate() override {
    labyrinth_scenes::CameraOnView(labyrinth_scenes::kWideView);
    labyrinth_scenes::HandPose("sHandDown");
  }
  void PageRule(int p) override {
    using namespace labyrinth_scenes;
    // Pages 5 and 6 match neither branch, so they go on with the camera, talker and label that
    // page 4 set.
    if (p == kBoxersPage) {
      if (rt::Instance* g = world::first_named("oGardenerMadLabyrinth")) g->image_speed = 0;
      CameraOnObject("oBoxers");
      TalkTo("oBoxers");
      Label("nameBoxers");
    } else if (p == kBackPage) {
      BoxersSpeed(0, 0);
      CameraOnView(kWideView);
      TalkTo("oGardenerMadLabyrinth");
      Label("nameRida");
    }
  }
  void OnEnd() override {
    labyrinth_scenes::CameraOnObject("oGardenerMadLabyrinth");
    scenes::Play("aCinematicHit3");
    scenes::Stop("aReversePiano");
    screenshake(kHitShake, kHitShakeFrames);
    // Page 4 made the gardener the talker again, so he is the one halted here; only his speed is
    // zeroed, not his frame.
    if (rt::Instance* t = Talker()) t->image_speed = 0;
    scenes::SetAlarm("oCTSLabyrinthEntrance", 9, kDirectorWipe);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance4)
