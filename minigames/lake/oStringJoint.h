// The fishing line's three control points. Each chases the Hand's line end at its own rate, so
// the line lags and bends as the Hand swims; the top one also fades the line in.
#pragma once

#include "runtime/object.h"

class oStringJoint : public rt::Instance {
  RT_OBJECT(oStringJoint, rt::Instance)

 public:
  bool fade = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oStringJoint1 : public rt::Instance {
  RT_OBJECT(oStringJoint1, rt::Instance)

 public:
  void on_create() override { visible = false; }
  void on_step() override;
};

class oStringJoint2 : public rt::Instance {
  RT_OBJECT(oStringJoint2, rt::Instance)

 public:
  void on_create() override { visible = false; }
  void on_step() override;
};
