// oCreditsStrand: the strand's credits in CREDITS. The last beat in the tunnel left every sound
// paused over a black screen; the credits stop them, play the photo album's theme again, roll
// their sections up the screen, hold a thank-you line, and fade on to the soft restart, which
// brings the player back to the main menu.
#pragma once

#include "runtime/object.h"

class oCreditsStrand : public rt::Instance {
  RT_OBJECT(oCreditsStrand, rt::Instance)

 public:
  double yy = 180;        // the roll's top on the screen
  bool rolled = false;    // its last line has left the screen
  double thanksA = 0;     // the thank-you line's opacity

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The roll's height: from its first heading to below its last line.
  static double RollHeight();
};
