// Ziz's voice in the vents and at his house: boxes with no one on screen.
#pragma once

#include "dialogue/DialogueScene.h"

namespace ziz_scenes {

inline constexpr const char* kVentPuzzle = "oZizVent";
inline constexpr double kFrontmost = -9999999999999;
inline constexpr int kHintFrames = 100;

/// A box of Ziz's voice alone.
SceneForm Voice(const char* keys, int pages);
/// The vent puzzle picks its right vent anew and hints it (when it is there).
void PuzzleAgain();

}  // namespace ziz_scenes
