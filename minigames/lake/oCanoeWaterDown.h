// The canoe's wakes, one object a facing. They all fade as the downward wake does and go at the
// end of their animation, so a long paddle leaves no pile of them behind.
#pragma once

#include "runtime/object.h"

class oCanoeWaterDown : public rt::Instance {
  RT_OBJECT(oCanoeWaterDown, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 protected:
  virtual rt::Sprite Picture() const;
};

#define CANOE_WAKE(Name)                                    \
  class Name : public oCanoeWaterDown {                     \
    RT_OBJECT(Name, oCanoeWaterDown)                        \
                                                            \
   protected:                                               \
    rt::Sprite Picture() const override;                    \
  };
CANOE_WAKE(oCanoeWaterRight)
CANOE_WAKE(oCanoeWaterUpRight)
CANOE_WAKE(oCanoeWaterUp)
CANOE_WAKE(oCanoeWaterUpLeft)
CANOE_WAKE(oCanoeWaterLeft)
CANOE_WAKE(oCanoeWaterDownLeft)
CANOE_WAKE(oCanoeWaterDownRight)
#undef CANOE_WAKE
