// oWarpRoom: an edge exit. While the Hand stands in it the zone walks the Hand on out of the
// picture as the screen darkens, then sets it (and the camera) down at (xTo, yTo), in this room or
// in `rm`.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oWarpRoom : public rt::Instance {
  RT_OBJECT(oWarpRoom, rt::Instance)

 public:
  rt::Room rm = rt::no_room;
  bool goToRoom = false;
  double xTo = 0, yTo = 0;
  double t = 0;
  int face = 0;  // 0 up, 1 down, 2 left, 3 right, 5 up-right
  double s = 2;
  double a = 70;
  double aa = 0;
  bool fade = false;
  bool move = true;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;
};
