#include "frontend/oPause.h"

#include "core/oSettings.h"

RT_DEFINE_OBJECT(oPause)

void oPause::on_step() {
  // A press in the frame that opened the menu must not close it again.
  pauseAccept = true;
}

void oPause::on_destroy() {
  if (oSettings* s = Controller()) s->paused = 0;
}
