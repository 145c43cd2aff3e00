// oTieRPC: the tie splash of rock-paper-scissors, in English or in Spanish, drawn over the screen
// at its top centre; once its animation has played it fades out and goes. No round shows it (a
// tie needs no splash), so nothing of the game makes it.
#pragma once

#include "runtime/object.h"

class oTieRPC : public rt::Instance {
  RT_OBJECT(oTieRPC, rt::Instance)

 public:
  bool fade = false;  // the animation has played: fading out

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};
