#include "dialogue/oText.h"

RT_DEFINE_OBJECT(oText)
