// oHUDButton: The exit button of a close-up room. Stand-in: the controller only destroys it.
#pragma once

#include "runtime/object.h"

class oHUDButton : public rt::Instance {
  RT_OBJECT(oHUDButton, rt::Instance)
};
