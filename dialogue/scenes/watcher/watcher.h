// The Watcher's voice: no box and no name, only trembling words. The garden show's lines stand in
// the battle font; the nightmare's, the desktop's and the stare's in the Watcher's own sprite font.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueScene.h"

namespace watcher {

inline constexpr const char* kFigure = "oWatcherTalk";
inline constexpr const char* kDoor = "oqmrDoor";

/// A garden-show Watcher scene: English lines at y, wrapped at width, with the aText1 blip.
SceneForm Voice(std::vector<std::string> lines, double y, double width,
                const char* talker = nullptr);
/// A sprite-font scene of the nightmare or the desktop.
SceneForm SpriteFontVoice(std::vector<std::string> lines, double y, bool on_screen,
                          const char* talker = nullptr);
/// The talker moves while the page types and stands on frame 0 once it is typed.
void TalkWhileTyping(const DialogueScene& scene);
/// The middle of the room, where the Watcher leaves its gifts.
double RoomCentreX();
double RoomCentreY();

}  // namespace watcher
