/*
 * Sets the sprite at creation; oLoading destroys the instances when its wait ends.
 */
#include "core/oLoadingAnim.h"

#include "runtime/assets.h"

void oLoadingAnim::on_create() {
  sprite_index = rt::sprite_find("sLoadingAnim");
}

RT_DEFINE_OBJECT(oLoadingAnim)
