// oRuviduLight: the labyrinth chaser's glow on the layer "Lights". It rides on the chaser, shows
// the glow of its facing and dims while the chaser stands in tall grass.
#include <algorithm>

#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "runtime/assets.h"
#include "world/light/lights.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kMax = 0.5, kMin = 0.1, kStep = 0.05;
}  // namespace

class oRuviduLight : public LightSprite {
  RT_OBJECT(oRuviduLight, LightSprite)

 public:
  double aMax = kMax, aMin = kMin;
  bool fade = false;

  void on_create() override {
    LightSprite::on_create();
    a = aMax;
  }
  void on_step() override {
    const oRuviduLabyrinth* chaser = rt::instance_first<oRuviduLabyrinth>();
    shown_ = false;
    if (!chaser) return;
    x = chaser->x;
    y = chaser->y;
    image_index = chaser->image_index;
    const std::string glow = chaser->LightSprite();
    if (!glow.empty()) {
      sprite_index = rt::sprite_find(glow);
      shown_ = sprite_index.valid();
    }
    fade = world::meeting_named(*chaser, "oColGrass") != nullptr;
    a = fade ? std::max(aMin, a - kStep) : std::min(aMax, a + kStep);
  }
  void on_draw() override {
    if (shown_) DrawLight(false, false);
  }

 protected:
  const char* DefaultSprite() const override { return "sRuviduDownLight"; }

 private:
  bool shown_ = false;
};

RT_DEFINE_OBJECT(oRuviduLight)
