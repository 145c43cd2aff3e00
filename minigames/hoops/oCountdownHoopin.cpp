/*
 * Keeps the hoops quest's score display and decides its end. Balls write points, coins and the
 * flashes into the clock; its step fades the flashes, then tests for a loss and a win. Both go
 * through End, which hands out the result and clears the shot's objects before the clock destroys
 * itself.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/platform.h"
#include "minigames/LeaveQuest.h"
#include "minigames/hoops/ball.h"
#include "minigames/hoops/hoops.h"
#include "minigames/minigame_util.h"
#include "runtime/draw.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kFlashPerFrame = 0.02;
constexpr int kQuest = 2;
constexpr double kPointsX = 88;
constexpr double kBallIconX = 56, kBallIconY = 3;
constexpr double kTallyX = 301, kFlashY = 11;
constexpr int kOutlineCopies = 8;

struct RegisterLeave {
  RegisterLeave() { RegisterQuestLeave("qmrHoopin", QuestClock::QuitQuest<oCountdownHoopin, kQuest>); }
} register_leave;

}  // namespace

void oCountdownHoopin::on_create() {
  super::on_create();
  depth = world::kTopDepth;
}

void oCountdownHoopin::End(bool won) {
  HandOut(kQuest, won);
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
  // The fifteenth basket wins even when time is up, because the loss above excludes it.
  if (points == hoops::kBasketsToWin) {
    if (time > hoops::kSecondsForTheTrophy) AchievementUnlock("CH1HOOPS");
    End(true);
  }
}

void oCountdownHoopin::on_draw_gui() {
  DrawClock(sBasketballHUD, kBallIconX, kBallIconY, kPointsX, std::to_string(points),
            kOutlineCopies);
  rt::draw_set_colour(rt::c_red);
  // A miss sets a2 to 2, so the clamp holds the text solid for about 50 steps and fades it over
  // the next 50.
  rt::draw_set_alpha(std::clamp(a2, 0.0, 1.0));
  rt::draw_text(kTallyX, kFlashY, "-" + std::to_string(coinsLose));
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

RT_DEFINE_OBJECT(oCountdownHoopin)
