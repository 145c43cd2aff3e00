// oPlayerTest: the small avatar of CONTROLTEST for trying the controls: it walks (and runs) in
// eight directions with the movement verbs, and shows a picture and plays a sound for each press
// of interact and of action. A trigger zone of the room ends the test (the zone table's row).
#pragma once

#include <string>

#include "runtime/object.h"

class oPlayerTest : public rt::Instance {
  RT_OBJECT(oPlayerTest, rt::Instance)

 public:
  std::string state = "MOVE";
  double spd = 0.5;
  int face = 90;
  bool move = false;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};
