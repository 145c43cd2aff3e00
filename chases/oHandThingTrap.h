// oHandThingTrap: the bear trap in the chaser's woods. A woods creature that runs into it while
// the Hand is near enough to see it is caught for good; the trapped creature then shows, each
// time the player asks at it, the six symbols of the chest's dial code (1 the right turn, 2 the
// left), made at the trapping and kept only here.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"

class oHandThingTrap : public rt::Instance {
  RT_OBJECT(oHandThingTrap, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE" set, "TRAPPED" holds the creature, "CODE" shows the code
  std::array<int, 6> code{-1, -1, -1, -1, -1, -1};  // i1 .. i6
  int addl = 0;
  bool firstTime = true;

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  /// True when the six entered symbols, in order, are the code (never before the trapping).
  bool Matches(const std::array<int, 6>& entered) const;

 private:
  void Trap();
  void PlaceTalk(rt::Instance& talk) const;
  rt::Handle talk_, beside_;
};
