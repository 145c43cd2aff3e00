// The Boxers at their board before the first fight: six pages on how the Hand will enter the
// ring, then straight to the entrance board.
#include "dialogue/scenes/boxers/boxers_scenes.h"

namespace {
const boxers_scenes::BoardTalk kTalk{"textBoxersWaitingRoom_", "aBoxersAlright",
     {nullptr, nullptr, "aBoxersHmm", "aBoxersOk", nullptr, "aBoxersSigh"}, "BOARDCHOOSE"};
}  // namespace

class oTextBoxersWaitingRoom : public boxers_scenes::BoardTalkScene {
  RT_OBJECT(oTextBoxersWaitingRoom, boxers_scenes::BoardTalkScene)

 public:
  oTextBoxersWaitingRoom() : BoardTalkScene(kTalk) {}
};
RT_DEFINE_OBJECT(oTextBoxersWaitingRoom)
