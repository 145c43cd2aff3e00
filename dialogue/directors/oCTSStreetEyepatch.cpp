// oCTSStreetEyepatch: a figure of the end film, still until the film starts it; it plays once
// and rests on its first picture.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"

class oCTSStreetEyepatch : public CutsceneDirector {
  RT_OBJECT(oCTSStreetEyepatch, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sCTSStreetEyepatch;
    image_speed = 0;
  }
  void on_animation_end() override {
    image_index = 0;
    image_speed = 0;
  }
  void on_draw() override { draw_self(); }
};

RT_DEFINE_OBJECT(oCTSStreetEyepatch)
