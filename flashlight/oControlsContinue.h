// oControlsContinue: the way from the strand's controls screen into Rida's house. Once the screen
// has shown for a moment, "interact", "action" or a tap fades to her room.
#pragma once

#include "runtime/object.h"

class oControlsContinue : public rt::Instance {
  RT_OBJECT(oControlsContinue, rt::Instance)

 public:
  bool accept = false;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override {}
};
