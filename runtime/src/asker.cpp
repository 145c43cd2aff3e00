/*
 * Keeps one global pointer to the current asker, which Asking scopes swap and restore, and reads
 * it to word missing-asset warnings.
 */
#include "asker.h"

#include "core.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"

namespace rt::detail {

namespace {
const Instance* g_asking = nullptr;
}

const Instance* asking_instance() {
  return g_asking;
}

Asking::Asking(const Instance* i) : previous_(g_asking) {
  g_asking = i;
}
Asking::~Asking() {
  // Scopes must end in reverse order of their start, or a stale asker comes back.
  g_asking = previous_;
}

void warn_missing_asset(std::string_view kind, std::string_view name) {
  if (name.empty()) return;
  std::string who;
  RuntimeCore* c = core_if_any();
  // Stays empty without a core or a valid current room, which picks the wording below.
  const std::string room = c && c->current.valid() ? room_get_name(c->current) : "";
  if (g_asking)
    who = std::string(g_asking->object_name()) + (room.empty() ? "" : " in " + room);
  else if (!room.empty())
    who = "the code of room " + room;
  else
    who = "the game outside any room";
  warn_once(std::string(kind) + " \"" + std::string(name) + "\" is not in the manifest (asked by " +
            who + ")");
}

}  // namespace rt::detail
