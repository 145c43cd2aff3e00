// The Boxers' reply when the Hand says no to their question in the elevator; either reply gives the ride
// back to its director, which brings the arrival.
#include "dialogue/scenes/well/well_scenes.h"

class oTextBoxersElevatorNo : public well_scenes::ElevatorReply {
  RT_OBJECT(oTextBoxersElevatorNo, well_scenes::ElevatorReply)

 public:
  oTextBoxersElevatorNo() : ElevatorReply("textBoxersElevatorNo", 3) {}
};
RT_DEFINE_OBJECT(oTextBoxersElevatorNo)
