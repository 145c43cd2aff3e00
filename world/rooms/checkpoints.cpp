#include "world/rooms/checkpoints.h"

#include <string>

#include "core/oSettings.h"
#include "core/save_progress.h"
#include "runtime/room.h"

namespace {
using S = CheckpointSave;
}  // namespace

const std::vector<Checkpoint>& CheckpointTable() {
  static const std::vector<Checkpoint> table{
      {"PCINTRO", 1, "PCINTRO", S::SaveGame, true},
      {"lvGarden", 2, "lvGarden", S::SaveGame, true},
      {"lvGardenDay1", 3, "lvGardenDay1", S::SaveGame},
      {"qmrRida2", 0, "lvGardenDay1", S::None},
      {"qmrHoopin", 0, "lvGardenDay1", S::None, false, true},
      {"qmrHideSeek", 0, "lvGardenDay1", S::None, false, true},
      {"qmrRockPaperScissors", 0, "lvGardenDay1", S::None},
      {"lvGardenWell", 0, "lvGardenDay1", S::None},
      {"lvGardenWell2", 4, "lvGardenWell2", S::SaveGame, false, false, 0},
      {"lvWellTrainingRoom", 4, "lvWellTrainingRoom", S::SaveGame},
      {"lvElevatorStart", 4, "lvElevatorStart", S::SaveGame},
      {"lvFight1", 4, "lvFightStart1", S::SaveUnlessReplay},
      {"lvFight2", 4, "lvFightStart2", S::SaveUnlessReplay},
      {"lvFight3", 4, "lvFightStart3", S::SaveUnlessReplay},
      {"lvBoxersElevatorDown", 5, "lvBoxersWell2", S::SaveGame},
      {"lvBoxersElevatorUp", 5, "lvBoxersWell1", S::SaveGame},
      {"lvBoxersWell2", 5, "lvBoxersWell2", S::SaveGame, false, false, 1},
      {"ctsBoxersWell3", 5, "ctsBoxersWell3", S::SaveGame},
      {"lvGardenDay2", 6, "lvGardenDay2", S::SaveGame},
      {"lvWoodsLake", 6, "lvWoodsLake", S::SaveGame},
      {"lvGardenLake", 6, "lvGardenLake", S::SaveGame},
      {"lvGardenLakeStart", 6, "lvGardenLakeStart", S::SaveGame},
      {"lvGardenLakeStart1", 6, "lvGardenLakeStart1", S::SaveGame},
      {"lvGardenLakeEnd", 6, "lvGardenLakeEnd", S::SaveGame},
      {"lvGardenLakeCabin", 6, "lvGardenLakeCabin", S::SaveGame},
      {"lvGardenLakeCabin2", 7, "lvGardenLakeCabin2", S::SaveGame, false, false, -1, true},
      {"lvWoodsLake1", 7, "lvWoodsLake1", S::SaveGame},
      {"lvWoodsLake2", 7, "lvWoodsLake2", S::SaveGame},
      {"lvWoodsLake3", 7, "lvWoodsLake3", S::SaveGame},
      {"lvRidaBasement", 7, "lvRidaBasement", S::SaveGame},
      {"lvZizVentStart", 7, "lvZizVentStart", S::SaveGame},
      {"lvZizVentEnd", 7, "lvRidaBasementSneak", S::SaveGame},
      {"ctsWoodsEndStart", 7, "ctsWoodsEndStart", S::SaveGame},
      {"lvGardenLabyrinth", 8, "lvGardenLabyrinth", S::SaveGame},
      {"lvLabyrinth", 8, "lvLabyrinth", S::SaveGame},
      {"qmrLabyrinth", 8, "qmrLabyrinth1", S::SaveGame},
      {"lvGardenLabyrinth2", 8, "lvGardenLabyrinth2", S::SaveGame},
  };
  return table;
}

namespace {

// Resume rooms written by code outside the table: the iron door in the well's storage room
// (dialogue/scenes/well/oWellDoorFight.cpp) and the flashlight strand's saves
// (flashlight/rooms/streets.cpp).
constexpr std::string_view kOtherResumeRooms[] = {"lvBoxersWell2", "lvHouseOutside",
                                                   "lvStreetSave"};
// A new game, and a load that found nothing, resume here.
constexpr std::string_view kNewGameRoom = "PCINTRO";

}  // namespace

bool IsResumeRoom(std::string_view name) {
  if (name == kNewGameRoom) return true;
  for (std::string_view r : kOtherResumeRooms)
    if (r == name) return true;
  for (const Checkpoint& c : CheckpointTable())
    if (c.resume == name) return true;
  return false;
}

const Checkpoint* CheckpointFor(std::string_view room) {
  for (const Checkpoint& c : CheckpointTable())
    if (c.room == room) return &c;
  return nullptr;
}

bool WriteCheckpoint(std::string_view room) {
  const Checkpoint* c = CheckpointFor(room);
  oSettings* s = Controller();
  if (!c || !s) return false;
  // A fight replayed from the fight choice leaves the checkpoint alone: writing the act and the
  // resume room without saving would let the next settings save name act 4 while the saved game
  // still resumes in act 5.
  if (c->save == S::SaveUnlessReplay && s->afterFight) return true;
  if (c->act > 0) s->currentAct = c->act;
  // A resume room that is in the room table is kept as the room; one that is not yet (rooms of
  // later areas) by its name, which the progress file stores either way.
  const rt::Room r = rt::room_get_index(c->resume);
  if (r.valid())
    s->deathRoom = r;
  else
    s->deathRoom = std::string(c->resume);
  if (c->setStartGame) s->startGame = true;
  if (c->closePausing) s->pausing = false;
  if (c->setAfterFight >= 0) s->afterFight = c->setAfterFight == 1;
  if (c->clearHandLantern) s->handLantern = false;
  const bool save = c->save == S::SaveGame || (c->save == S::SaveUnlessReplay && !s->afterFight);
  if (save) SaveGame();
  return true;
}
