#include "flashlight/oHUDButton.h"

RT_DEFINE_OBJECT(oHUDButton)
