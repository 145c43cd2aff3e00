/*
 * Walks Ziz down the room while walk is set and, when timer 0 runs out, creates the fade and gives
 * it the next room.
 */
#include "dialogue/actors/oZizRun.h"

#include "assets/names.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/transitions/oFadeIn.h"

namespace {
constexpr double kFadeDepth = -999999999;
constexpr double kShadowAbove = 21;  // px above his position
}  // namespace

void oZizRun::on_create() {
  sprite_index = sZizRun;
  image_speed = 1;
}

void oZizRun::on_step() {
  if (walk) y += spd;
}

void oZizRun::on_alarm(int n) {
  // Other timers are ignored. walk is not cleared below, so he keeps walking after the fade is
  // created.
  if (n != kFadeTimer) return;
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, kFadeDepth);
  f->rm = rt::room_get_index("ctsWoodsEnd");
}

void oZizRun::on_draw() {
  rt::draw_sprite_ext(sPlayerShadow, 0, x, y - kShadowAbove, 1, 1, 0, rt::c_white, image_alpha);
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
}

void oZizRun::dump_fields(nlohmann::json& out) const {
  out["spd"] = spd;
  out["walk"] = walk;
}

RT_DEFINE_OBJECT(oZizRun)
