// The sprite transitions: oTransition (the flashlight strand's cut to the next room), oTransition1
// (the way out of a close-up room) and oTransitionCircle (a closing circle rooms may place).
#pragma once

#include "runtime/object.h"

class oTransition : public rt::Instance {
  RT_OBJECT(oTransition, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oTransition1 : public rt::Instance {
  RT_OBJECT(oTransition1, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oTransitionCircle : public rt::Instance {
  RT_OBJECT(oTransitionCircle, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
  // Deliberately also drawn in the world (the default draw) where it stands.
  void on_draw_gui() override;
};
