// The hand world's narrator: a nameless box at the bottom of the screen with a tick per typed
// character, and its older form with a border and a blip. Thirteen of its boxes end in a
// question; the yes/no box answers by room.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DialogueScene.h"

namespace narrator {

inline constexpr double kBoxWidth = 270;

/// A narrator box of translated pages.
SceneForm Box(std::vector<std::string> keys, const char* end_sound = "aTextFinished");
/// The older form: English lines, border, blip.
SceneForm LegacyBox(std::vector<std::string> lines, const char* end_sound = "");

/// The end of a prompt: the yes/no box at a depth (or on a layer), its backdrop colour.
void OpenYesNoAtDepth(double depth, int backdrop = -1);
void OpenYesNoOnLayer(const char* layer, int backdrop = -1);

/// The camera on the anchor the room named for one role ("meeting", "find", "garden 1" ...), in
/// the directors' registry of named anchors; a room that names none keeps the camera where it is
/// and the log says so once.
void CameraOnPoint(std::string_view role);

}  // namespace narrator

namespace narrator {

/// How a prompt hands over to the yes/no box.
struct PromptEnd {
  double depth = 0;
  const char* layer = nullptr;  // set: the box on this layer instead of at `depth`
  int backdrop = -1;            // the box's backdrop colour; -1 keeps its own
  bool freeze = true;           // the Hand held still until the box takes over
  const char* state = "IDLE";   // and its state (null: left alone)
};
/// The yes/no box as the prompt's end says, and the Hand held.
void EndPrompt(const PromptEnd& end);

}  // namespace narrator

namespace narrator {

/// The day-2 find's last word: once the ring's popup has closed, the find's director opens the
/// narrator's box about the ring, whose end lets the director go on to the gardener's sad scene.
/// Without it the director would hold the Hand for good.
void OpenFindEpilogue();

}  // namespace narrator
