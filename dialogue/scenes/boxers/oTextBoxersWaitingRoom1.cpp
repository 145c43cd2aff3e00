// The Boxers at their board once the entrance is chosen: six pages on what the Hand will be
// called, then straight to the name entry.
#include "dialogue/scenes/boxers/boxers_scenes.h"

namespace {
const boxers_scenes::BoardTalk kTalk{"textBoxersWaitingRoom1_", "aBoxersOk1",
     {nullptr, nullptr, "aBoxersHmm", nullptr, nullptr, "aBoxersAh"}, "NAMECHOOSE"};
}  // namespace

class oTextBoxersWaitingRoom1 : public boxers_scenes::BoardTalkScene {
  RT_OBJECT(oTextBoxersWaitingRoom1, boxers_scenes::BoardTalkScene)

 public:
  oTextBoxersWaitingRoom1() : BoardTalkScene(kTalk) {}
};
RT_DEFINE_OBJECT(oTextBoxersWaitingRoom1)
