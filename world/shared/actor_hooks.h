// Fields of actors that other files build later and that the world's objects read or write. The
// actor's file plugs its hook in (once, at start-up); while a hook is empty the world logs once
// and does the nearest thing it can without it (said at each hook).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "runtime/object.h"

struct WorldActorHooks {
  /// oCTSTrainingFish.dodged += 1, for one dive tutorial. Without it the dash is not counted.
  std::function<void(rt::Instance& tutorial)> trainingFishDodged;
};
WorldActorHooks& ActorHooks();

/// A value a room's preset or a zone row writes into a field of an actor. A field that holds an
/// instance (a light's `follow`) is given the class name of the instance meant, the first of it in
/// the room; the empty name means none.
using ActorFieldValue = std::variant<double, bool, std::string>;
/// Writes one field of an instance of the actor's class; false for a field it does not know.
using ActorFieldSetter =
    std::function<bool(rt::Instance& actor, std::string_view field, const ActorFieldValue& value)>;
/// Field setters by class name. An actor's file registers its own (once, at start-up), so that
/// presets and zone rows can write `dark`, `state`, `a` ... before the world knows the class.
std::unordered_map<std::string, ActorFieldSetter>& ActorFieldSetters();
/// Reads one field of an instance of the actor's class; nullopt for a field it does not know.
using ActorFieldGetter = std::function<std::optional<ActorFieldValue>(const rt::Instance& actor,
                                                                      std::string_view field)>;
std::unordered_map<std::string, ActorFieldGetter>& ActorFieldGetters();

namespace world {
/// Logs once that a step waits for the named hook.
void missing_hook(std::string_view what);
/// Writes a field of a placed actor through the setter of its class (or of a parent class); logs
/// once and leaves the field out while no setter knows it.
void set_field(rt::Instance& actor, std::string_view field, const ActorFieldValue& value);
/// Reads a field of a placed actor through the getter of its class; logs once and gives nullopt
/// while no getter knows it.
std::optional<ActorFieldValue> get_field(const rt::Instance& actor, std::string_view field);
}  // namespace world
