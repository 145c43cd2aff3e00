// oRuvidu: the figure that stands in for the labyrinth's chaser in the entrance cutscenes. Punched,
// it falls down the screen until its timer takes it away.
#pragma once

#include <string>

#include "runtime/object.h"

class oRuvidu : public rt::Instance {
  RT_OBJECT(oRuvidu, rt::Instance)

 public:
  std::string state;

  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;
};
