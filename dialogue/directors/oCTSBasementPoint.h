// oCTSBasementPoint: made by the basement's lock when it opens. The camera rests on the cell for a
// while; then the Hand gets it back and is free, and the director goes.
#pragma once

#include "dialogue/directors/CutsceneDirector.h"

class oCTSBasementPoint : public CutsceneDirector {
  RT_OBJECT(oCTSBasementPoint, CutsceneDirector)

 public:
  static constexpr int kHoldFrames = 200;

  void on_create() override { alarm[0] = kHoldFrames; }
  void on_alarm(int n) override;
};
