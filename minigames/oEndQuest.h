// oEndQuest: the result of a quest game, handed out back in the garden. The quest game's
// controller creates it with its result banner and sets `quest` and `win`; it outlives the room
// change and acts at the first frame that has a Hand.
#pragma once

#include "runtime/object.h"

class oEndQuest : public rt::Instance {
  RT_OBJECT(oEndQuest, rt::Instance)

 public:
  int quest = 0;
  bool win = false;
  bool arrived = false;

  void on_create() override { persistent = true; }
  void on_step() override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;
};
