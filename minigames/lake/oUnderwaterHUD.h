// The underwater fishing contest: the controller and its display in one. A ring clock of 90
// seconds, the player's catches against Rida's scores (stages 1 and 2), the faces of her mood,
// and the result banner when the clock runs out.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oUnderwaterHUD : public rt::Instance {
  RT_OBJECT(oUnderwaterHUD, rt::Instance)

 public:
  double time = 90;
  double maxtime = 90;
  bool stop = false;
  double timeRunOut = 20;
  rt::Colour c = 65280;
  int points = 0;
  int skyepoints = 0;
  int p = 1;
  std::string state = "IDLE";
  std::string timeState = "IDLE";
  int fishRound = 1;
  double a = 0;
  double yy = -30;
  double slide = 0;
  int faceLeft = 0, faceRight = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// A catch of the player: a point, and Rida is cross for a while.
  void PlayerCaught();

 private:
  void Result();
};

/// The contest stage of the current room: 1, 2 or 3 (0 outside the contest rooms).
int FishRoundOfRoom();

/// The distance from the Hand's shape to the nearest lake evil fish's, or a large number when
/// there is no Hand or no such fish.
double NearestEvilFishPx();
