// oBoulderWoods and its push spot oBoulderWoodsHand: the boulder on the woods path. Once both
// Handpal scenes of the woods have ended, interact at the spot sets the Hand to pushing; ten
// presses at least 30 frames apart slide the boulder aside, and after a black the Hand stands
// beyond it.
#pragma once

#include <nlohmann/json.hpp>

#include "runtime/object.h"

class oBoulderWoods : public rt::Instance {
  RT_OBJECT(oBoulderWoods, rt::Instance)

 public:
  bool push = false;  // the Hand is at the boulder, pushing
  bool push1 = true;  // the press prompt and the camera hold are on
  bool hit = true;    // the next press is taken
  int tries = 0;      // presses taken
  bool move = false;  // sliding
  bool start = true;  // until the tenth press has been dealt with
  double i = 0;       // the prompt's and the pushing hand's frame
  double aa = 0;      // the black's alpha
  bool fade = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oBoulderWoodsHand : public rt::Instance {
  RT_OBJECT(oBoulderWoodsHand, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override {}
};
