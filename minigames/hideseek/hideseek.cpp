#include "minigames/hideseek/hideseek.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "minigames/LeaveQuest.h"
#include "minigames/minigame_util.h"
#include "minigames/oEndQuest.h"
#include "minigames/oGoodJob.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/draw_helpers.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kFlashPerFrame = 0.02;
constexpr double kFlashShown = 2;
constexpr double kHandOutDepth = -9999;
constexpr double kClockDepth = -999999999;
constexpr int kQuest = 3;
constexpr double kHiddenDepth = 10, kFoundDepth = -50;
constexpr double kSecondsX = 40, kFindsX = 92, kNumbersY = 2;
constexpr double kIconX = 56, kIconY = 3;
constexpr double kCoinIconX = 303, kCoinY = 1, kTallyX = 301, kFlashY = 11;
constexpr double kOutlinePx = 3;
constexpr int kOutlineCopies = 16;
const rt::Colour kGold = rt::make_colour_rgb(240, 174, 43);

// The find's sound by the finds before it; the sixth has GOOD JOB instead.
constexpr std::array<rt::Sound, 5> kFindSound{aCatch, aCatch1, aCatch2, aCatch3, aCatch4};

enum Timer { kTimerSecond = 0 };

void Leave() {
  if (oCountdownHideSeek* c = rt::instance_first<oCountdownHideSeek>()) {
    c->points = 0;
    c->time = 0;
  } else {
    LoseQuestVisit(kQuest);
  }
}

struct RegisterLeave {
  RegisterLeave() { RegisterQuestLeave("qmrHideSeek", Leave); }
} register_leave;

}  // namespace

void oCountdownHideSeek::on_create() {
  depth = kClockDepth;
  alarm[kTimerSecond] = kFramesPerSecond;
}

void oCountdownHideSeek::on_alarm(int n) {
  if (n != kTimerSecond) return;
  --time;
  alarm[kTimerSecond] = kFramesPerSecond;
}

void oCountdownHideSeek::End(bool won) {
  // The hand-out acts at the first frame with a Hand: back in the garden, not here.
  rt::instance_destroy_all<oMousePlayer>();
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
  minigames::Stop(aHideSeek);
  rt::instance_destroy(this);
}

void oCountdownHideSeek::on_step() {
  if (coins < 0) coins = 0;
  if (a1 > 0) a1 -= kFlashPerFrame;
  if (points >= hideseek::kHiders)
    End(true);
  else if (time < 1)
    End(false);
}

void oCountdownHideSeek::on_draw_gui() {
  rt::draw_sprite(sHoopinClock, 0, 0, 0);
  rt::draw_sprite(sHandpalHUD, 0, kIconX, kIconY);
  rt::draw_set_font(fntBattle);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(kSecondsX, kNumbersY, std::to_string(time), kOutlinePx, rt::c_black,
                    kOutlineCopies);
  rt::draw_set_colour(rt::c_red);
  draw_text_outline(kFindsX, kNumbersY, std::to_string(points) + "/6", kOutlinePx, rt::c_black,
                    kOutlineCopies);
  rt::draw_sprite(sBunBunIcon, 0, kCoinIconX, kCoinY);
  rt::draw_set_font(fntMenu1);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_colour(kGold);
  rt::draw_text(kTallyX, kCoinY, std::to_string(coins));
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(std::clamp(a1, 0.0, 1.0));
  rt::draw_text(kTallyX, kFlashY, "+" + std::to_string(coinsGain));
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oCountdownHideSeek::dump_fields(nlohmann::json& out) const {
  out["time"] = time;
  out["points"] = points;
  out["coins"] = coins;
}

// --- Hiders --------------------------------------------------------------------------------------

rt::Sprite oHandpalHidden::Picture() const { return sHandpalHidden; }
rt::Sprite oHandpalHidden1::Picture() const { return sHandpalHidden1; }
rt::Sprite oHandpalHidden2::Picture() const { return sHandpalHidden2; }

void oHandpalHidden::on_create() {
  sprite_index = Picture();
  image_index = 0;
  image_speed = 0;
  depth = kHiddenDepth;
}

void oHandpalHidden::on_step() {
  if (hide) return;
  depth = kHiddenDepth;
  oCountdownHideSeek* clock = rt::instance_first<oCountdownHideSeek>();
  if (!clock || !clock->Running() || !global.keyInteract) return;
  if (!rt::place_meeting<oMousePlayer>(*this, x, y)) return;
  clock->coins += clock->coinsGain;
  clock->a1 = kFlashShown;
  if (clock->points < static_cast<int>(kFindSound.size()))
    minigames::Play(kFindSound[static_cast<size_t>(clock->points)]);
  clock->points += 1;
  hide = 1;
  depth = kFoundDepth;
  image_speed = 1;
}

void oHandpalHidden::on_animation_end() {
  if (hide) image_index = LoopFrom();
}

void oHandpalHidden::dump_fields(nlohmann::json& out) const { out["hide"] = hide; }

RT_DEFINE_OBJECT(oCountdownHideSeek)
RT_DEFINE_OBJECT(oHandpalHidden)
RT_DEFINE_OBJECT(oHandpalHidden1)
RT_DEFINE_OBJECT(oHandpalHidden2)
