/*
 * Sets the legs' sprite on creation; there is no step or timer here.
 */
#include "flashlight/oSpiderLegs.h"

#include "assets/names.h"

void oSpiderLegs::on_create() {
  sprite_index = sSpiderLegs;
}

RT_DEFINE_OBJECT(oSpiderLegs)
