/*
 * Holds the tables through which actors' fields are read and written by name, and the lookups over
 * them. Each table is a function-local static built on first call, so registering during static
 * initialisation works in whatever order the files are initialised.
 */
#include "world/shared/actor_hooks.h"

#include <string>

#include "runtime/log.h"

WorldActorHooks& ActorHooks() {
  static WorldActorHooks hooks;
  return hooks;
}

std::unordered_map<std::string, ActorFieldSetter>& ActorFieldSetters() {
  static std::unordered_map<std::string, ActorFieldSetter> setters;
  return setters;
}

std::unordered_map<std::string, ActorFieldGetter>& ActorFieldGetters() {
  static std::unordered_map<std::string, ActorFieldGetter> getters;
  return getters;
}

namespace world {

std::optional<ActorFieldValue> get_field(const rt::Instance& actor, std::string_view field) {
  for (const rt::ObjectType* t = &actor.type(); t; t = t->parent()) {
    auto it = ActorFieldGetters().find(t->name());
    if (it == ActorFieldGetters().end() || !it->second) continue;
    // A getter that answers nullopt passes the field on to the parent class, so a subclass's
    // getter need only know the fields it adds.
    if (std::optional<ActorFieldValue> v = it->second(actor, field)) return v;
  }
  // The suffix tells a failed read from a failed write in the log.
  missing_hook(std::string(actor.type().name()) + "." + std::string(field) + " (read)");
  return std::nullopt;
}

void set_field(rt::Instance& actor, std::string_view field, const ActorFieldValue& value) {
  for (const rt::ObjectType* t = &actor.type(); t; t = t->parent()) {
    auto it = ActorFieldSetters().find(t->name());
    if (it != ActorFieldSetters().end() && it->second && it->second(actor, field, value)) return;
  }
  missing_hook(std::string(actor.type().name()) + "." + std::string(field));
}

void missing_hook(std::string_view what) {
  rt::log_once(std::string(what) + ": its actor has plugged in no hook yet; this step is left out");
}

}  // namespace world
