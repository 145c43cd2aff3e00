// oPlayer: Rida with her flashlight. Stand-in: the controller only creates it in the yard, and
// dialogue boxes freeze and free her through `idle` and `move`; the controller's HUD shows her
// pop-ups from `text` and `question`.
#pragma once

#include "runtime/object.h"

class oPlayer : public rt::Instance {
  RT_OBJECT(oPlayer, rt::Instance)

 public:
  bool idle = false;
  bool move = false;
  bool text = false;      // beside something to read or someone to talk to
  bool question = false;  // beside something to look at
};
