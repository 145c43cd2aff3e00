// The room transitions: the black fade oFadeIn (its twin oFadeOut uncovers the new room), the
// vertical wipe oTransitionCreate with its sprite oTransitionVertical.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oFadeIn : public rt::Instance {
  RT_OBJECT(oFadeIn, rt::Instance)

 public:
  rt::Room rm = rt::no_room;
  bool next = false;
  int timer = 30;
  bool stop = false;
  /// True when this fade was refused because another one was already on its way.
  bool refused = false;
  /// The room it changed to; its arrival fix-up waits until it stands there.
  rt::Room arrival = rt::no_room;
  int arrivalWait = 0;  // frames it has waited for that room so far

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oTransitionCreate : public rt::Instance {
  RT_OBJECT(oTransitionCreate, rt::Instance)

 public:
  rt::Room rm = rt::no_room;
  bool next = false;

  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};

class oTransitionVertical : public rt::Instance {
  RT_OBJECT(oTransitionVertical, rt::Instance)

 public:
  double xx = 0, yy = 180, spd = 20;

  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// Draws the save icon (when a save is showing) in the screen's bottom-right corner, so that a
/// save in progress stays visible over a fade.
void DrawSaveIconOverFade();
