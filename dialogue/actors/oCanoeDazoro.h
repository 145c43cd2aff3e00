// Dazoro in his canoe on the lake. The canoe scenes give him his pictures; his mouth shows over
// whatever he holds while `talk` is set. His timer 0, armed by Rida's rage, lets the fish take the
// boat.
#pragma once

#include "runtime/object.h"

class oCanoeDazoro : public rt::Instance {
  RT_OBJECT(oCanoeDazoro, rt::Instance)

 public:
  bool talk = false;

  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};
