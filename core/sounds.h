// Sounds by handle for the menus and collection screens: every call skips a handle that names no
// sound (a name not in the manifest yet), so a screen whose sounds are still to come stays quiet
// instead of failing.
#pragma once

#include "runtime/types.h"

namespace sounds {

/// Starts a sound once (not looping) at the given priority.
void Play(rt::Sound s, int priority = 0);
/// Starts it looping.
void Loop(rt::Sound s);
/// Starts it again only once the last voice of it has finished.
void PlayUnlessPlaying(rt::Sound s);
/// Stops every voice of it.
void Stop(rt::Sound s);
bool Playing(rt::Sound s);

}  // namespace sounds
