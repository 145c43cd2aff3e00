/*
 * Routes room changes through one stored handler, falling back to a direct room_goto that ignores
 * the depth.
 */
#include "core/transitions.h"

#include "runtime/room.h"

namespace {
FadeToRoomHandler& handler() {
  static FadeToRoomHandler h;
  return h;
}
}  // namespace

void SetFadeToRoomHandler(FadeToRoomHandler h) {
  handler() = std::move(h);
}

void FadeToRoom(rt::Room room, double depth) {
  if (handler())
    handler()(room, depth);
  else
    rt::room_goto(room);
}
