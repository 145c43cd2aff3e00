// The Boxers in their ring before the third fight, over the fight-preparation loop; the fade to the fight.
#include "dialogue/scenes/boxers/boxers_scenes.h"

class oTextBoxersRing4 : public boxers_scenes::RingBeforeFight {
  RT_OBJECT(oTextBoxersRing4, boxers_scenes::RingBeforeFight)

 public:
  oTextBoxersRing4() : RingBeforeFight("textBoxersRing4", 5, "lvFightStart3") {}
};
RT_DEFINE_OBJECT(oTextBoxersRing4)
