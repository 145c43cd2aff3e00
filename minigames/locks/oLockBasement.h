// oLockBasement: the dial lock of the basement's cell door, with a fixed code. A match opens the
// cell, turns the camera to the room's camera point and, two frames on, lets the Hand out a step
// to the right.
#pragma once

#include "minigames/locks/DialLock.h"

/// The cell door's code.
inline constexpr DialCode kBasementCode{0,         kDialLeft,  kDialLeft, kDialRight,
                                        kDialLeft, kDialRight, kDialRight};

class oLockBasement : public DialLock {
  RT_OBJECT(oLockBasement, DialLock)

 public:
  void on_create() override;
  void on_alarm(int n) override;

 protected:
  DialCode Code() const override { return kBasementCode; }
  bool Open() override;
};
