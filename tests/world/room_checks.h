// Checks the room tours share: a log line that says a room is broken, and the walk from where the
// Hand stands to the zones and doors of its room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/room.h"

class oMousePlayer;

namespace worldtest {

/// A log line that tells a room is broken: a missing map, sprite, room, file, field or layer, a bad
/// value.
bool IsErrorLine(std::string line);

/// The room just entered, checked as the room tours do: its map is a file of the game, no log
/// line since the log was last cleared says it is broken, and its Hand (if any) stands inside it.
void ExpectEnteredCleanly(const std::string& room);

/// What a walk must reach: doors, markers, talk zones and trigger zones big enough to step on.
bool IsRouteTarget(const rt::PlacedInstance& p);

/// The placed instances of the current room that `target` picks and the Hand can't walk to from
/// where it stands: a search over a grid of the room's floor, the walls grown by the Hand's half
/// size; touching one is enough. `targets` is how many were picked.
std::vector<const rt::PlacedInstance*> Unreachable(
    const oMousePlayer& hand, const std::function<bool(const rt::PlacedInstance&)>& target,
    int& targets);

}  // namespace worldtest
