// oDeleteSave: the data-deleted screen. It says the data is gone (or that some of it could not be
// deleted), ignores every press for 60 frames and then, on any key, restarts the whole game.
#pragma once

#include <string>

#include "frontend/frontend_common.h"
#include "runtime/object.h"

class oDeleteSave : public rt::Instance {
  RT_OBJECT(oDeleteSave, rt::Instance)

 public:
  static constexpr double kDepth = -9500;

  bool accept = false;
  /// Everything asked for was deleted; false shows the failure line instead.
  bool complete = true;
  frontend::PromptPulse prompt;  // its state and alpha are the screen's `state` and `a`

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// A press that restarts from the data-deleted screen: any key, "interact", "action", "pause" or
/// "run" held, or a tap on the screen; a real mouse's left button held blocks it.
bool DeleteSaveRestartPressed();
