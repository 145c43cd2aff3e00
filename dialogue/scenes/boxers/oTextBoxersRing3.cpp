// The Boxers in their ring before the second fight, over the fight-preparation loop; the fade to the fight.
#include "dialogue/scenes/boxers/boxers_scenes.h"

class oTextBoxersRing3 : public boxers_scenes::RingBeforeFight {
  RT_OBJECT(oTextBoxersRing3, boxers_scenes::RingBeforeFight)

 public:
  oTextBoxersRing3() : RingBeforeFight("textBoxersRing3", 6, "lvFightStart2") {}
};
RT_DEFINE_OBJECT(oTextBoxersRing3)
