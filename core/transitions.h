// Room changes that Core asks for but the world's fades carry out. The world subsystem installs
// its fade (oFadeIn with its target room) here; until it does, the change is made directly.
#pragma once

#include <functional>

#include "runtime/types.h"

/// Fades to a room, the fade standing at `depth`.
using FadeToRoomHandler = std::function<void(rt::Room room, double depth)>;

/// Installs the world's fade (an empty handler restores the direct change).
void SetFadeToRoomHandler(FadeToRoomHandler handler);
/// Fades to the room through the installed handler, else changes room at the end of the frame.
void FadeToRoom(rt::Room room, double depth);
