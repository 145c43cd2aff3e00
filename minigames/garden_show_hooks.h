// The garden show's scenes and props that other subsystems build: the host's lines (Dialogue
// scenes I), the failure room's actors and the afternoon director (Directors I), the Watcher's
// catch and the task reset (Chases). The games open them by name; a piece not built yet is a
// stand-in that logs once and does at once what the piece would do at its end, so the show goes on.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/object.h"

namespace minigames {

/// Opens a scene (or actor) on layer "Text" unless one is already there; null when it is not
/// built, after the stand-in end has run.
rt::Instance* OpenShowPiece(std::string_view object, const std::function<void()>& stand_in_end,
                            double x = 0, double y = 0, std::string_view layer = "Text");

/// The fade `oFadeIn` to a room by name, with its timer (30 unless given).
void FadeToRoom(std::string_view room, int timer = 30);

}  // namespace minigames
