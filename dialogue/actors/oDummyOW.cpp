/*
 * Sets the dummy's sprite at creation and starts it on frame 0.
 */
#include "dialogue/actors/oDummyOW.h"

#include "assets/names.h"

void oDummyOW::on_create() {
  sprite_index = sDummy;
  image_index = 0;
}

RT_DEFINE_OBJECT(oDummyOW)
