/*
 * Plays the Hand's knock-down on top of HandGetUp and holds two helpers for such moments, one that
 * stills the boxers and one that names the room to go to after a defeat. Alarm 0 sounds the fall
 * and alarm 1 starts the count; then on_step runs the count and the mash meter against each other
 * until Rise() or Loss(). OnResume restores full health and sets the boxers going. A knock-down
 * that arrives with lose set skips the count and goes straight to the loss.
 */
#include "minigames/fights/oHandFightDown.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/rumble.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oHandFight.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"
#include "world/shared/draw_helpers.h"

using namespace fights;

namespace {

constexpr int kBodyHitFrames = 40;
constexpr int kCountStartsFrames = 80;
constexpr double kPressCost = 6.5;
// The count moves 0.15 of a frame per step, so from 0 it passes 68 after about 454 steps.
constexpr double kCountStep = 0.15;
constexpr double kCountLosesAbove = 68;
constexpr double kLyingStillAbove = 59;
constexpr int kRestLoopFrame = 12;
constexpr double kFadeStep = 0.01;

// The text jumps between two neighbouring columns at random on each call, which makes it shake.
void DrawTrembling(const std::string& text, double y) {
  draw_text_outline(rt::irandom(1) == 0 ? 160 : 161, y, text, 2, rt::c_black, 8);
}

}  // namespace

// on_step repeats this every frame, so no boxer can move or change picture while the Hand is down.
// The second boxer's picture depends on tries, to match the look it has from 2 on.
void HoldBoxersForKnockDown() {
  const oFightHUD* hud = FightHUD();
  rt::with<oFighter1>([](oFighter1& b) {
    b.state = "STOP";
    b.sprite_index = sFighter1Idle;
  });
  rt::with<oFighter2>([&](oFighter2& b) {
    b.state = "STOP";
    b.sprite_index = hud && hud->tries >= 2 ? sFighter2InvIdle : sFighter2Idle;
  });
  rt::with<oFighter3>([](oFighter3& b) {
    b.state = "";
    b.sprite_index = sFighter3Idle;
  });
  if (rt::instance_exists<oFighter3>()) Stop(aShine1);
}

// The afterFight setting outranks everything else. Otherwise the boxer present names the fight,
// and the HUD's row stands in when none exists, with fight 1 as the last resort.
std::string FightLostRoom() {
  const oSettings* s = Controller();
  if (s && s->afterFight) return "lvFightChoose";
  if (rt::instance_exists<oFighter1>()) return "lvFightStart1";
  if (rt::instance_exists<oFighter2>()) return "lvFightStart2";
  if (rt::instance_exists<oFighter3>()) return "lvFightStart3";
  const oFightHUD* hud = FightHUD();
  return std::string(hud ? hud->Row().startRoom : Fight(1).startRoom);
}

void oHandFightDown::on_create() {
  sprite_index = sHandFightDown;
  depth = kInFront;
  alarm[0] = kBodyHitFrames;
  alarm[1] = kCountStartsFrames;
  rt::with<oBoxer>([](oBoxer& b) { b.state = ""; });
  // Creating this object is what counts the knock-down, so exactly one may be made for each fall.
  if (oFightHUD* hud = FightHUD()) hud->triesPlayer += 1;
  RumbleConstant(0.5, 0, 20);
  Play(aWoosh);
}

oHandFightDown::oHandFightDown()
    : HandGetUp(MashMeter::Make(60, 0.3, 176, 50), sHandFightDownEnd) {}

void oHandFightDown::OnTimer(int n) {
  switch (n) {
    case 0:
      Play(aBodyHit);
      RumbleConstant(0.2, 0, 3);
      // lose is read when alarm 0 fires, 40 frames after creation, so it has to be set before
      // then.
      if (lose) Loss();
      break;
    case 1:
      if (!lose) {
        start = true;
        Play(aBoxersCount1);
      }
      break;
    default:
      break;
  }
}

void oHandFightDown::OnResume() {
  if (oFightHUD* hud = FightHUD()) hud->hp = 100;
  rt::with<oBoxer>([](oBoxer& b) { b.state = "IDLE"; });
  rt::with<oFighter3>([](oFighter3& b) { b.alarm[1] = kNextAttackFrames; });
}

void oHandFightDown::on_step() {
  rt::with<oHandFight>([](oHandFight& h) { h.state = "STOP"; });
  HoldBoxersForKnockDown();
  pressed_ = false;
  const bool banner = FailureBannerShowing();
  if (!banner && start) {
    const int whole = static_cast<int>(ii);
    // ii keeps the same whole part for six or seven steps, so a call matches several times in a
    // row; PlayUnlessPlaying stops it from restarting while it sounds.
    for (const CountCall& c : kCountCalls)
      if (c.at == whole) PlayUnlessPlaying(c.sound);
    meter.Refill();
    if (rt::verb_check_pressed("interact")) {
      pressed_ = true;
      meter.Press(kPressCost);
      Play(aHitButton);
      RumbleConstant(0.1, 0, 3);
      sprite_index = sHandFightDownGetUp;
    }
    // Tested before the count, so a press that fills the need on the very last step still gets the
    // Hand up.
    if (meter.Won()) {
      image_speed = 1;
      Rise();
    } else {
      // Above 59 the Hand is shown lying, and resetting the frame on each step keeps that picture
      // still.
      if (meter.run > kLyingStillAbove) {
        sprite_index = sHandFightDownEnd;
        image_index = 0;
      }
      if (accept) ii += kCountStep;
      if (ii > kCountLosesAbove) Loss();
    }
  }
  if (!banner && move) yy += spd;
}

void oHandFightDown::Loss() {
  // With start off, on_step leaves the count alone and cannot call Loss() a second time.
  start = false;
  alarm[kTimerFade] = kFadeAfterLossFrames;
  FailureBanner(FightLostRoom());
  for (rt::Sound m : {aFight1, aFight2, aFight3, aFightClaps}) Stop(m);
}

void oHandFightDown::OnPictureEnd() {
  // The fall plays once, then repeats from frame 12 while the Hand lies there.
  if (sprite_index == sHandFightDown) image_index = kRestLoopFrame;
}

void oHandFightDown::on_draw_gui() {
  if (accept) {
    rt::draw_sprite(sprite_index, image_index, 0, 0);
    const bool banner = FailureBannerShowing();
    if (!banner && start) {
      meter.Draw(sRunBar, sRunBarTop, ii, pressed_);
      // ii is both the clock of the count and the frame of its picture, so the number shown and
      // the calls stay together.
      rt::draw_sprite(sBoxersCount1, ii, 320, 0);
      rt::draw_set_font(global.fontMenu);
      rt::draw_set_halign(rt::HAlign::Center);
      rt::draw_set_colour(rt::c_white);
      const std::string line = Text("textGetUp");
      DrawTrembling(line, 12);
      DrawTrembling(line, 11);
      // Alignment is put back to left, and opacity to 1 further down, so that later drawing does
      // not inherit them.
      rt::draw_set_halign(rt::HAlign::Left);
    }
    DrawWipe();
    if (banner) {
      rt::draw_set_colour(rt::c_black);
      rt::draw_set_alpha(FailureBannerDarkness());
      rt::draw_rectangle(0, 0, 320, 180, false);
      rt::draw_set_alpha(1);
    }
  }
  DrawFadeAndControls(kFadeStep);
}

void oHandFightDown::dump_fields(nlohmann::json& out) const {
  super::dump_fields(out);
  out["lose"] = lose;
  out["ii"] = ii;
}

RT_DEFINE_OBJECT(oHandFightDown)
