// oLockWoods: the dial lock of the garden shed (lvGardenDay1) and of the old chest
// (lvWoodsLake2). It compares with its owner's code: the shed's, or the one the trapped creature
// played back; its back button slides in and every symbol and wipe rumbles.
#pragma once

#include "minigames/locks/DialLock.h"

class oLockWoods : public DialLock {
  RT_OBJECT(oLockWoods, DialLock)

 public:
  double percent = 0;  // the back button's slide, 0..1
  double xx1 = -20;    // the back button's x offset

  void on_create() override;
  void on_step() override;

 protected:
  DialCode Code() const override;
  bool Open() override;
  void OnSymbol() override;
  void OnWipe() override;
  double BackButtonX() const override { return xx1; }
};
