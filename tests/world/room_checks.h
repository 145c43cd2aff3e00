// Checks the room tours share: a log line that says a room is broken, and the walk from where the
// Hand stands to the zones and doors of its room.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/room.h"

class oMousePlayer;

namespace worldtest {

/// A log line that tells a room is broken: a missing map, sprite, room, file, field or layer, a bad
/// value, an asset asked for by a name no manifest holds.
bool IsErrorLine(std::string line);

/// The room just entered, checked as the room tours do: its map is a file of the game, no log
/// line since the log was last cleared says it is broken, and its Hand (if any) stands inside it.
void ExpectEnteredCleanly(const std::string& room);

/// True while the room's Hand is still on its way in: a fall that has landed and will get up by
/// itself, or the jump out of the well; entering such a room, a tour waits for the Hand.
bool HandStillComing();
inline constexpr int kHandArrivalFrames = 400;

/// What a walk must reach: doors, markers, talk zones and trigger zones big enough to step on.
bool IsRouteTarget(const rt::PlacedInstance& p);

/// The placed instances of the current room that `target` picks and the Hand can't walk to from
/// where it stands: a search over a grid of the room's floor, the walls grown by the Hand's half
/// size; touching one is enough. `targets` is how many were picked.
std::vector<const rt::PlacedInstance*> Unreachable(
    const oMousePlayer& hand, const std::function<bool(const rt::PlacedInstance&)>& target,
    int& targets);

/// Every object class named in a string of the game's sources (a scene opened by name, a prop
/// destroyed by name, a field's class): each quoted name of the form `oName` (or `oqmrName`), with
/// the files that quote it. Reads the game's source folders under `root`.
std::map<std::string, std::set<std::string>> ClassNamesInSources(const std::filesystem::path& root);
/// Every class the room maps under `dir` place, with the maps that place it.
std::map<std::string, std::set<std::string>> PlacedClasses(const std::filesystem::path& dir);
/// The names of `named` that are neither a class of the game nor in `to_come`, each with where it
/// is named ("oTextHandpal44 (in dialogue/x.cpp)").
std::vector<std::string> UnknownClassNames(const std::map<std::string, std::set<std::string>>& named,
                                           const std::function<bool(const std::string&)>& to_come);

}  // namespace worldtest
