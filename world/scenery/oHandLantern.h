// oHandLantern: the lantern lying on the ground, where it waits to be taken in the lake cabin's
// attic and where it falls from the Hand in the woods. A prop only; whoever takes it removes it.
#pragma once

#include "runtime/object.h"

class oHandLantern : public rt::Instance {
  RT_OBJECT(oHandLantern, rt::Instance)

 public:
  void on_create() override;
};
