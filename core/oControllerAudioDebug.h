// oControllerAudioDebug: the developer's twin of the gamepad loudspeaker manager. On its first
// step it lists the audio listeners the platform offers and, when the first pad's loudspeaker is
// among them, gives it an emitter and plays a test sound there. It stands in the maker's test
// menu (TESTMENU); the platform here offers no pad loudspeaker, so it lists the one listener.
#pragma once

#include "runtime/audio.h"
#include "runtime/object.h"

class oControllerAudioDebug : public rt::Instance {
  RT_OBJECT(oControllerAudioDebug, rt::Instance)

 public:
  bool setup = false;
  int mask = 0;  // the first pad's loudspeaker's listener mask, once found
  rt::Emitter emitter{};

  void on_step() override;
  void on_draw() override {}
};
