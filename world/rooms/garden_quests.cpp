// The quest rooms of garden day 1 (rock-paper-scissors, hoops, hide-and-seek): the garden stays
// the room to resume in (the checkpoint table); the room-sound table gives its music way to the
// quest's.
#include "runtime/room.h"
#include "world/rooms/checkpoints.h"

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

const rt::RoomCodeRegistrar rps_code("qmrRockPaperScissors", {rock_paper_scissors, {}});
const rt::RoomCodeRegistrar hoops_code("qmrHoopin", {hoops, {}});
const rt::RoomCodeRegistrar hide_code("qmrHideSeek", {hide_and_seek, {}});

}  // namespace
