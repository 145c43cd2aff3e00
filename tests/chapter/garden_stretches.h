// The step tables of the first three stretches (act 1, the garden's first day, the board's
// quests), for roads that play part of a stretch and go their own way from one of its steps.
#pragma once

#include <functional>
#include <vector>

#include "chapter/autoplayer.h"

namespace chapter {

std::vector<Step> ActOneSteps();
std::vector<Step> GardensFirstDaySteps();
std::vector<Step> BoardsQuestsSteps();
/// The board's hide-and-seek as the stretch plays it: to the nearest handpal still hidden.
std::function<void(Autoplayer&)> HideAndSeekSkill();
/// The shed's dial lock turned to the code the flowers show (or, reversed, the other way each
/// time), position by position: a right turn where a flower shows the bright bloom, a left turn
/// elsewhere, each held for a full turn and on until the dial clicks its symbol in (a turn back
/// first undoes what the last turn left over).
std::function<void(Autoplayer&)> TurnTheFlowersCode(bool reversed = false);

}  // namespace chapter
