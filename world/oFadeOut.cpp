/*
 * Defines oFadeOut for the runtime; it adds no behaviour of its own.
 */
#include "world/oFadeOut.h"

RT_DEFINE_OBJECT(oFadeOut)
