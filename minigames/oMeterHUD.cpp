/*
 * Draws the gardening task's health bar and coin tally, dims the room on demand and decides when
 * the task is lost. The step derives the stage picture from hp and runs the fades; the two draw
 * events only read the results. A loss comes from hp falling below zero or from the caught timer,
 * and both lead through LoseTask, which removes the HUD, empties the tally and counts the try.
 * oGardeningWait is separate: it waits for a miss while a tool is present, then removes itself.
 */
#include "minigames/oMeterHUD.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "minigames/garden_show_hooks.h"
#include "minigames/minigame_util.h"
#include "minigames/oButton.h"
#include "minigames/oCTSGardening.h"
#include "minigames/oGoodJob.h"
#include "minigames/oShovel.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/view.h"

namespace {

constexpr double kAlphaPerFrame = 0.05;
constexpr double kDimMax = 0.5, kDimPerFrame = 0.05;
constexpr double kLabelFadePerFrame = 0.02;
constexpr double kSlidePerFrame = 1.0 / 15;
constexpr double kSlideFromX = -80;
constexpr double kBarLeft = 35, kBarRight = 138, kBarTop = 6, kBarBottom = 13;
// A full meter stops just short of the right end: 35 + 103 * 0.98 is about 135.9, not 138.
constexpr double kBarShare = 0.98;
constexpr double kCoinIconX = 303, kCoinY = 1, kTallyX = 301, kLabelY = 11;
constexpr rt::Colour kGold = rt::make_colour_rgb(240, 174, 43);
constexpr double kHudDepth = -100;  // in front of the tools, behind the pops

}  // namespace

void oMeterHUD::on_create() {
  depth = kHudDepth;
}

void oMeterHUD::on_step() {
  a = std::min(1.0, a + kAlphaPerFrame);
  // The bounds are exclusive: exactly 3, 2 or 1 keeps the stage it had.
  if (hp > 3)
    stage = 0;
  else if (hp < 3 && hp > 2)
    stage = 1;
  else if (hp < 2 && hp > 1)
    stage = 2;
  else if (hp < 1)
    stage = 3;
  // Zero itself is not a loss: at hp 0 the meter shows stage 3 and play goes on. The return
  // matters, because LoseTask has just destroyed this instance.
  if (hp < 0) {
    LoseTask();
    return;
  }
  slide = std::min(1.0, slide + kSlidePerFrame);
  if (a1 > 0) a1 -= kLabelFadePerFrame;
  if (a2 > 0) a2 -= kLabelFadePerFrame;
  if (darken)
    aa = std::min(kDimMax, aa + kDimPerFrame);
  else
    aa = std::max(0.0, aa - kDimPerFrame);
}

void oMeterHUD::LoseTask() {
  rt::instance_destroy(this);
  if (oCTSGardening* c = GardeningController()) c->coins = 0;
  oTooBad* bad = rt::instance_create_depth<oTooBad>(0, 0, 0);
  if (minigames::InRoom("qmrTask1")) {
    bad->next = false;
    bad->rm = rt::room_get_index("qmrRidaGameOver");
  } else if (minigames::InRoom("qmrTask2")) {
    bad->next = false;
    bad->rm = rt::room_get_index("qmrRidaGameOverDay2");
  }
  rt::with<oCTSGardening>([](oCTSGardening& c) { ++c.tries; });
  rt::with<oCTSGardeningDay2>([](oCTSGardeningDay2& c) { ++c.tries; });
}

void oMeterHUD::on_alarm(int n) {
  // The task may have been decided while the timer ran, so caught and the result are checked when
  // it fires, not when it is set.
  if (n == kTimerCaught && caught && !ResultShowing()) LoseTask();
}

void oMeterHUD::on_draw() {
  if (aa <= 0 || !darken) return;
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(aa);
  rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

void oMeterHUD::on_draw_gui() {
  // Both bar ends start at -80 and travel to 35 and 138, so the bar opens out from zero width as
  // it slides in.
  const double e = rt::ease_out_cubic(slide);
  const double sx = kSlideFromX + (0 - kSlideFromX) * e;
  const double left = kSlideFromX + (kBarLeft - kSlideFromX) * e;
  const double right = kSlideFromX + (kBarRight - kSlideFromX) * e;
  rt::draw_sprite_ext(sMeterHUDBG, stage, sx, 0, 1, 1, 0, rt::c_white, a);
  // At hp 3.5 of 7 the share is 0.49. The clamp keeps hp outside the range from drawing past the
  // ends.
  const double share = std::clamp(hp / hpMax * kBarShare, 0.0, 1.0);
  rt::draw_set_alpha(a);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(left, kBarTop, right, kBarBottom, false);
  rt::draw_set_colour(rt::merge_colour(rt::c_red, rt::c_lime, share));
  if (share > 0)
    rt::draw_rectangle(left, kBarTop, left + (right - left) * share, kBarBottom, false);
  rt::draw_sprite_ext(sMeterHUD, stage, sx, 0, 1, 1, 0, rt::c_white, a);
  rt::draw_set_font(fntMenu1);
  rt::draw_sprite_ext(sBunBunIcon, 0, kCoinIconX, kCoinY, 1, 1, 0, rt::c_white, a);
  rt::draw_set_halign(rt::HAlign::Right);
  const oCTSGardening* c = GardeningController();
  const int tally = c ? c->coins : 0;
  const int gain = c ? c->coinsGain : 30, lose = c ? c->coinsLose : 10;
  rt::draw_set_colour(kGold);
  rt::draw_text(kTallyX, kCoinY, std::to_string(tally));
  rt::draw_set_alpha(std::clamp(a1, 0.0, 1.0) * a);
  rt::draw_text(kTallyX, kLabelY, "+" + std::to_string(gain));
  rt::draw_set_colour(rt::c_red);
  rt::draw_set_alpha(std::clamp(a2, 0.0, 1.0) * a);
  rt::draw_text(kTallyX, kLabelY, "-" + std::to_string(lose));
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
}

void oMeterHUD::dump_fields(nlohmann::json& out) const {
  out["hp"] = hp;
  out["stage"] = stage;
  out["darken"] = darken;
}

void oGardeningWait::on_step() {
  const bool tool = rt::instance_exists<oShovel>() || rt::instance_exists<oHands>() ||
                    rt::instance_exists<oWateringCan>();
  if (!rt::instance_exists<oFail>() || !tool) return;
  // The hint depends on tries, the removal does not: on a later try the waiter goes without
  // opening the scene.
  if (const oCTSGardening* c = GardeningController(); c && c->tries == 0)
    minigames::OpenScene("oTextGardenRidaHit");
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oMeterHUD)
RT_DEFINE_OBJECT(oGardeningWait)
