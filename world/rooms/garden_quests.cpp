// The quest rooms of garden day 1 (rock-paper-scissors, hoops, hide-and-seek): the garden stays
// the room to resume in (the checkpoint table); the room-sound table gives its music way to the
// quest's.
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/room_common.h"

namespace {

void rock_paper_scissors() {
  WriteCheckpoint("qmrRockPaperScissors");
}

void hoops() {
  WriteCheckpoint("qmrHoopin");
}

void hide_and_seek() {
  WriteCheckpoint("qmrHideSeek");
}

// The camera looks at the room's anchors (the camera rules pull it between them); the seeker's
// camera goes over to the Hand when the START banner launches the search.
const rt::RoomCodeRegistrar rps_code("qmrRockPaperScissors",
                                     {rock_paper_scissors,
                                      {{"camera", CameraOn(oPoint::object_type())}}});
const rt::RoomCodeRegistrar hoops_code("qmrHoopin",
                                       {hoops, {{"camera", CameraOn(oPoint::object_type())}}});
const rt::RoomCodeRegistrar hide_code("qmrHideSeek",
                                      {hide_and_seek, {{"camera", CameraOn(oPoint::object_type())}}});

}  // namespace
