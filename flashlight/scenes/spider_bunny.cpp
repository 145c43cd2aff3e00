/*
 * Two helpers write straight to live instances: the first tunnel director gets the grabbed sprite,
 * moving or still, and every oSpiderLegs is shown or hidden.
 */
#include "flashlight/scenes/spider_bunny.h"

#include "assets/names.h"
#include "flashlight/directors/oCTSTunnel.h"
#include "flashlight/oSpiderLegs.h"

namespace strand {

void GrippedRidaTalks(bool talking) {
  if (oCTSTunnel* d = rt::instance_first<oCTSTunnel>()) {
    d->sprite_index = sPlayerTunnelGrabbedTalk;
    d->image_speed = talking ? 1 : 0;
  }
}

void ShowSpiderLegs(bool show) {
  rt::with<oSpiderLegs>([show](oSpiderLegs& l) { l.visible = show; });
}

}  // namespace strand
