// oColButton: the trigger zone. Rooms give each zone its number (`button`); every frame the zone
// notices a cursor over it, counts double taps, and runs the rows of the zone table for the
// current room (world/zones/zone_table.cpp).
#pragma once

#include "runtime/object.h"

class oColButton : public rt::Instance {
  RT_OBJECT(oColButton, rt::Instance)

 public:
  int button = 0;
  int zoneType = 0;  // the second number `type` (type() is the class), read in lvLabyrinth only
  bool meet = false;
  bool meetShoe = false;
  bool taken = false;
  double xx = 0, yy = 0;
  bool meetPlayer = false;
  int fadetime = 90;
  int mobile_clicks = 0, mobile_timer = 0;

  /// True on the frame a second tap lands on the zone within 30 frames of the first.
  bool tapAction = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;
};
