// Fields of actors that other files build later and that the world's objects read or write. The
// actor's file plugs its hook in (once, at start-up); while a hook is empty the world logs once
// and does the nearest thing it can without it (said at each hook).
#pragma once

#include <functional>
#include <string_view>

#include "runtime/object.h"

struct WorldActorHooks {
  /// oCTSTrainingFish.dodged += 1, for one dive tutorial. Without it the dash is not counted.
  std::function<void(rt::Instance& tutorial)> trainingFishDodged;
};
WorldActorHooks& ActorHooks();

namespace world {
/// Logs once that a step waits for the named hook.
void missing_hook(std::string_view what);
}  // namespace world
