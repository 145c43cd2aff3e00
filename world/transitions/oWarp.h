// The flashlight strand's warp zones: oWarp changes room once Rida has stood in it long enough and
// hands the spawn point to oWarpPlayer; oWarpHTML is the same zone that rearms and shows its count.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oWarp : public rt::Instance {
  RT_OBJECT(oWarp, rt::Instance)

 public:
  rt::Room rm = rt::no_room;
  double xTo = 0, yTo = 0;
  double a = 70;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}

 protected:
  /// Counts Rida's stay; true on the frame the zone fires.
  bool count_and_fire();
};

class oWarpHTML : public oWarp {
  RT_OBJECT(oWarpHTML, oWarp)

 public:
  void on_step() override;
  void on_draw_gui() override;
};
