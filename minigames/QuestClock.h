// QuestClock: what the clocks of the garden's timed quests share (the hoops' oCountdownHoopin, the
// hide-and-seek's oCountdownHideSeek). It counts the seconds down, holds the score and the coin
// tally, hands out the result with its banner back to the garden, and draws the clock, the score
// and the tally; each quest's clock says when the game is won or lost.
#pragma once

#include <string>

#include "minigames/LeaveQuest.h"
#include "runtime/assets.h"
#include "runtime/object.h"

class QuestClock : public rt::Instance {
  RT_OBJECT(QuestClock, rt::Instance)

 public:
  int time = 0;
  int points = 0;
  int coins = 0;
  int coinsGain = 20;
  double a1 = 0;  // the "+coins" flash

  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;

  /// The pause menu's quit in the quest's room: a clock that is there ends the game as lost at
  /// its next frame (no score, no time); before it exists the visit is lost at once.
  template <class Clock, int kQuest>
  static void QuitQuest() {
    if (Clock* c = rt::instance_first<Clock>()) {
      c->points = 0;
      c->time = 0;
    } else {
      LoseQuestVisit(kQuest);
    }
  }

 protected:
  /// Stops the clock and hands out the quest's result: GOOD JOB (and the coins) or TOO BAD, then
  /// back to the garden.
  void HandOut(int quest, bool won);
  /// The clock with the seconds left, the quest's icon and score, the coin tally and its flash.
  void DrawClock(rt::Sprite icon, double icon_x, double icon_y, double score_x,
                 const std::string& score, int outline_copies) const;
};
