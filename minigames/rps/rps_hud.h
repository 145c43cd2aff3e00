// The rock-paper-scissors HUD: the border with the tally, the scores and the two signs of a round
// (oBattleBorder), and the round label that leaves when the match has its result (oHUD_RPC).
#pragma once

#include "runtime/object.h"

class oBattleBorder : public rt::Instance {
  RT_OBJECT(oBattleBorder, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oHUD_RPC : public rt::Instance {
  RT_OBJECT(oHUD_RPC, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};
