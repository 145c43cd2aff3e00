/*
 * Starts the flower on one picture with its own animation stopped.
 */
#include "chases/labyrinth/oFlowerEye.h"

#include "assets/names.h"

void oFlowerEye::on_create() {
  sprite_index = sFlowerEyeDown;
  image_speed = 0;
}

RT_DEFINE_OBJECT(oFlowerEye)
