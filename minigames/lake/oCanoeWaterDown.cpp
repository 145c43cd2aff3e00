/*
 * Gives a wake its whole life, from picture to removal. on_create asks the virtual Picture for the
 * sprite, so the other seven facings inherit everything else and the macro only names their
 * picture.
 */
#include "minigames/lake/oCanoeWaterDown.h"

#include "assets/names.h"

namespace {
constexpr double kFadePerFrame = 0.03;
constexpr double kFramesPerFrame = 0.15;  // a wake lasts 40 frames
}  // namespace

void oCanoeWaterDown::on_create() {
  sprite_index = Picture();
  image_index = 0;
  image_speed = kFramesPerFrame;
}

void oCanoeWaterDown::on_step() {
  // From an alpha of 1 the fade is through after 34 steps (34 x 0.03 = 1.02), so the wake is
  // unseen for its last few frames.
  image_alpha -= kFadePerFrame;
}

void oCanoeWaterDown::on_animation_end() {
  rt::instance_destroy(this);
}

rt::Sprite oCanoeWaterDown::Picture() const {
  return sCanoeWaterDown;
}

#define CANOE_WAKE_PICTURE(Name, Pic) \
  rt::Sprite Name::Picture() const {     \
    return Pic;                          \
  }                                      \
  RT_DEFINE_OBJECT(Name)
CANOE_WAKE_PICTURE(oCanoeWaterRight, sCanoeWaterRight)
CANOE_WAKE_PICTURE(oCanoeWaterUpRight, sCanoeWaterUpRight)
CANOE_WAKE_PICTURE(oCanoeWaterUp, sCanoeWaterUp)
CANOE_WAKE_PICTURE(oCanoeWaterUpLeft, sCanoeWaterUpLeft)
CANOE_WAKE_PICTURE(oCanoeWaterLeft, sCanoeWaterLeft)
CANOE_WAKE_PICTURE(oCanoeWaterDownLeft, sCanoeWaterDownLeft)
CANOE_WAKE_PICTURE(oCanoeWaterDownRight, sCanoeWaterDownRight)
#undef CANOE_WAKE_PICTURE

RT_DEFINE_OBJECT(oCanoeWaterDown)
