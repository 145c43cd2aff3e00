// oBenchUp: the playground's bench, seen from behind. Scenery only: the loose balls sort their
// depth against it.
#include "runtime/assets.h"
#include "runtime/object.h"

class oBenchUp : public rt::Instance {
  RT_OBJECT(oBenchUp, rt::Instance)

 public:
  void on_create() override {
    sprite_index = rt::sprite_find("sBenchUp");
    image_speed = 0;
  }
};
RT_DEFINE_OBJECT(oBenchUp)
