// oMouse: The on-screen cursor of menus and close-ups. Stand-in: the controller only creates and
// destroys it.
#pragma once

#include "runtime/object.h"

class oMouse : public rt::Instance {
  RT_OBJECT(oMouse, rt::Instance)
};
