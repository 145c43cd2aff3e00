#include "minigames/fights/HandGetUp.h"

#include "assets/names.h"
#include "core/oTouchControls.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oHandFight.h"
#include "runtime/draw.h"

void HandGetUp::ArmGetUp(rt::Instance& self) {
  self.alarm[kTimerWipe] = kWipeFrames;
  self.alarm[kTimerOverlay] = kOverlayFrames;
  self.alarm[kTimerHandUp] = kHandUpFrames;
  self.alarm[kTimerResume] = kResumeFrames;
}

bool HandGetUp::OnGetUpTimer(int n) {
  switch (n) {
    case kTimerWipe:
      move = true;
      return true;
    case kTimerOverlay:
      accept = false;
      return true;
    case kTimerFade:
      fade = true;
      return true;
    default:
      return false;
  }
}

void HandGetUp::RaiseHand() {
  rt::with<oHandFight>([](oHandFight& h) {
    h.sprite_index = sHandFightUp;
    h.image_index = 0;
    h.a = 0;
    h.visible = true;
  });
}

void HandGetUp::ResumeFight() {
  rt::with<oHandFight>([](oHandFight& h) {
    h.state = "IDLE";
    h.visible = true;
  });
  if (oFightHUD* hud = FightHUD()) {
    hud->visible = true;
    hud->state = "IDLE";
  }
}

void HandGetUp::DrawWipe() const { rt::draw_sprite(sTransitionVertical, 0, xx, yy); }

void HandGetUp::DrawFadeAndControls(double step) {
  if (fade) {
    aa += step;
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(aa);
    rt::draw_rectangle(0, 0, 320, 180, false);
    rt::draw_set_alpha(1);
  }
  rt::draw_set_colour(rt::c_white);
  drawTouchControls_Mobile();
}
