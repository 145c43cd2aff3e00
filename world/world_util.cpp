/*
 * Looks a class up by name on each call, then searches its instances; an unknown name gives null,
 * just as finding no instance does.
 */
#include "world/world_util.h"

#include "runtime/collision.h"

namespace world {

rt::Instance* first_named(std::string_view object_name) {
  const rt::ObjectType* t = rt::object_find(object_name);
  return t ? rt::instance_find(*t, 0) : nullptr;
}

rt::Instance* meeting_named(const rt::Instance& self, std::string_view object_name) {
  const rt::ObjectType* t = rt::object_find(object_name);
  return t ? rt::instance_place(self, self.x, self.y, *t) : nullptr;
}

}  // namespace world
