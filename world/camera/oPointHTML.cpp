/*
 * Shakes the anchor first and then eases it toward its target, so each frame's easing already
 * takes back a tenth of the shake's displacement.
 */
#include "world/camera/oPointHTML.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kEaseShare = 0.1;     // of the remaining distance per frame
constexpr double kAboveTargetPx = 10;  // stands this far above what it follows, as the camera does

}  // namespace

void oPointHTML::on_step() {
  if (rt::room_get_name(rt::room()) == "lvHouseOutside") {
    if (const rt::ObjectType* street = rt::object_find("oStreetCTS"))
      rt::with<oCamera>([&](oCamera& c) { c.follow = CameraTarget(*street); });
  }
  // Once the director is gone `follow` keeps its old handle, which resolves to null: the anchor
  // then stays where it is, still shaking if asked.
  if (rt::Instance* director = world::first_named("oCTSAragor")) follow = CameraTarget(director);
  shake_step(*this);
  if (const rt::Instance* t = follow.get()) {
    x += (t->x - x) * kEaseShare;
    y += (t->y - kAboveTargetPx - y) * kEaseShare;
  }
}

void oPointHTML::dump_fields(nlohmann::json& out) const {
  out["shakeRemain"] = shakeRemain;
  out["shakeLength"] = shakeLength;
}

RT_DEFINE_OBJECT(oPointHTML)
