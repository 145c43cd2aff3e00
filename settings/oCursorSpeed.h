// oCursorSpeed: how fast the on-screen cursor moves under a stick or the direction keys
// (oSettings.sensitivity, 0.5 to 7 in steps of 0.5). Two variants by room: the menu one, opened
// from the controls sub-menu and worked with up and down; and the first-run one in CURSORSETUP,
// worked by clicking the room's three buttons with the cursor (0 faster, 1 slower, 2 done).
#pragma once

#include "runtime/object.h"

/// Brings a cursor speed back into 0.5..7: above 7 it wraps to 0.5, below 0.5 to 7 (and a value
/// that is no number at all becomes the default).
double CursorSpeedWrap(double v);

class oCursorSpeed : public rt::Instance {
  RT_OBJECT(oCursorSpeed, rt::Instance)

 public:
  static constexpr int kTimerRestFrame = 0, kTimerAccept = 1;
  bool accept = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// True in CURSORSETUP, where the room's buttons work the screen.
  bool FirstRun() const;

 private:
  void StepMenu();
  void StepFirstRun();
  void Raise();
  void Lower();
};
