// The coin pop of a caught contest fish: its own picture fades, and the controller's coin
// floater shows the purse (at `a`) and the catch's coins (at `a1`) for it.
#pragma once

#include "runtime/object.h"

class oLakeFish_Bunbuns : public rt::Instance {
  RT_OBJECT(oLakeFish_Bunbuns, rt::Instance)

 public:
  int coinsGain = 0;
  int state = 0;
  double a = 0;
  double a1 = 0;
  double yy = 0;  // the floater's drop below the contest display, set as it is drawn

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;
};
