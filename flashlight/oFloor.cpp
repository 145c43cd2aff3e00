/*
 * Gives both kinds of marker zone their sprites and makes them invisible.
 */
#include "flashlight/oFloor.h"

#include "assets/names.h"

void oFloor::on_create() {
  sprite_index = sFloor;
  visible = false;
}

void oSit::on_create() {
  sprite_index = sSit;
  visible = false;
}

RT_DEFINE_OBJECT(oFloor)
RT_DEFINE_OBJECT(oSit)
