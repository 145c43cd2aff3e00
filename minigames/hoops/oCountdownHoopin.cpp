#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "minigames/LeaveQuest.h"
#include "minigames/hoops/ball.h"
#include "minigames/hoops/hoops.h"
#include "minigames/minigame_util.h"
#include "minigames/oEndQuest.h"
#include "minigames/oGoodJob.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/shared/draw_helpers.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kFlashPerFrame = 0.02;
constexpr double kHandOutDepth = -9999;
constexpr int kQuest = 2;
constexpr double kSecondsX = 40, kPointsX = 88, kNumbersY = 2;
constexpr double kBallIconX = 56, kBallIconY = 3;
constexpr double kCoinIconX = 303, kCoinY = 1, kTallyX = 301, kFlashY = 11;
constexpr double kOutlinePx = 3;
constexpr int kOutlineCopies = 8;
const rt::Colour kGold = rt::make_colour_rgb(240, 174, 43);

enum Timer { kTimerSecond = 0 };

void Leave() {
  // The clock ends the game as lost at its next frame.
  if (oCountdownHoopin* c = rt::instance_first<oCountdownHoopin>()) {
    c->points = 0;
    c->time = 0;
  } else {
    LoseQuestVisit(kQuest);
  }
}

struct RegisterLeave {
  RegisterLeave() { RegisterQuestLeave("qmrHoopin", Leave); }
} register_leave;

}  // namespace

void oCountdownHoopin::on_create() {
  depth = world::kTopDepth;
  alarm[kTimerSecond] = kFramesPerSecond;
}

void oCountdownHoopin::on_alarm(int n) {
  if (n != kTimerSecond) return;
  --time;
  alarm[kTimerSecond] = kFramesPerSecond;
}

void oCountdownHoopin::End(bool won) {
  time = 0;
  alarm[kTimerSecond] = -1;
  oEndQuest* out = rt::instance_create_depth<oEndQuest>(0, 0, kHandOutDepth);
  out->quest = kQuest;
  out->win = won;
  if (won) {
    auto* good = rt::instance_create_depth<oGoodJob>(0, 0, world::kTopDepth);
    good->next = false;
    good->rm = rt::room_get_index("lvGardenDay1");
    if (oSettings* s = Controller()) s->coins += coins;
  } else {
    auto* bad = rt::instance_create_depth<oTooBad>(0, 0, world::kTopDepth);
    bad->next = false;
    bad->rm = rt::room_get_index("lvGardenDay1");
  }
  rt::with<oHandyHoop>([](oHandyHoop& h) {
    h.state = "IDLE";
    h.sprite_index = sHandyHoopIdle;
  });
  minigames::Stop(aGardeningQuest);
  rt::instance_destroy_all<oMeter>();
  rt::instance_destroy_all<oPointHoop>();
  rt::instance_destroy_all<oBasketball>();
  rt::instance_destroy(this);
}

void oCountdownHoopin::on_step() {
  if (coins < 0) coins = 0;
  if (a1 > 0) a1 -= kFlashPerFrame;
  if (a2 > 0) a2 -= kFlashPerFrame;
  if (time < 1 && points != hoops::kBasketsToWin) {
    End(false);
    return;
  }
  if (points == hoops::kBasketsToWin) {
    if (time > hoops::kSecondsForTheTrophy) AchievementUnlock("CH1HOOPS");
    End(true);
  }
}

void oCountdownHoopin::on_draw_gui() {
  rt::draw_sprite(sHoopinClock, 0, 0, 0);
  rt::draw_sprite(sBasketballHUD, 0, kBallIconX, kBallIconY);
  rt::draw_set_font(fntBattle);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(kSecondsX, kNumbersY, std::to_string(time), kOutlinePx, rt::c_black,
                    kOutlineCopies);
  rt::draw_set_colour(rt::c_red);
  draw_text_outline(kPointsX, kNumbersY, std::to_string(points), kOutlinePx, rt::c_black,
                    kOutlineCopies);
  rt::draw_sprite(sBunBunIcon, 0, kCoinIconX, kCoinY);
  rt::draw_set_font(fntMenu1);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_colour(kGold);
  rt::draw_text(kTallyX, kCoinY, std::to_string(coins));
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(std::clamp(a1, 0.0, 1.0));
  rt::draw_text(kTallyX, kFlashY, "+" + std::to_string(coinsGain));
  rt::draw_set_colour(rt::c_red);
  rt::draw_set_alpha(std::clamp(a2, 0.0, 1.0));
  rt::draw_text(kTallyX, kFlashY, "-" + std::to_string(coinsLose));
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oCountdownHoopin::dump_fields(nlohmann::json& out) const {
  out["time"] = time;
  out["points"] = points;
  out["coins"] = coins;
}

RT_DEFINE_OBJECT(oCountdownHoopin)
