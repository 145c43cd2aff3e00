// The basement's lamp, which flickers, and the top of the room, which fades away while the camera
// is inside its area.
#include <algorithm>

#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/rng.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"

namespace {
constexpr double kFlickerLo = 0.6, kFlickerHi = 1.3;
constexpr double kTopX = 22, kTopY = 0;
constexpr double kTopFade = 0.1;
}  // namespace

class oRidaBasementLight : public LightSprite {
  RT_OBJECT(oRidaBasementLight, LightSprite)

 public:
  void on_create() override {
    LightSprite::on_create();
    // Holds until the first step replaces it.
    a = 1;
  }
  // Each frame's value is drawn afresh, independent of the last, so the light jitters instead of
  // pulsing; it can go above 1.
  void on_step() override { a = rt::random_range(kFlickerLo, kFlickerHi); }
  void on_draw() override { DrawLight(false); }

 protected:
  const char* DefaultSprite() const override { return "sRidaBasementLight"; }
};
RT_DEFINE_OBJECT(oRidaBasementLight)

class oRidaBasementTop : public rt::Instance {
  RT_OBJECT(oRidaBasementTop, rt::Instance)

 public:
  void on_create() override {
    x = kTopX;
    y = kTopY;
    // A sprite assigned before creation is kept.
    if (!sprite_index.valid()) sprite_index = rt::sprite_find("sRidaBasementTop");
  }
  void on_step() override {
    // Ten frames take the picture from opaque to gone. If the camera leaves halfway, the fade
    // turns round from the current alpha, and the clamps hold it within 0 to 1.
    const bool inside = rt::place_meeting<oCamera>(*this, x, y);
    image_alpha = inside ? std::max(0.0, image_alpha - kTopFade)
                         : std::min(1.0, image_alpha + kTopFade);
  }
};
RT_DEFINE_OBJECT(oRidaBasementTop)
