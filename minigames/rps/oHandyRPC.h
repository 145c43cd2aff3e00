// oHandyRPC: the player's hand in the rock-paper-scissors quest, and the match's round controller.
// Each round it waits on the choice panel (oChooseRPC), walks in, runs the count-in, shows both
// signs, scores and walks apart; first to three round wins ends the match with its banner.
#pragma once

#include <string>

#include "runtime/object.h"

namespace rps {
// Signs are numbered the same way everywhere.
enum Sign { kNone = 0, kScissors = 1, kRock = 2, kPaper = 3 };
constexpr int kWinsToEnd = 3;
constexpr double kPanelX = 190, kPanelY = 59, kPanelDepth = -9999;

/// Who takes a round: 1 the player, -1 the rival, 0 a tie.
int RoundWinner(int player, int rival);
}  // namespace rps

class oHandyRPC : public rt::Instance {
  RT_OBJECT(oHandyRPC, rt::Instance)

 public:
  std::string state = "IDLE";
  int attack = 0;  // the player's sign of this round, set by the panel
  int left = 0;    // rounds won by the rival
  int right = 0;   // rounds won by the player
  int coins = 0;
  int coinsGain = 30;
  double a1 = 0;
  bool handedOut = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The pause menu's quit: the match ends lost, unless it has its result already.
  void Leave();

 private:
  void EndMatch(bool won);
};
