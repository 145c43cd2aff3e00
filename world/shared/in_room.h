// Which room the game is in, asked by name: many scenery rules hold in a handful of rooms only.
#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/room.h"

namespace world {

/// True when the current room is one of the named rooms.
inline bool InRoom(std::initializer_list<std::string_view> names) {
  const std::string& here = rt::room_get_name(rt::room());
  for (std::string_view n : names)
    if (here == n) return true;
  return false;
}

}  // namespace world
