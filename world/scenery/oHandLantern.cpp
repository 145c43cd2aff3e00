/*
 * Gives the lantern its picture and holds it without animation.
 */
#include "world/scenery/oHandLantern.h"

#include "runtime/assets.h"

void oHandLantern::on_create() {
  sprite_index = rt::sprite_find("sHandLantern");
  image_speed = 0;
}

RT_DEFINE_OBJECT(oHandLantern)
