// oRidaPiano: Rida at the piano of the basement sneak. She plays, then stops at a random moment
// (timer 0, 500 to 1500 frames; a warning builds in the last 199): every crawler is scared, and one
// not on a hide spot at that moment is caught 20 frames later. 300 frames on she turns back and
// plays again.
#pragma once

#include <string>

#include "runtime/object.h"

class oRidaPiano : public rt::Instance {
  RT_OBJECT(oRidaPiano, rt::Instance)

 public:
  static constexpr int kStopTimer = 0, kShakeTimer = 1, kTurnBackTimer = 2;
  static constexpr int kStopLo = 500, kStopHi = 1500;

  std::string state = "IDLE";  // "IDLE" plays, "STOP" looks up, empty turns back
  double vMax = 0.5;           // the music's gain while she plays
  double a = 0;                // the flash on the layer "Flash"
  double aa = 0;               // the warning vignette

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Timer 0 at a new random stop, 500 to 1500 frames away.
  void StopLater();
};
