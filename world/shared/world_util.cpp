/*
 * Reaches objects by their class name at run time, so a caller needs no typed access to the class.
 */
#include "world/shared/world_util.h"

#include <string>

#include "runtime/collision.h"
#include "runtime/log.h"

namespace world {

rt::Instance* first_named(std::string_view object_name) {
  const rt::ObjectType* t = rt::object_find(object_name);
  return t ? rt::instance_find(*t, 0) : nullptr;
}

void log_not_built(std::string_view object_name) {
  rt::log_once(std::string(object_name) + ": not built yet; the steps that need it are left out");
}

void with_named(std::string_view object_name, const std::function<void(rt::Instance&)>& fn) {
  const rt::ObjectType* t = rt::object_find(object_name);
  // An unknown name is logged only here; first_named and meeting_named return null without a word.
  if (!t) {
    log_not_built(object_name);
    return;
  }
  rt::for_each_instance(*t, fn);
}

rt::Instance* meeting_named(const rt::Instance& self, std::string_view object_name) {
  const rt::ObjectType* t = rt::object_find(object_name);
  // Tests at the place where self already stands.
  return t ? rt::instance_place(self, self.x, self.y, *t) : nullptr;
}

}  // namespace world
