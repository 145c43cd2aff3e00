/*
 * Holds the runtime definition of oMouseQmr, which adds no behaviour to oMouse.
 */
#include "cursor/oMouseQmr.h"

RT_DEFINE_OBJECT(oMouseQmr)
