// The garden show's scenes and props that other subsystems build: the host's lines and the
// Watcher's (the dialogue scenes), the failure room's actors and the afternoon director (not built
// yet). The scenes have no headers of their own, so the games open them by name; an actor not
// built yet is a stand-in that logs once and does at once what the actor would do at its end, so
// the show goes on.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/object.h"

namespace minigames {

/// Opens a scene on layer "Text" (else at depth 0) unless one is already there.
rt::Instance* OpenScene(std::string_view scene, double x = 0, double y = 0,
                        std::string_view layer = "Text");

/// Opens an actor not built yet the same way; while it is missing its stand-in end runs at once
/// and the result is null.
rt::Instance* OpenShowPiece(std::string_view object, const std::function<void()>& stand_in_end,
                            double x = 0, double y = 0, std::string_view layer = "Text");

/// The fade `oFadeIn` to a room by name, with its timer (30 unless given).
void FadeToRoom(std::string_view room, int timer = 30);

}  // namespace minigames
