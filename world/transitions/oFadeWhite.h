// The white fades: oFadeInWhite washes the room out to white, oFadeOutWhite clears a white screen.
// Neither ends by itself; they go with their room.
#pragma once

#include "runtime/object.h"

class oFadeInWhite : public rt::Instance {
  RT_OBJECT(oFadeInWhite, rt::Instance)

 public:
  double a = 0;

  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oFadeOutWhite : public rt::Instance {
  RT_OBJECT(oFadeOutWhite, rt::Instance)

 public:
  double a = 1;

  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};
