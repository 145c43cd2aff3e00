/*
 * Wraps runtime calls so that the games can use sounds, vibration and objects of other subsystems
 * without checking first whether they are there. Objects are looked up by name at each call, and a
 * missing class gives null, false or no action. Setting a state by name goes through a table of
 * functions that the owning subsystem fills beforehand.
 */
#include "minigames/minigame_util.h"

#include <string>

#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/vibration.h"

namespace minigames {

bool InRoom(std::string_view name) {
  return rt::room_get_name(rt::room()) == name;
}

void Play(rt::Sound s, bool loop) {
  // An invalid sound is skipped silently, so callers need no test of their own.
  if (s.valid()) rt::audio_play_sound(s, 0, loop);
}

void PlayLoopIfSilent(rt::Sound s) {
  if (s.valid() && !rt::audio_is_playing(s)) rt::audio_play_sound(s, 0, true);
}

void Stop(rt::Sound s) {
  if (s.valid()) rt::audio_stop_sound(s);
}

bool Playing(rt::Sound s) {
  return s.valid() && rt::audio_is_playing(s);
}

void WaitingFor(std::string_view object, std::string_view what) {
  rt::log_once(std::string(what) + ": waiting for " + std::string(object) +
               " (not in the game yet)");
}

rt::Instance* CreateNamed(std::string_view object, double x, double y, std::string_view layer,
                          const std::function<void(rt::Instance&)>& then) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) {
    WaitingFor(object, "create");
    return nullptr;
  }
  // When the room lacks the named layer, the instance is still made, at depth 0. The callback runs
  // before the pointer is returned, and not at all when creation fails.
  rt::Instance* i = rt::layer_exists(layer) ? rt::instance_create_layer(x, y, layer, *t)
                                            : rt::instance_create_depth(x, y, 0, *t);
  if (i && then) then(*i);
  return i;
}

rt::Instance* CreateNamedAtDepth(std::string_view object, double x, double y, double depth) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) {
    WaitingFor(object, "create");
    return nullptr;
  }
  return rt::instance_create_depth(x, y, depth, *t);
}

void DestroyNamed(std::string_view object) {
  if (const rt::ObjectType* t = rt::object_find(object)) rt::instance_destroy_all(*t);
}

bool ExistsNamed(std::string_view object) {
  const rt::ObjectType* t = rt::object_find(object);
  return t && rt::instance_find(*t, 0);
}

void RumbleConstant(double strength, int frames) {
  if (global.vibration) rt::vibration_constant(strength, 0, frames);
}

// The division is between whole numbers: 15 frames over 2 pulses gives 7 each. Zero pulses keeps
// the full length and avoids dividing by zero.
void RumblePulse(double strength, int pulses, int frames) {
  // The pulses share the whole length between them.
  if (global.vibration)
    rt::vibration_pulse(strength, 0, pulses, pulses > 0 ? frames / pulses : frames);
}

}  // namespace minigames

#include <map>

namespace minigames {

namespace {
// Built on first use, so a setter can be registered during static initialisation, whatever order
// the source files are initialised in. The transparent comparison lets a string_view be looked up
// without making a string.
std::map<std::string, StateSetter, std::less<>>& setters() {
  static std::map<std::string, StateSetter, std::less<>> s;
  return s;
}
}  // namespace

void RegisterStateSetter(std::string_view object, StateSetter setter) {
  // A second registration for the same name replaces the first.
  setters()[std::string(object)] = std::move(setter);
}

void SetNamedState(std::string_view object, std::string_view state) {
  const rt::ObjectType* t = rt::object_find(object);
  // With no instance there is nothing to set, so this returns before a missing setter could be
  // logged.
  if (!t || !rt::instance_find(*t, 0)) return;
  auto it = setters().find(object);
  if (it == setters().end() || !it->second) {
    WaitingFor(object, "set state");
    return;
  }
  rt::for_each_instance(*t, [&](rt::Instance& i) { it->second(i, state); });
}

}  // namespace minigames
