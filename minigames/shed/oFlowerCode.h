// oFlowerCode: the six flowers of the garden that show the shed's code, one symbol each. The first
// one (`cts`) also runs the tour: at the flowers' zone the camera visits the six in code order,
// then the narrator comments.
#pragma once

#include <string>

#include "runtime/object.h"

class oFlowerCode : public rt::Instance {
  RT_OBJECT(oFlowerCode, rt::Instance)

 public:
  int i = 1;           // the symbol shown: 1 or 2
  int n = 1;           // the position in the code, 1..6
  bool cts = false;    // the first flower runs the tour
  bool accept = true;  // a tour can start
  std::string state = "IDLE";
  int t = 70;  // frames between two flowers of the tour

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  rt::Handle zone_ = rt::noone;
};
