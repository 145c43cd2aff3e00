// Pulled along the portal's path, the Boxers keep talking.
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kDirectorGrab = 200;
}  // namespace

class oTextLabyrinthEnd2 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEnd2, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEnd2", 4, ""); }
  // With the clip rule off, the step changes no sprite, speed or frame.
  bool ClipTalker() const override { return false; }
  void OnEnd() override {
    labyrinth_scenes::CameraOnObject("oBoxersHeld");
    // The director carries the cutscene on from its alarm 4, set to 200 as the talk ends.
    scenes::SetAlarm("oCTSLabyrinthEnd", 4, kDirectorGrab);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEnd2)
