// The game-over room: the reveal placed here holds the dark before the picture, and the light
// over it stays out until the picture reaches its end.
#include "runtime/room.h"
#include "world/light/lights.h"

namespace {

void light(rt::Instance& i) {
  auto& l = static_cast<oLightGameOver&>(i);
  l.lightType = 1;
  l.a = 0;
}

const rt::RoomCodeRegistrar code("GAMEOVER", {nullptr, {{"light", light}}});

}  // namespace
