// Pictures laid over the screen or over an area of the room, and one-shot effects: the area
// darkness mask, the cinematic bars, the vignette, the town's name card, hit flashes, confetti and
// the sparkle that marks something to interact with.
#pragma once

#include <string>

#include "runtime/object.h"

/// Darkness over an area that opens while the camera is inside it.
class oBlack : public rt::Instance {
  RT_OBJECT(oBlack, rt::Instance)
 public:
  double a = 0;
  double spd = 0.07;
  bool autofade = false;
  void on_create() override;
  void on_step() override;
};

/// The cinematic bars over the screen; `destroy` closes them.
class oBorder : public rt::Instance {
  RT_OBJECT(oBorder, rt::Instance)
 public:
  bool destroy = false;
  std::string state = "IDLE";
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oVignette : public rt::Instance {
  RT_OBJECT(oVignette, rt::Instance)
 public:
  void on_create() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// The town's name card: in over 125 frames, held, back to full at frame 300 and out again.
class oWorldText : public rt::Instance {
  RT_OBJECT(oWorldText, rt::Instance)
 public:
  double a = 0;
  bool fade = true;
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oBangFX : public rt::Instance {
  RT_OBJECT(oBangFX, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
};

class oBangFX1 : public rt::Instance {
  RT_OBJECT(oBangFX1, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
};

class oConfetti : public rt::Instance {
  RT_OBJECT(oConfetti, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// A sparkle over something to interact with; `destroy` ends it after its current play.
class oShine : public rt::Instance {
  RT_OBJECT(oShine, rt::Instance)
 public:
  bool destroy = false;
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};
