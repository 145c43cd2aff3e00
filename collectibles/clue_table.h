// The clue table: the eighteen clues of chapter 1, in clue order, with the picture frame the clue
// book shows for each. Several clues share a picture (the loose pages all show the buried one).
#pragma once

#include <array>
#include <string>

#include "core/oSettings.h"

struct ClueRow {
  int clue;
  int viewerFrame;  // frame of sCluesCH1
};

/// The eighteen rows, clue 0 first.
const std::array<ClueRow, kCluesInPlay>& ClueTable();
/// "clueName_N" and "clueDesc_N" (no leading zero).
std::string ClueNameKey(int clue);
std::string ClueDescKey(int clue);
/// The clue's number as the book prints it: two digits.
std::string ClueNumber(int clue);
