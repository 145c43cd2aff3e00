/*
 * Counts down a quest game's seconds, draws its clock, score and coins, and closes the game as won
 * or lost. An alarm lowers time once a second and rearms itself. It doesn't test for zero: ending
 * the game is up to the code that calls HandOut, which stops the clock and creates the result
 * objects.
 */
#include "minigames/QuestClock.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "minigames/oEndQuest.h"
#include "minigames/oGoodJob.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/shared/draw_helpers.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kHandOutDepth = -9999;
constexpr double kSecondsX = 40, kNumbersY = 2;
constexpr double kCoinIconX = 303, kCoinY = 1, kTallyX = 301, kFlashY = 11;
constexpr double kOutlinePx = 3;
const rt::Colour kGold = rt::make_colour_rgb(240, 174, 43);

enum Timer { kTimerSecond = 0 };

}  // namespace

void QuestClock::on_create() {
  alarm[kTimerSecond] = kFramesPerSecond;
}

void QuestClock::on_alarm(int n) {
  if (n != kTimerSecond) return;
  --time;
  // An alarm fires once, so it has to be set again for the next second.
  alarm[kTimerSecond] = kFramesPerSecond;
}

// Each call creates another oEndQuest and banner, and a win pays the coins again, so a game should
// call it once.
void QuestClock::HandOut(int quest, bool won) {
  time = 0;
  // Switches the alarm off; otherwise time would fall to -1 a second later.
  alarm[kTimerSecond] = -1;
  oEndQuest* out = rt::instance_create_depth<oEndQuest>(0, 0, kHandOutDepth);
  out->quest = quest;
  out->win = won;
  if (won) {
    auto* good = rt::instance_create_depth<oGoodJob>(0, 0, world::kTopDepth);
    good->next = false;
    good->rm = rt::room_get_index("lvGardenDay1");
    // Coins collected in the game reach the controller only on a win, and only if there is a
    // controller.
    if (oSettings* s = Controller()) s->coins += coins;
  } else {
    auto* bad = rt::instance_create_depth<oTooBad>(0, 0, world::kTopDepth);
    bad->next = false;
    bad->rm = rt::room_get_index("lvGardenDay1");
  }
}

void QuestClock::DrawClock(rt::Sprite icon, double icon_x, double icon_y, double score_x,
                           const std::string& score, int outline_copies) const {
  rt::draw_sprite(sHoopinClock, 0, 0, 0);
  rt::draw_sprite(icon, 0, icon_x, icon_y);
  rt::draw_set_font(fntBattle);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(kSecondsX, kNumbersY, std::to_string(time), kOutlinePx, rt::c_black,
                    outline_copies);
  rt::draw_set_colour(rt::c_red);
  draw_text_outline(score_x, kNumbersY, score, kOutlinePx, rt::c_black, outline_copies);
  rt::draw_sprite(sBunBunIcon, 0, kCoinIconX, kCoinY);
  rt::draw_set_font(fntMenu1);
  // Right-aligned, so a longer tally grows leftwards, away from the coin icon just to its right.
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_colour(kGold);
  rt::draw_text(kTallyX, kCoinY, std::to_string(coins));
  rt::draw_set_colour(rt::c_white);
  // a1 may lie outside 0 to 1; the clamp keeps the "+" gain text between invisible and opaque.
  rt::draw_set_alpha(std::clamp(a1, 0.0, 1.0));
  rt::draw_text(kTallyX, kFlashY, "+" + std::to_string(coinsGain));
}

void QuestClock::dump_fields(nlohmann::json& out) const {
  out["time"] = time;
  out["points"] = points;
  out["coins"] = coins;
}

RT_DEFINE_OBJECT(QuestClock)
