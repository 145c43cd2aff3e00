// oFadeOut: The reveal after a fade. Stand-in: the controller only creates it.
#pragma once

#include "runtime/object.h"

class oFadeOut : public rt::Instance {
  RT_OBJECT(oFadeOut, rt::Instance)
};
