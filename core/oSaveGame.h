// oSaveGame: the save icon. Fades in for 60 frames, then out, and removes itself once gone; the
// controller's screen pass draws it at the bottom-right corner.
#pragma once

#include "runtime/object.h"

class oSaveGame : public rt::Instance {
  RT_OBJECT(oSaveGame, rt::Instance)

 public:
  bool fade = true;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override {}
};

/// Shows the save icon unless one is already showing.
void SaveIconShow();
