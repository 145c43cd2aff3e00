// Stand-ins for actors other parts of the game build later. Each is a plain instance registered
// under the actor's name only while no class of that name exists, so once the real actor is built
// the tests meet it instead; a test that reads a stand-in's own fields says so when that happens.
#pragma once

#include <gtest/gtest.h>

#include "runtime/object.h"

namespace worldtest {

#define WORLD_STAND_IN(Cls, Name)                                               \
 public:                                                                        \
  using super = rt::Instance;                                                   \
  static const rt::ObjectType& object_type() {                                  \
    static const rt::ObjectType t(Name, &rt::Instance::object_type(),           \
                                  []() -> rt::Instance* { return new Cls(); }); \
    return t;                                                                   \
  }                                                                             \
  const rt::ObjectType& type() const override {                                 \
    return object_type();                                                       \
  }                                                                             \
                                                                                \
 private:

/// The class the game knows by T's name: T itself, registered now, while nothing else has it.
template <class T>
const rt::ObjectType& actor_type() {
  if (!rt::object_find(T::object_type().name()))
    static const rt::ObjectRegistrar reg(T::object_type());
  return *rt::object_find(T::object_type().name());
}

/// True when T's name still stands for T (the real actor is not built yet).
template <class T>
bool stand_in_in_use() {
  return &actor_type<T>() == &T::object_type();
}

}  // namespace worldtest
