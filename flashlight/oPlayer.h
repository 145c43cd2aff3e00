// oPlayer: Rida with her flashlight. Stand-in: the controller only creates it in the yard.
#pragma once

#include "runtime/object.h"

class oPlayer : public rt::Instance {
  RT_OBJECT(oPlayer, rt::Instance)
};
