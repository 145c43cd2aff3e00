// oChooseRPC: the choice panel of a rock-paper-scissors round. It draws the rival's sign as it
// comes, fades in, takes one pick (left paper, right scissors, up rock, then "interact"), sends
// the hint props that give the rival's sign away, and on leaving starts the round.
#pragma once

#include <memory>
#include <string>

#include "runtime/object.h"
#include "runtime/richtext.h"

class oChooseRPC : public rt::Instance {
  RT_OBJECT(oChooseRPC, rt::Instance)

 public:
  double a = 0;
  bool start = true;     // fading in
  bool choosing = false; // input open
  bool chosen = false;   // a sign was picked
  std::string state = "CHOOSE";
  std::unique_ptr<rt::RichText> typist;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_destroy() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
