// The timing button: a ring that animates towards a mark; the key it shows must be pressed while
// the ring is inside the window. A hit shows the NICE pop, a miss the FAIL pop; in the gardening
// task the pops move the tally and the health. oButtonPress marks where the next button comes.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

/// The ring's window: a press strictly between these positions (fractional frames) hits.
inline constexpr double kRingHitFrom = 8, kRingHitTo = 11;
/// Beyond this position a press is a late miss; from kRingHitTo up to here it does nothing.
inline constexpr double kRingLateFrom = 13;

class oButton : public rt::Instance {
  RT_OBJECT(oButton, rt::Instance)

 public:
  int state = 0;  // 0 "interact", 1 up, 2 down
  rt::Sprite sprite{};
  bool key = false;
  int done = 0;  // 0 running, 2 hit, 1 missed
  rt::Colour color = rt::c_white;
  double speed = 1;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override;
};

/// True in a frame in which the key of a button state is pressed (0 "interact", 1 up, 2 down).
bool ButtonKeyPressed(int state);
/// The ring picture of a button state.
rt::Sprite RingSprite(int state);

class oNice : public rt::Instance {
  RT_OBJECT(oNice, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_destroy() override;
};

class oFail : public rt::Instance {
  RT_OBJECT(oFail, rt::Instance)

 public:
  double a = 0.5;  // the screen vignette

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw_gui() override;
};

class oButtonPress : public rt::Instance {
  RT_OBJECT(oButtonPress, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

/// The NICE and FAIL pictures of the current language (Polish shows the French NICE).
rt::Sprite NiceSprite();
rt::Sprite FailSprite();
