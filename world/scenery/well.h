// The well and the Boxers' club: the inner room's backdrop decides, from whether the Hand stands
// on it, how the walls, tops, ladders and the well rooms' lights fade in and out.
#pragma once

#include <optional>
#include <string>

#include "runtime/object.h"

/// The inner room's backdrop. `fade` is true while the Hand is off it (its alpha falls).
class oWellRoomWall : public rt::Instance {
  RT_OBJECT(oWellRoomWall, rt::Instance)
 public:
  bool fade = true;
  void on_create() override;
  void on_step() override;
};

/// The alpha of the room's well wall, when it has one.
std::optional<double> WellWallAlpha();
/// Whether the Hand is inside the well wall (the wall's fade is off); nullopt without a wall.
std::optional<bool> HandInsideWell();

class oWellRoomTop : public rt::Instance {
  RT_OBJECT(oWellRoomTop, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

class oWellRoomTop1 : public rt::Instance {
  RT_OBJECT(oWellRoomTop1, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

class oWellCompetitionTop : public rt::Instance {
  RT_OBJECT(oWellCompetitionTop, rt::Instance)
 public:
  void on_create() override;
  rt::Colour c = rt::c_white;
  void on_step() override;
  void on_draw() override;
};

class oWellCompetitionTop1 : public rt::Instance {
  RT_OBJECT(oWellCompetitionTop1, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

class oWellLadder : public rt::Instance {
  RT_OBJECT(oWellLadder, rt::Instance)
 public:
  void on_create() override;
  std::string state = "FADE";
  void on_step() override;
};

class oWellSideBG : public rt::Instance {
  RT_OBJECT(oWellSideBG, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

/// A drip in the well: a drop every 300 to 800 frames.
class oWellWaterDrop : public rt::Instance {
  RT_OBJECT(oWellWaterDrop, rt::Instance)
 public:
  rt::Colour c = rt::c_white;
  int t = 0;
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};
