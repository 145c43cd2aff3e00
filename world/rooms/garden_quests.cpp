// The quest rooms of garden day 1 (rock-paper-scissors, hoops, hide-and-seek): the garden stays
// the room to resume in (the checkpoint table), and its music gives way to the quest's.
#include "assets/names.h"
#include "minigames/minigame_util.h"
#include "runtime/room.h"
#include "world/rooms/checkpoints.h"

namespace {

void leave_garden_music(const char* room) {
  WriteCheckpoint(room);
  minigames::Stop(aGardenEnd);
  minigames::Stop(aGardenBG);
}

void rock_paper_scissors() {
  leave_garden_music("qmrRockPaperScissors");
  minigames::PlayLoopIfSilent(aGardeningQuest);
}

void hoops() {
  leave_garden_music("qmrHoopin");
}

void hide_and_seek() {
  leave_garden_music("qmrHideSeek");
  minigames::Stop(aGardeningQuest);
  minigames::Stop(aAmbienceSlow);
}

const rt::RoomCodeRegistrar rps_code("qmrRockPaperScissors", {rock_paper_scissors, {}});
const rt::RoomCodeRegistrar hoops_code("qmrHoopin", {hoops, {}});
const rt::RoomCodeRegistrar hide_code("qmrHideSeek", {hide_and_seek, {}});

}  // namespace
