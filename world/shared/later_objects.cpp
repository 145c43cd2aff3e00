/*
 * Keeps one shared set of hooks, created on first call, and answers no, with a log line, for an
 * empty one.
 */
#include "world/shared/later_objects.h"

#include <string>

#include "runtime/log.h"

LaterObjectHooks& LaterObjects() {
  static LaterObjectHooks hooks;
  return hooks;
}

namespace world {

bool AskLater(const std::function<bool()>& hook, const char* what) {
  if (hook) return hook();
  rt::log_once(std::string("world: no hook for ") + what + " yet; taken as absent");
  return false;
}

}  // namespace world
