// HandGetUp: what the Hand's two helpless states (floored, oHandFightDown, and in the third boxer's
// fist, oHandFightCrush) share: the mash meter and its prompt, and once the mash is won or lost the
// wipe that sweeps the overlay away, the Hand's get-up, the fight's return, and the fade to black
// after a lost fight. Both are drawn over the screen only.
#pragma once

#include "minigames/fights/MashMeter.h"
#include "runtime/object.h"

class HandGetUp : public rt::Instance {
 public:
  // Frames from the mash's success: the wipe, the overlay off, the Hand's get-up, the fight back.
  enum Timers { kTimerWipe = 2, kTimerOverlay = 3, kTimerHandUp = 4, kTimerResume = 5, kTimerFade = 6 };
  static constexpr int kWipeFrames = 60, kOverlayFrames = 70, kHandUpFrames = 90, kResumeFrames = 150;
  static constexpr int kFadeAfterLossFrames = 200;
  static constexpr int kNextAttackFrames = 200;  // the third boxer's wait after the Hand is back

  MashMeter meter;
  bool start = false;  // the mash runs
  double ii = 0;       // the prompt's frame (on the floor, the referee's count)
  bool accept = true;  // the overlay is drawn
  bool move = false;   // the wipe runs
  double xx = 0, yy = -800, spd = 30;
  bool fade = false;
  double aa = 0;

  void on_alarm(int n) final;
  void on_animation_end() final;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;

 protected:
  /// `risen` is the Hand's picture once the mash is won: it plays once and holds its last frame.
  HandGetUp(const MashMeter& m, rt::Sprite risen) : meter(m), risen_(risen) {}
  /// The mash is won: the Hand rises from the first frame and the chain from the wipe to the
  /// fight's return is armed.
  void Rise();
  /// The state's own timers, the ones before the chain.
  virtual void OnTimer(int /*n*/) {}
  /// The Hand's get-up picture is shown again.
  virtual void OnHandUp() {}
  /// The Hand and the HUD are back to "IDLE"; the state is destroyed right after.
  virtual void OnResume() {}
  /// The end of any other picture's animation.
  virtual void OnPictureEnd() {}
  void DrawWipe() const;
  /// The fade after a loss, darkening by `step` a frame, then the touch controls over it all.
  void DrawFadeAndControls(double step);

 private:
  rt::Sprite risen_;
};
