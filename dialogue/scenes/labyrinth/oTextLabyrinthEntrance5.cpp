// Ruvidu, risen from the gardener, speaks over his own picture.
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "core/Text.h"
#include "runtime/view.h"

namespace {
constexpr double kLaughDepth = -9500;
}  // namespace

class oTextLabyrinthEntrance5 : public LabyrinthFilm {
  RT_OBJECT(oTextLabyrinthEntrance5, LabyrinthFilm)

 protected:
  SceneForm Form() const override {
    // Numbered takes the first and the last number, so 0 and 1 give two clips for the two lines.
    return Film({Text("textLabyrinthEntrance5_0"), Text("textLabyrinthEntrance5_1")},
                scenes::Numbered("aVO_textLabyrinthEntrance5_", 0, 1));
  }
  void OnCreate() override {
    Show("sCTSRuviduLabyrinth2_Talk");
    image_speed = 1;
  }
  void OnPage(int n) override {
    // Page 0 keeps the picture that OnCreate showed; only the second page changes it.
    if (n == 1) Show("sCTSRuviduLabyrinth3_Talk");
  }
  void OnEnd() override {
    // The laugh is placed at the view's corner, so it lands wherever the camera stands in the
    // room.
    scenes::MakeAtDepth("oCTSRuviduLaugh", rt::view_x(), rt::view_y(), kLaughDepth);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance5)
