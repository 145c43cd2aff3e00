/*
 * Plays the grip on top of HandGetUp, which calls back into this class through OnTimer,
 * OnPictureEnd, OnHandUp and OnResume. Creation hides the Hand and the HUD and silences the boxer;
 * after 80 frames the timer sets start, and from then on on_step drains health and counts presses.
 * The struggle ends either in Rise(), after which OnHandUp and OnResume set the boxer going again,
 * or in Floored(). The HUD's hp, tries and triesPlayer are shared with the rest of the fight.
 */
#include "minigames/fights/oHandFightCrush.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oHandFight.h"
#include "minigames/fights/oHandFightDown.h"
#include "runtime/draw.h"
#include "runtime/view.h"

using namespace fights;

namespace {

constexpr int kSeizedFrames = 80;
constexpr double kDrainPerFrame = 0.05;
// A press is worth 5.5, or 7 once the Hand's health is down to 30.
constexpr double kCost = 5.5, kCostWeak = 7, kWeakAtOrBelow = 30;
constexpr int kLosingKnockDown = 3;
constexpr int kShakeFrames[2] = {0, 4};
constexpr double kPromptStep = 0.2;
constexpr double kFadeStep = 0.1;

oFightHUD* Hud() { return FightHUD(); }

}  // namespace

// The meter is not drawn: the grip shows only the mash prompt.
oHandFightCrush::oHandFightCrush()
    : HandGetUp(MashMeter::Make(115, 0.4, 0, 0), sHandFightCrushEnd) {}

void oHandFightCrush::on_create() {
  sprite_index = sHandFightCrushStart;
  depth = kInFront;
  Play(aBodyHit);
  rt::with<oFighter3>([](oFighter3& b) {
    b.NoMoreAttacks();
    b.state = "";
  });
  alarm[1] = kSeizedFrames;
  RumbleConstant(0.4, 0, 15);
  Play(aWoosh);
  rt::with<oHandFight>([](oHandFight& h) { h.visible = false; });
  if (oFightHUD* hud = Hud()) hud->visible = false;
}

void oHandFightCrush::OnTimer(int n) {
  if (n == 1) start = true;
}

// The boxer's return is split in two: its attack timer is set here, and OnResume then puts it in
// "IDLE".
void oHandFightCrush::OnHandUp() {
  rt::with<oFighter3>([](oFighter3& b) { b.alarm[1] = kNextAttackFrames; });
}

void oHandFightCrush::OnResume() {
  rt::with<oFighter3>([](oFighter3& b) { b.state = "IDLE"; });
}

void oHandFightCrush::on_step() {
  // Written again each frame, as is the boxer's state below, so that an "IDLE" set elsewhere
  // cannot free either of them for long during the grip.
  rt::with<oHandFight>([](oHandFight& h) { h.state = "STOP"; });
  oFightHUD* hud = Hud();
  // At 0.05 a frame, one point of health lasts 20 frames.
  if (start && hud && hud->hp > 0) hud->hp -= kDrainPerFrame;
  rt::with<oFighter3>([&](oFighter3& b) {
    b.state = "STOP";
    if (hud && hud->tries < 1) b.sprite_index = sFighter3Idle;
  });
  Stop(aShine1);
  if (sprite_index == sHandFightCrush) {
    const int f = Frame(*this);
    if (f == kShakeFrames[0] || f == kShakeFrames[1]) PlayUnlessPlaying(aHandShake);
  }
  if (start) {
    state = "MOBILE";
    meter.Refill();
    // One count per frame, however many directions went down in it.
    if (global.keyUpPressed || global.keyDownPressed || global.keyLeftPressed ||
        global.keyRightPressed) {
      meter.Press(hud && hud->hp <= kWeakAtOrBelow ? kCostWeak : kCost);
      RumbleConstant(0.5, 0, 8);
    }
    // Winning is tested first, so a press that breaks the grip counts even if health fell below 1
    // in the same frame.
    if (meter.Won()) {
      Play(aPunchEpic1);
      Rise();
    } else if (hud && hud->hp < 1) {
      Floored();
    }
  }
  if (move) yy += spd;
}

// Needs a HUD: the pointer is used unchecked, and on_step makes the call only after testing it.
void oHandFightCrush::Floored() {
  oFightHUD* hud = Hud();
  if (hud->triesPlayer < kLosingKnockDown) {
    // The knock-down is decided now, in this frame: the grip lets go and the HUD floors the Hand.
    rt::instance_destroy(this);
    hud->KnockDownHand();
    return;
  }
  // Health stays below 1 after the loss, so on_step would come back here every frame if start were
  // left on.
  start = false;
  image_speed = 0;
  alarm[kTimerFade] = kFadeAfterLossFrames;
  hud->visible = false;
  FailureBanner(FightLostRoom());
  for (int k = 0; k < 2; ++k) {
    Play(aBodyHit);
    Play(aRPCHurt);
  }
  for (rt::Sound m : {aFight1, aFight2, aFight3, aFightClaps}) Stop(m);
}

void oHandFightCrush::OnPictureEnd() {
  if (sprite_index == sHandFightCrushStart) {
    sprite_index = sHandFightCrush;
    image_index = 0;
  }
}

void oHandFightCrush::on_draw_gui() {
  if (accept) {
    rt::draw_sprite(sprite_index, image_index, 0, 0);
    if (start) {
      rt::draw_sprite(sJoystickMash1, ii, rt::view_w() / 2, rt::view_h());
      ii += kPromptStep;
    }
  }
  DrawWipe();
  // The black covers grip and wipe at once when the banner shows; the fade and the controls are
  // drawn last and stay on top of it.
  if (FailureBannerShowing()) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, 320, 180, false);
  }
  DrawFadeAndControls(kFadeStep);
}

void oHandFightCrush::dump_fields(nlohmann::json& out) const {
  super::dump_fields(out);
  out["state"] = state;
}

RT_DEFINE_OBJECT(oHandFightCrush)
