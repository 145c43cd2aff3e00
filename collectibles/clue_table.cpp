/*
 * Keeps the clues' picture frames in one constant table and builds the text keys and the printed
 * number from a clue's number.
 */
#include "collectibles/clue_table.h"

namespace {

constexpr std::array<ClueRow, kCluesInPlay> kClues{{
    {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},
    {9, 0},   {10, 10}, {11, 9},  {12, 11}, {13, 13}, {14, 12}, {15, 14}, {16, 0},  {17, 0},
}};

}  // namespace

const std::array<ClueRow, kCluesInPlay>& ClueTable() {
  return kClues;
}

std::string ClueNameKey(int clue) {
  return "clueName_" + std::to_string(clue);
}

std::string ClueDescKey(int clue) {
  return "clueDesc_" + std::to_string(clue);
}

// Clue 7 becomes 07 and clue 12 stays 12.
std::string ClueNumber(int clue) {
  return (clue < 10 ? "0" : "") + std::to_string(clue);
}
