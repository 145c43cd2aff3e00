// oFightCoins: the fight's coin tally. Landed punches and dodges add to it and hits taken take from
// it; after the knock-out it shows the total in the top-right corner, counts it into the purse and
// hands back to the knock-out for the success banner.
#pragma once

#include "runtime/object.h"

class oFightCoins : public rt::Instance {
  RT_OBJECT(oFightCoins, rt::Instance)

 public:
  int state = 0;  // 0 tallying, 1 payout asked, 2 shown, 3 counting up, 4 holding, 5 handing over
  int punchAmount = 15;
  int dodgeAmount = 5;
  int loseAmount = 15;
  int total = 0;
  int estimatedTotal = 0;
  double spd = 1;
  double a = 0, a1 = 0, yy = 0;
  int timer = 0;

  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
