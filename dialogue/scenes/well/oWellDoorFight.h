// oWellDoorFight: the iron door of the Boxers' dark storage room. It stays shut, and can't even be
// asked about, until the Hand holds the clue of the hallway box's key; then its marker offers to
// punch it open. Opened once, it stays open in every later visit.
#pragma once

#include <string>

#include "runtime/object.h"

class oWellDoorFight : public rt::Instance {
  RT_OBJECT(oWellDoorFight, rt::Instance)

 public:
  std::string state = "CLOSED";  // "CLOSED", "OPEN" (the punch under way), "OPENED"
  double a = 1;                  // the door's opacity, lent to the fight room's picture
  bool accept = true;            // the prompt may open
  double xstart = 0, ystart = 0; // where it is drawn, wherever its body went

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The punch: the answer Yes of the door's question.
  void Punch();
};
