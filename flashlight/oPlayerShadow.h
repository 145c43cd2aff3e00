// Rida's two images: her shadow, which follows her body at a depth under her, and her faint
// mirror image that rooms with a shiny floor place.
#pragma once

#include "runtime/object.h"

class oPlayerShadow : public rt::Instance {
  RT_OBJECT(oPlayerShadow, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};

class oPlayerReflection : public rt::Instance {
  RT_OBJECT(oPlayerReflection, rt::Instance)

 public:
  void on_draw() override;
};
