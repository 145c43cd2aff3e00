/*
 * Poses the first oPlayer and, when there is one, the first oFlashlight as a pair. The player's
 * sprite picks the lamp's sprite, then the lamp copies the player's frame and position. Nothing
 * here lasts beyond the call, so the scenes repeat it from both OnCreate and Page.
 */
#include "flashlight/scenes/encounter.h"

#include "assets/names.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"

namespace strand {

namespace {
constexpr int kFaceUp = 90;
constexpr double kLampAbovePx = 1;
}  // namespace

void HoldRidaFacingUp() {
  oPlayer* r = rt::instance_first<oPlayer>();
  if (!r) return;
  r->face = kFaceUp;
  r->idle = true;
  oFlashlight* f = rt::instance_first<oFlashlight>();
  if (!f) return;
  if (r->sprite_index == sPlayerUpRun)
    f->sprite_index = sFlashlightUpRun;
  else if (r->sprite_index == sPlayerUpWalk)
    f->sprite_index = sFlashlightUpWalk;
  else
    f->sprite_index = sFlashlightUp;
  // Sharing the frame index keeps the lamp in step with the body through the walk and run cycles.
  f->image_index = r->image_index;
  f->image_angle = 0;
  f->x = r->x;
  f->y = r->y - kLampAbovePx;
}

}  // namespace strand
