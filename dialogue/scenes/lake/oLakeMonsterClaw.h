// A claw of the lake monster, standing in the water around the canoe: hidden and still until the
// claw cutscene starts it, then rising and waving, its rise played once.
#pragma once

#include "runtime/object.h"

class oLakeMonsterClaw : public rt::Instance {
  RT_OBJECT(oLakeMonsterClaw, rt::Instance)

 public:
  bool start = false;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};
