// oCTSRidaSlash: the slash of light that crosses the foot of the slope from the right, cuts the
// creature in two and breaks a trunk on its way out.
#pragma once

#include "dialogue/directors/CutsceneDirector.h"

class oCTSRidaSlash : public CutsceneDirector {
  RT_OBJECT(oCTSRidaSlash, CutsceneDirector)

 public:
  double spd = 30;  // px per frame to the left

  void on_create() override;
  void on_step() override;
  void on_draw() override { draw_self(); }
};
