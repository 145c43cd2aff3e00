// oBattleHUD: the legacy overworld battle's HUD. Stand-in: the fields the controller reads and
// writes in lvBattle.
#pragma once

#include <string>

#include "runtime/object.h"

class oBattleHUD : public rt::Instance {
  RT_OBJECT(oBattleHUD, rt::Instance)

 public:
  bool enemy = true;  // an enemy is on the field
  std::string state;
};
