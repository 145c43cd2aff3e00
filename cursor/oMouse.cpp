#include "cursor/oMouse.h"

RT_DEFINE_OBJECT(oMouse)
