// oCTSSpiderBunny: the creature of the tunnel. It fades into view out of a black silhouette,
// introduces itself, shows Rida its victims (a film in another room), turns the lights red and has
// its last words; the screen goes black and the strand ends in the credits. Its beats are armed by
// the spider-bunny scenes' ends.
#pragma once

#include "runtime/object.h"

class oCTSSpiderBunny : public rt::Instance {
  RT_OBJECT(oCTSSpiderBunny, rt::Instance)

 public:
  double a = 1;       // the black silhouette's alpha over the figure
  bool fade = false;  // the silhouette clears
  bool hide = false;  // the screen is black

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  enum Timer { kTimerFadeIn = 0, kTimerIntroduction = 1, kTimerRed = 2, kTimerLastWords = 3,
               kTimerCredits = 4, kTimerVictims = 5 };
  static constexpr int kFadeInFrames = 160, kVictimsFrames = 130, kRedFrames = 95, kCreditsFrames = 360;
};
