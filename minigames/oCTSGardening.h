// The gardening task's controllers, which outlive the room changes between the task, its failure
// room and the show room: oCTSGardening (day 1: lost tries, the task's coin tally) and
// oCTSGardeningDay2 (the lost tries of day 2).
#pragma once

#include "runtime/object.h"

class oCTSGardening : public rt::Instance {
  RT_OBJECT(oCTSGardening, rt::Instance)

 public:
  int tries = 0;
  bool accept = false;  // a room or director asks for the scene that fits `tries`
  int coins = 0;        // the task's tally, never below 0
  int coinsGain = 30;
  int coinsLose = 10;
  bool motion = true;
  int motionState = 0;
  bool joyconDisconnect = false;
  bool joyconLeft = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;
};

class oCTSGardeningDay2 : public rt::Instance {
  RT_OBJECT(oCTSGardeningDay2, rt::Instance)

 public:
  int tries = 0;
  bool accept = false;
  int maxt = 3;  // the last try that gets the middle scene

  void on_create() override { persistent = true; }
  void on_step() override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;
};

/// The day-1 controller, or null. A task played without it (day 2 entered directly) keeps no
/// tally: the pops change nothing and the can pays nothing.
oCTSGardening* GardeningController();

/// Timer of the day-1 controller that stands in for the afternoon director's call in qmrRida2.
inline constexpr int kGardeningDirectorStandIn = 1;
