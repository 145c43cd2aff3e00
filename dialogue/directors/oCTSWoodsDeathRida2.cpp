// oCTSWoodsDeathRida2: the gardener stepping in close, the talker of the last scene of the
// films. It slides in from the right and slows to a stop; its talk sprites hold their last
// picture.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/assets.h"

namespace {
constexpr double kSlowPerFrame = 0.1, kStill = 0.1;
}  // namespace

class oCTSWoodsDeathRida2 : public CutsceneDirector {
  RT_OBJECT(oCTSWoodsDeathRida2, CutsceneDirector)

 public:
  double spd = 2;  // px per frame to the left

  void on_create() override {
    sprite_index = sWoodsDeathRida;
    cts::Play(aFabricWhip);
  }
  void on_step() override {
    spd -= kSlowPerFrame;
    if (spd < kStill) spd = 0;
    x -= spd;
  }
  void on_animation_end() override {
    const std::string& s = rt::sprite_get_name(sprite_index);
    if (s.rfind("sGardener_TextGardenerMad4_", 0) == 0 && s.size() == 28 && s[27] >= '0' &&
        s[27] <= '2') {
      image_index = rt::sprite_get_number(sprite_index) - 1;
      image_speed = 0;
    }
  }
  void on_draw() override {
    if (sprite_index.valid()) draw_self();
  }
  void dump_fields(nlohmann::json& out) const override { out["spd"] = spd; }
};

RT_DEFINE_OBJECT(oCTSWoodsDeathRida2)
