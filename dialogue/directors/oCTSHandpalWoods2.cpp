// oCTSHandpalWoods2: a Handpal waving from the trees, made by the narrator's line after the
// second Handpal scene; each waves at its own pace, over its shadow.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/rng.h"

namespace {
constexpr double kSlowest = 0.7, kFastest = 1.0;
}  // namespace

class oCTSHandpalWoods2 : public CutsceneDirector {
  RT_OBJECT(oCTSHandpalWoods2, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sHandpalUp;
    image_speed = rt::random_range(kSlowest, kFastest);
  }
  void on_draw() override {
    rt::draw_sprite(sHandShadow, image_index, x, y);
    if (sprite_index.valid()) draw_self();
  }
};

RT_DEFINE_OBJECT(oCTSHandpalWoods2)
