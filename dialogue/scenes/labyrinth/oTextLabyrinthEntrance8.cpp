// Inside the gate, in the dark: the Boxers' one line before the lantern shows the way.
#include "core/Text.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

namespace {
constexpr int kDirectorWhistle = 120;
}  // namespace

class oTextLabyrinthEntrance8 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance8, LabyrinthTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Voiced("", 1);
    f.lines = {Text("textLabyrinthEntrance8")};  // its one line has no page number
    return f;
  }
  // The Boxers keep the animation their room gives them while the line is heard.
  bool ClipTalker() const override { return false; }
  void OnEnd() override {
    StillTalker();
    scenes::SetAlarm("oCTSLabyrinthEntrance2", 0, kDirectorWhistle);
    scenes::MakeOnLayer("oFadeOut", 0, 0, "Text");
    rt::layer_set_visible("Black", false);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance8)
