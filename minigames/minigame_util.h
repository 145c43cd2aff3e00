// What the garden games share: the room test, sounds by their constants, pictures by language,
// and the objects of other subsystems that the games create or touch by name.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/globals.h"
#include "runtime/object.h"
#include "runtime/types.h"

namespace minigames {

/// True when the current room has that name.
bool InRoom(std::string_view name);

/// Plays a sound once (or looping) at priority 0.
void Play(rt::Sound s, bool loop = false);
/// Starts a looping sound only when it is not playing already.
void PlayLoopIfSilent(rt::Sound s);
/// Stops every voice of the sound.
void Stop(rt::Sound s);
bool Playing(rt::Sound s);

/// The picture of the current language from a table in LanguageTable order.
inline rt::Sprite ByLocale(const std::array<rt::Sprite, 10>& table) {
  const int l = global.locale;
  return table[static_cast<size_t>(l >= 0 && l < 10 ? l : 0)];
}

/// Creates an instance of a class another subsystem builds, when it is built; otherwise writes
/// one line to the log (once per class) and gives null. The caller's `then` runs on the instance.
rt::Instance* CreateNamed(std::string_view object, double x, double y, std::string_view layer,
                          const std::function<void(rt::Instance&)>& then = {});
rt::Instance* CreateNamedAtDepth(std::string_view object, double x, double y, double depth);
/// Destroys every instance of a class by name (nothing when the class is not built).
void DestroyNamed(std::string_view object);
/// True when the named class is built and has an instance.
bool ExistsNamed(std::string_view object);

/// A step of this subsystem that waits on an object of a later one: logs "<what>: waiting for
/// <object>" once per text.
void WaitingFor(std::string_view object, std::string_view what);

/// Vibration, only while the player has it on.
void RumbleConstant(double strength, int frames);
void RumblePulse(double strength, int pulses, int frames);

}  // namespace minigames

namespace minigames {

/// Writes the state string of an object another subsystem owns (the boxing hand, the hoops
/// thrower): that subsystem registers how; until it does, the write is logged once and dropped.
using StateSetter = std::function<void(rt::Instance&, std::string_view state)>;
void RegisterStateSetter(std::string_view object, StateSetter setter);
/// Sets the state of every instance of the named class through its registered setter.
void SetNamedState(std::string_view object, std::string_view state);

}  // namespace minigames
