// oMeterHUD: the gardening task's display and its loss rule: health, the coin tally with its gain
// and loss labels, and the dimming of the task room while the host interrupts. oGardeningWait,
// placed in the task room, brings the host's hint after the first miss of the first try.
#pragma once

#include "runtime/object.h"

class oMeterHUD : public rt::Instance {
  RT_OBJECT(oMeterHUD, rt::Instance)

 public:
  double hp = 7;
  double hpMax = 7;
  double a = 0;
  bool darken = false;
  double aa = 0;
  double a1 = 0, a2 = 0;  // the gain (+30) and loss (-10) labels
  int stage = 0;
  double slide = 0;
  bool caught = false;  // the Watcher caught the player: the task is lost once the scare is seen

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Ends the task as lost: tally 0, TOO BAD towards the room's failure room, one more try.
  void LoseTask();
};

/// Frames between the Watcher's catch and the task's loss, the scare's time on screen.
inline constexpr int kCaughtLossFrames = 90;
inline constexpr int kTimerCaught = 0;

class oGardeningWait : public rt::Instance {
  RT_OBJECT(oGardeningWait, rt::Instance)

 public:
  void on_step() override;
  void on_draw() override {}
};
