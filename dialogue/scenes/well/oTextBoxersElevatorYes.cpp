// The Boxers' reply when the Hand says yes to their question in the elevator; either reply gives the ride
// back to its director, which brings the arrival.
#include "dialogue/scenes/well/well_scenes.h"

class oTextBoxersElevatorYes : public well_scenes::ElevatorReply {
  RT_OBJECT(oTextBoxersElevatorYes, well_scenes::ElevatorReply)

 public:
  oTextBoxersElevatorYes() : ElevatorReply("textBoxersElevatorYes", 2) {}
};
RT_DEFINE_OBJECT(oTextBoxersElevatorYes)
