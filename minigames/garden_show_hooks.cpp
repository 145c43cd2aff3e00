#include "minigames/garden_show_hooks.h"

#include "minigames/minigame_util.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/transitions/oFadeIn.h"
#include "world/shared/world_util.h"

namespace minigames {

rt::Instance* OpenShowPiece(std::string_view object, const std::function<void()>& stand_in_end,
                            double x, double y, std::string_view layer) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) {
    WaitingFor(object, "stand-in ends at once");
    if (stand_in_end) stand_in_end();
    return nullptr;
  }
  // A second call returns the first instance, unmoved and on its own layer.
  if (rt::Instance* there = rt::instance_find(*t, 0)) return there;
  return rt::layer_exists(layer) ? rt::instance_create_layer(x, y, layer, *t)
                                 : rt::instance_create_depth(x, y, 0, *t);
}

rt::Instance* OpenScene(std::string_view scene, double x, double y, std::string_view layer) {
  return OpenShowPiece(scene, {}, x, y, layer);
}

void FadeToRoom(std::string_view room, int timer) {
  const rt::Room r = rt::room_get_index(room);
  if (!r.valid()) {
    rt::log("fade: no room " + std::string(room));
    return;
  }
  oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
  f->rm = r;
  f->timer = timer;
}

}  // namespace minigames
