// oDirtHole: the dig spot of garden day 1. With the shed's shovel in hand the Hand digs here
// with three good presses of the timing button; the hole gives up page 15, the achievement
// CH1SHOVEL and clue c00, and the shovel stays stuck in the ground. oDirtHoleFX is the dirt burst
// of each good dig.
//
// The spot's points (the prompt, the Hand's pose, the page, the sparkle, the end marker) stand at
// fixed offsets from the hole, which is where the room places this object.
#pragma once

#include <string>

#include "runtime/object.h"

class oDirtHole : public rt::Instance {
  RT_OBJECT(oDirtHole, rt::Instance)

 public:
  std::string state = "IDLE";
  double bx = 0, by = 0;  // where the prompt and the timing button show
  rt::Handle page = rt::noone;
  rt::Handle zone = rt::noone;       // the dig zone, kept out of play until the shovel is carried
  rt::Handle second = rt::noone;     // the marker zone at the spot, put away while digging
  rt::Handle endMarker = rt::noone;  // put onto the hole at the end
  rt::Handle cameraPoint = rt::noone;

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;
};

class oDirtHoleFX : public rt::Instance {
  RT_OBJECT(oDirtHoleFX, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};
