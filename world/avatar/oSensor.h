// oSensor: the wall sensor of an underwater room. It watches four walls placed in its room and
// knocks the swimming Hand back off whichever one it comes close to.
#pragma once

#include "runtime/object.h"

class oSensor : public rt::Instance {
  RT_OBJECT(oSensor, rt::Instance)

 public:
  /// Which way the Hand is knocked off a wall; also the wall's place in `walls` and `knockdir`.
  enum Wall { kKnockLeft = 0, kKnockRight = 1, kKnockUp = 2, kKnockDown = 3 };

  /// Placed walls given by the room's preset code, in the order of Wall; no one leaves a side open.
  rt::Handle walls[4] = {rt::noone, rt::noone, rt::noone, rt::noone};

  void on_create() override { visible = false; }
  void on_step() override;
};
