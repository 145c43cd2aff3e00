// oStayLeave: the stay/leave picture inside the Hand's nightmare. The player may lean left or
// right, but whatever the pick, "interact" ends the picture and the nightmare goes on; the pick
// is never stored.
#pragma once

#include "runtime/object.h"

class oStayLeave : public rt::Instance {
  RT_OBJECT(oStayLeave, rt::Instance)

 public:
  double a = 0;  // the picture's alpha; past 1 the fade-in is over and input is taken

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
