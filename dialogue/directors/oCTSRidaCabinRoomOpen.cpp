// oCTSRidaCabinRoomOpen: the trap door under the rug of Rida's room (placed in
// lvRidaCabinRoomOpen). The Hand is held while a jingle says something was found; the room's
// zone starts the door's opening on interact, and the director takes the room to the gardener's
// find.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

namespace {
constexpr int kJingleFrames = 30, kFreeFrames = 120;
constexpr double kLoopFromFrame = 3;  // the open door's tail loops
}  // namespace

class oCTSRidaCabinRoomOpen : public CutsceneDirector {
  RT_OBJECT(oCTSRidaCabinRoomOpen, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sRidaCabinTrapDoor;
    image_index = 0;
    image_speed = 0;
    cts::FreezeHand();
    alarm[0] = kJingleFrames;
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        cts::Play(aJingleSlow);
        alarm[1] = kFreeFrames;
        break;
      case 1:
        cts::ReleaseHand();
        break;
      case 2:
        // Armed by the room's zone when the door is opened.
        rt::room_goto(rt::room_get_index("ctsRidaCabinFind"));
        break;
      default:
        break;
    }
  }
  void on_animation_end() override {
    if (image_speed > 0) image_index = kLoopFromFrame;
  }
  void on_draw() override { draw_self(); }
};

RT_DEFINE_OBJECT(oCTSRidaCabinRoomOpen)
