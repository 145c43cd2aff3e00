#include "flashlight/oPlayer.h"

RT_DEFINE_OBJECT(oPlayer)
