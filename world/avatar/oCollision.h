// oCollision: an invisible wall. Rooms stretch it over the solid parts of their layout; it is a
// static body, so the physics world keeps the Hand out of it.
#pragma once

#include "runtime/object.h"

class oCollision : public rt::Instance {
  RT_OBJECT(oCollision, rt::Instance)
 public:
  int border = 0;  // 1: a wall that turns the legacy battle's crosshair while it touches it
  void on_create() override;
  void on_room_start() override;
  void on_begin_step() override;

 private:
  void MakeBody();
};
