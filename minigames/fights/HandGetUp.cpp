/*
 * Drives what follows a won mash: Rise arms four alarms at once, and on_alarm turns them into the
 * wipe, the overlay's end, the Hand's get-up and the fight's return. Subclasses join in through
 * the OnTimer, OnHandUp, OnResume and OnPictureEnd hooks, since the event handlers themselves are
 * final.
 */
#include "minigames/fights/HandGetUp.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oTouchControls.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oHandFight.h"
#include "runtime/draw.h"

namespace {

void RaiseHand() {
  rt::with<oHandFight>([](oHandFight& h) {
    h.sprite_index = sHandFightUp;
    h.image_index = 0;
    h.a = 0;
    h.visible = true;
  });
}

// A fight without a HUD is allowed for: only the Hand is released then.
void ResumeFight() {
  rt::with<oHandFight>([](oHandFight& h) {
    h.state = "IDLE";
    h.visible = true;
  });
  if (oFightHUD* hud = FightHUD()) {
    hud->visible = true;
    hud->state = "IDLE";
  }
}

}  // namespace

void HandGetUp::Rise() {
  start = false;
  // Below zero, so Won() stays true and the bar draws empty.
  meter.run = -1;
  sprite_index = risen_;
  image_index = 0;
  alarm[kTimerWipe] = kWipeFrames;
  alarm[kTimerOverlay] = kOverlayFrames;
  alarm[kTimerHandUp] = kHandUpFrames;
  // All four delays count from this call: the fight returns 60 frames after the Hand's get-up (150
  // - 90).
  alarm[kTimerResume] = kResumeFrames;
}

void HandGetUp::on_alarm(int n) {
  switch (n) {
    case kTimerWipe:
      move = true;
      break;
    case kTimerOverlay:
      accept = false;
      break;
    case kTimerHandUp:
      RaiseHand();
      OnHandUp();
      break;
    case kTimerResume:
      ResumeFight();
      // The hook must come before the destroy, while the state is still live.
      OnResume();
      rt::instance_destroy(this);
      break;
    case kTimerFade:
      fade = true;
      break;
    default:
      // Slots outside 2 to 6 belong to the subclass.
      OnTimer(n);
      break;
  }
}

void HandGetUp::on_animation_end() {
  if (sprite_index == risen_ && !start)
    image_speed = 0;
  else
    OnPictureEnd();
}

void HandGetUp::dump_fields(nlohmann::json& out) const {
  out["start"] = start;
  out["run"] = meter.run;
}

void HandGetUp::DrawWipe() const { rt::draw_sprite(sTransitionVertical, 0, xx, yy); }

void HandGetUp::DrawFadeAndControls(double step) {
  if (fade) {
    aa += step;
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(aa);
    rt::draw_rectangle(0, 0, 320, 180, false);
    // Alpha is shared drawing state; left at aa, it would dim the controls below.
    rt::draw_set_alpha(1);
  }
  rt::draw_set_colour(rt::c_white);
  drawTouchControls_Mobile();
}
