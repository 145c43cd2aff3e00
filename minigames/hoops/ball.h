// The ball of the hoops quest and what it meets: the hoop's scoring zone, the dead-ball zone and
// the bounce surfaces (the board and the rim), and the basket pop.
#pragma once

#include "runtime/object.h"

class oBasketball : public rt::Instance {
  RT_OBJECT(oBasketball, rt::Instance)

 public:
  double xspd = 100;
  double yspd = 150;
  double tx = 264, ty = 0;  // the aim point
  double dir = 0;           // degrees from the ball to the aim point
  bool fade = false;
  bool hit = false;
  int restFrames = 0;  // frames the thrown ball has stood still

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_destroy() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oBasketballPoint : public rt::Instance {
  RT_OBJECT(oBasketballPoint, rt::Instance)

 public:
  int r = 0;

  void on_create() override;
  void on_step() override;
};

// The hoop's scoring zone: invisible, no behaviour; the ball tests it.
class oCollisionHoop1 : public rt::Instance {
  RT_OBJECT(oCollisionHoop1, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override {}
};

// Where a ball is given up (the floor of the court).
class oHoopDeadZone : public rt::Instance {
  RT_OBJECT(oHoopDeadZone, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override {}
};

// A surface the ball bounces off (the board, the rim, the floor): a static body of its box.
class oHoopBounce : public rt::Instance {
  RT_OBJECT(oHoopBounce, rt::Instance)

 public:
  void on_create() override;
  void on_room_start() override;
};
