// The top of Rida's canoe pictures, drawn over the lake's foreground: it copies the top part of
// whatever she plays, invisible until her eyes open (`start`) or she screams.
#pragma once

#include "runtime/object.h"

class oCanoeRidaTop : public rt::Instance {
  RT_OBJECT(oCanoeRidaTop, rt::Instance)

 public:
  double a = 0;
  bool start = false;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};
