/*
 * Runs the payout as a small state machine advanced once per screen draw. It rests in state 0
 * until something outside sets state 1, then shows the total, counts it up beside the purse,
 * credits it once and wakes the knock-out instance before removing itself.
 */
#include "minigames/fights/oFightCoins.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oFighterKnockDowns.h"
#include "runtime/assets.h"
#include "runtime/draw.h"

using namespace fights;

namespace {

// A tally that ends below zero still pays this much, as the design has it.
constexpr int kNegativeTallyPays = 100;
constexpr int kShowFrames = 60;
constexpr int kHoldFrames = 120;
constexpr double kPlusFadeFrom = 3, kPlusFade = 0.03;
constexpr double kCountAccel = 0.4;
constexpr rt::Colour kGold = 2862832;  // red 240, green 174, blue 43
constexpr double kIconX = 304, kIconY = 4, kTextX = 300, kTextY = 4, kLineGap = 14;

}  // namespace

// The tally runs in the screen draw, so its count-up and the numbers drawn stay in step.
void oFightCoins::on_draw_gui() {
  oSettings* s = Controller();
  // Without a settings instance the purse shows as 0 and the payout is counted but credited
  // nowhere.
  const int purse = s ? s->coins : 0;
  rt::draw_set_font(rt::font_find("fntMenu1"));
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_valign(rt::VAlign::Top);
  auto draw_purse = [&](int shown) {
    rt::draw_sprite(sBunBunIcon, 0, kIconX, kIconY + yy);
    rt::draw_set_colour(kGold);
    rt::draw_set_alpha(a);
    rt::draw_text(kTextX, kTextY + yy, std::to_string(shown));
  };
  switch (state) {
    case 1:
      // Only a tally below zero is replaced: -30 pays 100, while exactly 0 pays nothing.
      if (total < 0) total = kNegativeTallyPays;
      timer = kShowFrames;
      a1 = kPlusFadeFrom;
      state = 2;
      break;
    case 2:
      a = 1;
      a1 -= kPlusFade;
      draw_purse(purse);
      rt::draw_set_colour(rt::c_white);
      rt::draw_set_alpha(std::min(1.0, a1));
      rt::draw_text(kTextX, kTextY + kLineGap + yy, "+" + std::to_string(total));
      if (--timer < 0) {
        state = 3;
        timer = kShowFrames;
      }
      break;
    case 3:
      // The purse is still unpaid here, so the running count is added for show only. State 4 draws
      // the purse alone, because the credit is in it by then.
      draw_purse(purse + estimatedTotal);
      if (estimatedTotal < total) {
        // The count speeds up: spd goes 1.4, 1.8, 2.2, 2.6, and the rounded-down steps are 1, 1,
        // 2, 2. Since spd starts at 1, every step adds at least one coin and the count always
        // ends.
        spd += kCountAccel;
        estimatedTotal += static_cast<int>(std::floor(spd));
        LoopUnlessPlaying(aBunBunCount);
      } else {
        estimatedTotal = total;
        Stop(aBunBunCount);
        Play(aBunBun);
        // The state changes in this same pass, so the total is paid exactly once.
        if (s) s->coins += total;
        timer = kHoldFrames;
        state = 4;
      }
      break;
    case 4:
      draw_purse(purse);
      if (--timer < 0) state = 5;
      break;
    case 5:
      // An alarm of 1 lets the knock-out carry on almost at once with its own handler.
      rt::with<oFighterEnd>([](oFighterEnd& e) { e.alarm[2] = 1; });
      state = 6;
      rt::instance_destroy(this);
      break;
    default:
      break;
  }
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oFightCoins::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["total"] = total;
}

RT_DEFINE_OBJECT(oFightCoins)
