// The choice table: what the yes/no box does with an answer, one row per room (two rooms also
// split by the box's `choice`). Rows are plain data; the answers are small functions built from
// the common consequences (free the Hand, fade to a room, a scene by name, a sound ...).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

class oYesNo;

inline constexpr int kAnyChoice = -1;

struct ChoiceRow {
  std::string_view room;
  int choice;  // kAnyChoice, or the box's `choice` this row answers
  std::function<void(oYesNo&)> yes;
  std::function<void(oYesNo&)> no;
};

/// Every row, in the order they are tried.
const std::vector<ChoiceRow>& ChoiceRoomTable();
/// Runs the current room's row for the box's selection; false (nothing done) when the room has
/// no row for it.
bool RunChoiceRow(oYesNo& box);

