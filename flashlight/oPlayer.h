// oPlayer: Rida with her flashlight. Stand-in: the controller only creates it in the yard, and
// dialogue boxes freeze and free her through `idle` and `move`.
#pragma once

#include "runtime/object.h"

class oPlayer : public rt::Instance {
  RT_OBJECT(oPlayer, rt::Instance)

 public:
  bool idle = false;
  bool move = false;
};
