// HandGetUp: what the Hand's two helpless states (floored, oHandFightDown, and in the third boxer's
// fist, oHandFightCrush) share once the mash is won or lost: the wipe that sweeps the overlay away,
// the Hand's get-up, the fight's return, and the fade to black after a lost fight.
#pragma once

#include "runtime/object.h"

struct HandGetUp {
  // Frames from the mash's success: the wipe, the overlay off, the Hand's get-up, the fight back.
  enum Timers { kTimerWipe = 2, kTimerOverlay = 3, kTimerHandUp = 4, kTimerResume = 5, kTimerFade = 6 };
  static constexpr int kWipeFrames = 60, kOverlayFrames = 70, kHandUpFrames = 90, kResumeFrames = 150;
  static constexpr int kFadeAfterLossFrames = 200;
  static constexpr int kNextAttackFrames = 200;  // the third boxer's wait after the Hand is back

  bool accept = true;  // the overlay is drawn
  bool move = false;   // the wipe runs
  double xx = 0, yy = -800, spd = 30;
  bool fade = false;
  double aa = 0;

  /// Arms the chain from the wipe to the fight's return on `self`.
  static void ArmGetUp(rt::Instance& self);
  /// The chain's timers both states handle alike (the wipe, the overlay's end, the fade); false
  /// for any other timer.
  bool OnGetUpTimer(int n);
  /// The Hand's get-up picture, shown again.
  static void RaiseHand();
  /// The Hand and the HUD back to "IDLE" and shown.
  static void ResumeFight();
  void DrawWipe() const;
  /// The fade after a loss, darkening by `step` a frame, then the touch controls over it all.
  void DrawFadeAndControls(double step);
};
