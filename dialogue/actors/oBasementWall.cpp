/*
 * Covers the view with the wall's picture and puts the Hand in "IDLE" until the exit. Timer 0 lets
 * interact count after five frames; timer 1 removes the wall two frames after the press, so the
 * pressed button is seen before the Hand goes back to "MOVE". The sprites named in ShowTop are
 * hidden for as long as the wall is up.
 */
#include "dialogue/actors/oBasementWall.h"

#include "assets/names.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kDepth = -999999;
constexpr int kAcceptFrames = 5, kLeaveFrames = 2;

void ShowTop(bool visible) {
  world::with_named("oRidaBasementTop", [visible](rt::Instance& t) { t.visible = visible; });
}
}  // namespace

void oBasementWall::on_create() {
  if (oMousePlayer* h = cts::Hand()) h->state = "IDLE";
  cts::Play(aOpen);
  cts::Stop(aClose);
  ShowTop(false);
  alarm[0] = kAcceptFrames;
}

void oBasementWall::on_step() {
  depth = kDepth;
  ShowTop(false);
  if (accept && global.keyInteract) {
    i = 0;
    // Cleared at once, so a second press cannot restart the two-frame timer.
    accept = false;
    cts::Play(aClose);
    cts::Stop(aOpen);
    alarm[1] = kLeaveFrames;
  }
}

void oBasementWall::on_alarm(int n) {
  if (n == 0) {
    accept = true;
  } else if (n == 1) {
    ShowTop(true);
    rt::instance_destroy(this);
    if (oMousePlayer* h = cts::Hand()) {
      h->state = "MOVE";
      h->idle = false;
    }
  }
}

void oBasementWall::on_draw() {
  rt::draw_sprite(sBasementWall, 0, rt::view_x(), rt::view_y());
}

void oBasementWall::on_draw_gui() {
  rt::draw_sprite(sHUDButton, i, 0, 0);
}

void oBasementWall::dump_fields(nlohmann::json& out) const {
  out["i"] = i;
  out["accept"] = accept;
}

RT_DEFINE_OBJECT(oBasementWall)
