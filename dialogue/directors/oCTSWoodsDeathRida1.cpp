// oCTSWoodsDeathRida1: the gardener in the film of the aftermath, the talker of its scene. Its
// talk sprites hold their last picture until the next page.
#include <string>

#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/assets.h"

class oCTSWoodsDeathRida1 : public CutsceneDirector {
  RT_OBJECT(oCTSWoodsDeathRida1, CutsceneDirector)

 public:
  void on_create() override { sprite_index = rt::sprite_find("sWoodsDeathRida"); }
  void on_animation_end() override {
    const std::string& s = rt::sprite_get_name(sprite_index);
    if (s == "sGardener_TextGardenerMad3_0" || s == "sGardener_TextGardenerMad3_1") {
      image_index = rt::sprite_get_number(sprite_index) - 1;
      image_speed = 0;
    }
  }
  void on_draw() override {
    if (sprite_index.valid()) draw_self();
  }
};

RT_DEFINE_OBJECT(oCTSWoodsDeathRida1)
