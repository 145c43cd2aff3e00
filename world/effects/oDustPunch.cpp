/*
 * Plays a punch's dust animation once from its first frame, then destroys itself.
 */
#include "world/effects/oDustPunch.h"

#include "assets/names.h"

void oDustPunch::on_create() {
  sprite_index = sDustPunch;
  image_index = 0;
  image_speed = 1;
}

void oDustPunch::on_animation_end() {
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oDustPunch)
