/*
 * Shares one hook table, built on first call so start-up code can fill it in any order.
 */
#include "world/actor_hooks.h"

#include <string>

#include "runtime/log.h"

WorldActorHooks& ActorHooks() {
  static WorldActorHooks hooks;
  return hooks;
}

namespace world {

void missing_hook(std::string_view what) {
  rt::log_once(std::string(what) + ": its actor has plugged in no hook yet; this step is left out");
}

}  // namespace world
