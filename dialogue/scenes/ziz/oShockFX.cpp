// oShockFX: the jolt drawn over Ziz's face when he is shocked; it plays once and is gone.
#include "runtime/assets.h"
#include "runtime/object.h"

class oShockFX : public rt::Instance {
  RT_OBJECT(oShockFX, rt::Instance)

 public:
  void on_create() override { sprite_index = rt::sprite_find("sShockFX"); }
  void on_animation_end() override { rt::instance_destroy(this); }
};
RT_DEFINE_OBJECT(oShockFX)
