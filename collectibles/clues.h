// Clues: eighteen flags of the controller (c00..c17), each found once. Finding one shows the clue
// toast and saves the settings file, where the collection lives; the controller itself notices
// when all eighteen are found.
#pragma once

/// No clue (what a talk zone without one carries).
inline constexpr int kNoClue = -1;

/// Grants a clue found at the end of a dialogue: sets its flag and shows the toast the first
/// time (at (x, y), the caller's place), and saves the settings every time, also for a clue
/// already found. kNoClue does nothing.
void CluesCollect(int clue, double x = 0, double y = 0);

#ifndef NDEBUG
/// Debug builds only: marks c00..c19 found, with no toast and no save (for trying the endings).
void CluesCollectAll();
#endif
