// oFadeOut: uncovers the screen after a fade. It is created in the room being left and plays in
// the new one: it holds the covered first frame for a moment, then plays its uncovering animation
// and goes.
#pragma once

#include "runtime/object.h"

class oFadeOut : public rt::Instance {
  RT_OBJECT(oFadeOut, rt::Instance)

 public:
  /// Animation speed of the late start on the game-over screen.
  double spd = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_room_start() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};
