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

}  // namespace chapter
