// What the start code of many rooms shares.
#pragma once

#include <string_view>

/// Makes the controller when a room is entered without it (a run started in a later room with
/// --room); placed first in its room's order, so that it steps before the Hand as in the game.
void EnsureController();

/// True when the current room's layout places an instance of the named class (presets run before
/// the instances placed after them exist).
bool RoomPlaces(std::string_view object_name);
