// oCTSWoodsDeathRida: the gardener in the first shot of the woods' death films, the talker of its
// one subtitle. It stands still until her voice moves it.
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/assets.h"

class oCTSWoodsDeathRida : public CutsceneDirector {
  RT_OBJECT(oCTSWoodsDeathRida, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = rt::sprite_find("sWoodsDeathRida");
    image_index = 0;
    image_speed = 0;
  }
  void on_draw() override {
    if (sprite_index.valid()) draw_self();
  }
};

RT_DEFINE_OBJECT(oCTSWoodsDeathRida)
