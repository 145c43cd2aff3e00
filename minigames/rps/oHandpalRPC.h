// oHandpalRPC: the rival of the rock-paper-scissors quest. Its sign is drawn by each new choice
// panel; it mirrors the round controller's walk, count-in and sign.
#pragma once

#include <string>

#include "runtime/object.h"

class oHandpalRPC : public rt::Instance {
  RT_OBJECT(oHandpalRPC, rt::Instance)

 public:
  int attack = 0;     // its sign this round
  std::string state;  // "", "IDLE" or "HURT"

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};
