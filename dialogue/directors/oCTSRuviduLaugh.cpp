// oCTSRuviduLaugh: Ruvidu's laugh over the view, after his first words; then his long speech
// (oTextLabyrinthEntrance5_1). Made by oTextLabyrinthEntrance5 at the view's top-left.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/view.h"

namespace {
constexpr double kFilmDepth = -9500;
constexpr int kSpeechFrames = 160;
}  // namespace

class oCTSRuviduLaugh : public CutsceneDirector {
  RT_OBJECT(oCTSRuviduLaugh, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sCTSRuviduLaugh;
    image_index = 0;
    cts::Play(aVO_textLabyrinthEntrance5_1Laugh);
    alarm[0] = kSpeechFrames;
  }
  void on_step() override { depth = kFilmDepth; }
  void on_alarm(int n) override {
    if (n != 0) return;
    // Its end makes the punch (oCTSLabyrinthEntrance1).
    cts::OpenSceneAt("oTextLabyrinthEntrance5_1", depth, x, y);
    rt::instance_destroy(this);
  }
  void on_animation_end() override {
    image_index = -1;  // holds the last frame
    image_speed = 0;
  }
  void on_draw() override { rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y()); }
};

RT_DEFINE_OBJECT(oCTSRuviduLaugh)
