// oGamma: the brightness pass. It takes over presenting the picture and draws the application
// surface through the brightness shader at global.gamma; F6 and F5 raise and lower it.
#pragma once

#include "runtime/object.h"

class oGamma : public rt::Instance {
  RT_OBJECT(oGamma, rt::Instance)

 public:
  double a = 0;  // alpha of the brightness bar (drawn capped at 1)

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_room_end() override;
  void on_clean_up() override;
};
