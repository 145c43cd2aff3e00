// The planting task's tools, in their fixed order: the shovel digs six holes (a seed drops into
// each), the hands press earth into them and pat it down, the watering can waters them and a
// flower grows. Each turn starts with "interact" and is decided by one timing button; removing a
// tool, for any reason, brings the next one. The holes, the seed and the filled hole are here too.
#pragma once

#include <initializer_list>
#include <string>

#include "runtime/object.h"

/// What the three tools share: the turn (IDLE, ENTER, DIG, then the tool's own way on), the
/// walk to the next spot and the Watcher's re-arm. Not an object of its own.
class GardeningTool : public rt::Instance {
 public:
  std::string state = "IDLE";
  int turn = 0;
  rt::Handle button = rt::noone;

  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  /// Where the button (and the hint before it) comes, relative to the tool.
  double button_dx = 100, button_dy = 80;
  /// Where the tool's picture is drawn, relative to its place.
  double draw_dx = 0, draw_dy = 0;
  double walk_speed = 4.1;

  void FollowWithCamera();
  /// IDLE: the hint, and "interact" starts the turn (the button comes 10 frames later).
  bool IdleStep();
  /// ENTER: true on the frame the button reports a hit; a FAIL sends the tool back to IDLE.
  bool ButtonHit();
  void MakeButton();
  /// A finished turn: the vanish piece at the tool, and the Watcher's new countdown and side.
  void RearmWatcher(std::initializer_list<int> countdowns);
  /// Every frame of the walk on: no hint, no button, the Watcher out of sight.
  void WalkStep();
};

/// Frames a tool walks on after a turn, and the timer that ends the walk.
inline constexpr int kToolWalkFrames = 40;
inline constexpr int kTimerToolButton = 0, kTimerToolWalk = 1, kTimerToolShow = 2;

class oShovel : public GardeningTool {
  RT_OBJECT(oShovel, GardeningTool)

 public:
  rt::Handle hole = rt::noone;
  bool handed_over = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_destroy() override;
};

class oHands : public GardeningTool {
  RT_OBJECT(oHands, GardeningTool)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_destroy() override;
};

class oWateringCan : public GardeningTool {
  RT_OBJECT(oWateringCan, GardeningTool)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;

 private:
  void Finish();
};

/// A shovel look-alike a room may place: no behaviour, fully transparent.
class oShovelDemo : public GardeningTool {
  RT_OBJECT(oShovelDemo, GardeningTool)

 public:
  void on_create() override;
  void on_animation_end() override;
};

class oHole : public rt::Instance {
  RT_OBJECT(oHole, rt::Instance)
 public:
  void on_create() override;
};

class oHoleDone : public rt::Instance {
  RT_OBJECT(oHoleDone, rt::Instance)
 public:
  void on_create() override;
};

class oSeed : public rt::Instance {
  RT_OBJECT(oSeed, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

class oHoleFilled : public rt::Instance {
  RT_OBJECT(oHoleFilled, rt::Instance)
 public:
  void on_create() override;
};
