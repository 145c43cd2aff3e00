// Checkpoint rooms: on every fresh entry their start code records where continuing leads
// (deathRoom) and the act, and most of them save both files.
#pragma once

#include <string_view>
#include <vector>

enum class CheckpointSave {
  None,              // the resume room changes in memory only, saved by the next save
  SaveGame,          // the progress file, which always ends with the settings file
  SaveUnlessReplay,  // the fight rooms: only while the fights are played in the story's order
};

struct Checkpoint {
  std::string_view room;
  int act;  // 0: the act is left as it is
  std::string_view resume;
  CheckpointSave save;
  // Other fields the row writes before saving.
  bool setStartGame = false;
  bool closePausing = false;
  int setAfterFight = -1;  // -1 untouched, else 0 or 1
  bool clearHandLantern = false;
};

/// Every room that writes the checkpoint, in the order of the game.
const std::vector<Checkpoint>& CheckpointTable();
/// True for a room the game itself writes as the place to resume in: a row's resume room, a
/// checkpoint written outside the table (the well's iron door, the flashlight strand's rooms), or
/// the new game's first room. A stored name that is none of these is damage, never a checkpoint.
bool IsResumeRoom(std::string_view name);
/// The row of a room, or null.
const Checkpoint* CheckpointFor(std::string_view room);
/// Writes the room's checkpoint into the controller and saves as its row says; false (nothing
/// done) when the room has no row or there is no controller.
bool WriteCheckpoint(std::string_view room);
