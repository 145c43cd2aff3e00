// oHandThing: the creature of the night woods, a GridChaser that wakes when the Hand comes near
// and whose kill plays oJumpscareHand.
#pragma once

#include "chases/GridChaser.h"

class oHandThing : public GridChaser {
  RT_OBJECT(oHandThing, GridChaser)

 protected:
  void Kill(oMousePlayer& hand) override;
  void ChooseSprite() override;
  void DrawShadow() override;
};
