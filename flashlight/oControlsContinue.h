// oControlsContinue: the strand's controls screen, between the photo album and Rida's house. It
// shows the keys (or the pad's buttons) the strand is played with: walking, running, the
// flashlight and interacting, each beside its picture, under a pulsing prompt. Once the screen has
// shown for a moment, any key, "interact", "action" or a tap fades to her room.
#pragma once

#include "core/CheckKeyImage.h"
#include "frontend/frontend_common.h"
#include "runtime/object.h"

class oControlsContinue : public rt::Instance {
  RT_OBJECT(oControlsContinue, rt::Instance)

 public:
  bool accept = false;
  KeyImageFrames frames;
  frontend::PromptPulse pulse;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};
