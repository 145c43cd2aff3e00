// What the labyrinth's rooms share with their tests: the presets that read their fields from the
// room's map, and the numbered families of the hedge labyrinth's placed instances.
#pragma once

#include <string>
#include <vector>

#include "world/rooms/room_common.h"

/// A preset whose fields are the custom properties of the map object of that name in the current
/// room: the layout holds the values, the code only that the object has a preset.
Preset MapFields(std::string name);

/// A family of the hedge labyrinth's presets: its objects are named stem1 ... stem<count>.
struct LabyrinthPresetFamily {
  const char* stem;
  int count;
};
const std::vector<LabyrinthPresetFamily>& LabyrinthPresetFamilies();
