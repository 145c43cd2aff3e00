/*
 * Gives all the Hand's puff objects one behaviour: the base class picks a sprite from the object's
 * own name, and the end of that sprite's animation destroys the instance.
 */
#include "world/avatar/oHandEffects.h"

#include <string_view>

#include "assets/names.h"

void oHandEffect::on_create() {
  const std::string_view name = object_name();
  // oHandUpSwim ends in Swim and gets the trail, oHandUpDust the dust; the length test keeps
  // size() - 4 from wrapping.
  const bool trail = name.size() >= 4 && name.substr(name.size() - 4) == "Swim";
  sprite_index = trail ? sHandSwimTrail : sHandDust;
  image_speed = 1;
}

void oHandEffect::on_animation_end() {
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oHandEffect)
RT_DEFINE_OBJECT(oHandUpDust)
RT_DEFINE_OBJECT(oHandUpLeftDust)
RT_DEFINE_OBJECT(oHandLeftDust)
RT_DEFINE_OBJECT(oHandDownLeftDust)
RT_DEFINE_OBJECT(oHandDownDust)
RT_DEFINE_OBJECT(oHandDownRightDust)
RT_DEFINE_OBJECT(oHandRightDust)
RT_DEFINE_OBJECT(oHandUpRightDust)
RT_DEFINE_OBJECT(oHandUpSwim)
RT_DEFINE_OBJECT(oHandUpLeftSwim)
RT_DEFINE_OBJECT(oHandLeftSwim)
RT_DEFINE_OBJECT(oHandDownLeftSwim)
RT_DEFINE_OBJECT(oHandDownSwim)
RT_DEFINE_OBJECT(oHandDownRightSwim)
RT_DEFINE_OBJECT(oHandRightSwim)
RT_DEFINE_OBJECT(oHandUpRightSwim)
