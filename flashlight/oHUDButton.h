// oHUDButton: the exit button of a close-up room, in the view's top-left corner. Clicking it
// with the cursor asks the controller to go back to the room the close-up belongs to
// (`global.exitRoom`, a one-frame request). It is made and removed by the controller while its
// `hud` is 1.
#pragma once

#include "runtime/object.h"

class oHUDButton : public rt::Instance {
  RT_OBJECT(oHUDButton, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};
