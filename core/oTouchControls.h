// oTouchControls: the on-screen stick and buttons of the touch build, as virtual buttons of the
// input layer, so touching them presses the verbs like keys do; they answer fingers only, never
// the mouse. The stick and the three round buttons hide while a cursor scene or a dialogue
// without a choice is up; the pause button stays.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/verbs.h"

class oTouchControls : public rt::Instance {
  RT_OBJECT(oTouchControls, rt::Instance)

 public:
  rt::VirtualButton vb_move = 0, vb_action = 0, vb_interact = 0, vb_run = 0, vb_pause = 0;
  bool touch_visible = true;
  int touch_delay = 0;
  int touch_delay_max = 15;
  bool disable_touch = false;
  bool last_touch_visible = true;
  std::string last_disable_reason;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_clean_up() override;
};

/// Creates the touch controls unless they exist (the main menu's start code calls this, which
/// brings them back after a soft restart).
void TouchControlsEnsure(const char* layer = "Instances");
/// The same at (x, y) in front of almost everything, as the controller makes them (the soft
/// restart calls this, so they are back whichever room it ends in).
void TouchControlsEnsureInFront(double x, double y);
/// Draws the controls faintly over the screen, only while touch is the input in use.
void drawTouchControls_Mobile();
/// Paints black over everything outside the 320x180 game area.
void drawBlackBars_Mobile();
