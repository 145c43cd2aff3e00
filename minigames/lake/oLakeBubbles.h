// The fishing spot: bubbles on the lake. Interact close by sets the canoe fishing.
#pragma once

#include "runtime/object.h"

class oLakeBubbles : public rt::Instance {
  RT_OBJECT(oLakeBubbles, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};
