#include "flashlight/oControlsContinue.h"

#include "core/globals.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {
constexpr int kReadFrames = 60;  // the press that ended the photos is not taken for this one
}  // namespace

void oControlsContinue::on_create() {
  alarm[0] = kReadFrames;
}

void oControlsContinue::on_alarm(int n) {
  if (n == 0) accept = true;
}

void oControlsContinue::on_step() {
  if (!accept || rt::instance_exists<oFadeIn>()) return;
  if (!global.keyInteract && !global.keyLight && !global.mouseClickPressed) return;
  auto* fade = rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
  fade->rm = rt::room_get_index("lvHouse");
  accept = false;
}

RT_DEFINE_OBJECT(oControlsContinue)
