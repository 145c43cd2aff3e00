// The dive: the water closes over the screen, the room changes under it, and it clears in the
// room below. It lives on across the change it makes.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oWaterTransition : public rt::Instance {
  RT_OBJECT(oWaterTransition, rt::Instance)

 public:
  rt::Room rm = rt::no_room;  // lvGardenLakeBelowStart unless the creator sets another
  bool start = true;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};
