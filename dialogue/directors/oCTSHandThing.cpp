#include "dialogue/directors/oCTSHandThing.h"

#include "assets/names.h"
#include "chases/jumpscares.h"
#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kSteer = 0.05;  // of the way to the Hand's x, each frame
}  // namespace

void oCTSHandThing::on_create() {
  sprite_index = sCTSHandThing;
}

void oCTSHandThing::on_step() {
  if (walk) y += spd;
  oMousePlayer* h = cts::Hand();
  if (!h) return;
  if (follow) x += (h->x - x) * kSteer;
  // It has reached the running Hand: the scare, once; the Hand stands still after it.
  if (h->state != "IDLE" && y > h->y) {
    if (!rt::instance_exists<oJumpscare>())
      rt::instance_create_depth<oJumpscareHand>(0, 0, world::kTopDepth);
    cts::ShowLayer("Blur", true);
    h->state = "IDLE";
    h->idle = true;
    cts::CameraOn(cts::Role("caught", 0));
  }
}

void oCTSHandThing::on_draw() {
  rt::draw_sprite(sHandThingShadow, 0, x, y);
  draw_self();
}

void oCTSHandThing::dump_fields(nlohmann::json& out) const {
  out["walk"] = walk;
  out["spd"] = spd;
  out["follow"] = follow;
}

void oCTSHandThing1::on_create() {
  sprite_index = sCTSHandThing1;
}

void oCTSHandThing1::on_draw() {
  rt::draw_sprite(sHandThingShadow, 0, x, y);
  draw_self();
}

RT_DEFINE_OBJECT(oCTSHandThing)
RT_DEFINE_OBJECT(oCTSHandThing1)
