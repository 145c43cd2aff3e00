#include "minigames/fights/oBattleHUD.h"

RT_DEFINE_OBJECT(oBattleHUD)
