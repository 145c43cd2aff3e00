// MashMeter: the button-mash meter the get-up, the grab escape and the final clash share. A full
// bar refills every frame it is below full and loses a fixed amount per counted press; the mash is
// won in the first frame the value is below zero.
#pragma once

#include "runtime/types.h"

struct MashMeter {
  static constexpr double runWidth = 129, runHeight = 13;

  double maxrun = 60;
  double refill = 0.3;
  double run = 60;
  double runX = 0, runY = 0;

  /// A meter of these values, full, its bar centred at centre_x with its top at top_y.
  static MashMeter Make(double full, double refill_per_frame, double centre_x, double top_y) {
    MashMeter m;
    m.maxrun = m.run = full;
    m.refill = refill_per_frame;
    m.runX = centre_x - runWidth / 2;
    m.runY = top_y;
    return m;
  }
  /// One frame's refill (the last may overshoot the full value by less than one step).
  void Refill() {
    if (run < maxrun) run += refill;
  }
  void Press(double cost) { run -= cost; }
  bool Won() const { return run < 0; }
  /// The bar over the screen: empty bar, the fill to run / maxrun, a flash on a press, the frame.
  void Draw(rt::Sprite fill, rt::Sprite top, double top_frame, bool pressed) const;
};
