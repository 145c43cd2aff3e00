// Marker zones of the flashlight strand's rooms, stretched over the map and never drawn: hard
// floor (Rida's footsteps knock instead of rustling) and seats (she sits down on "up").
#pragma once

#include "runtime/object.h"

class oFloor : public rt::Instance {
  RT_OBJECT(oFloor, rt::Instance)

 public:
  void on_create() override;
};

class oSit : public rt::Instance {
  RT_OBJECT(oSit, rt::Instance)

 public:
  void on_create() override;
};
