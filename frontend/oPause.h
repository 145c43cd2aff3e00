// oPause: the pause menu. This is the least the controller needs until the front end builds the
// menu proper: the accept flag the controller waits for, and its removal clearing `paused`.
#pragma once

#include "runtime/object.h"

class oPause : public rt::Instance {
  RT_OBJECT(oPause, rt::Instance)

 public:
  /// The menu takes a closing press only once it has settled (its first step).
  bool pauseAccept = false;

  void on_step() override;
  void on_destroy() override;
};
