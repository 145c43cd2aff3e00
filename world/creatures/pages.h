// The readable props turned with interact: a page of several leaves, the page of the Watcher's
// room, and the paper note of the night woods.
#pragma once

#include "runtime/object.h"

class oPage : public rt::Instance {
  RT_OBJECT(oPage, rt::Instance)
 public:
  bool accept = false;
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oPage1 : public rt::Instance {
  RT_OBJECT(oPage1, rt::Instance)
 public:
  bool accept = false;
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oPaperHandThing : public rt::Instance {
  RT_OBJECT(oPaperHandThing, rt::Instance)
 public:
  bool accept = false;
  bool destroy = false;
  double i = 0;  // the frame of the button picture
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};
