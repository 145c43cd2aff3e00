// The hoops quest of garden day 1 (qmrHoopin): 150 seconds to score 15 baskets. Each shot fixes
// the swinging aim arrow with one press of "interact" and stops the power meter with a second;
// the ball then flies on its physics body at the hoop.
//
// oCountdownHoopin  the clock, the score and the coin tally; it ends the game
// oPointHoop        the aim arrow
// oMeter, oMeterEnd the power meter and its fading copy
// oHandyHoop        the thrower
#pragma once

#include <string>

#include "minigames/QuestClock.h"
#include "runtime/object.h"

namespace hoops {
constexpr int kBasketsToWin = 15;
constexpr int kSecondsForTheTrophy = 90;  // strictly more than this left unlocks CH1HOOPS
}  // namespace hoops

class oCountdownHoopin : public QuestClock {
  RT_OBJECT(oCountdownHoopin, QuestClock)

 public:
  oCountdownHoopin() { time = timeMax; }

  int timeMax = 150;
  int coinsLose = 10;
  double a2 = 0;  // the "-coins" flash

  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;

 private:
  void End(bool won);
};

class oPointHoop : public rt::Instance {
  RT_OBJECT(oPointHoop, rt::Instance)

 public:
  double dY = 110;
  double spd = 2.5;
  std::string state = "DOWN";
  double r = 0;

  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oMeter : public rt::Instance {
  RT_OBJECT(oMeter, rt::Instance)

 public:
  std::string state = "IDLE";
  int t = 7;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;

  /// The ball's horizontal strength for a meter stopped on frame f (100 on a band's edge).
  static double StrengthFor(double f);
};

class oMeterEnd : public rt::Instance {
  RT_OBJECT(oMeterEnd, rt::Instance)

 public:
  void on_step() override;
};

class oHandyHoop : public rt::Instance {
  RT_OBJECT(oHandyHoop, rt::Instance)

 public:
  std::string state = "IDLE";

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};
