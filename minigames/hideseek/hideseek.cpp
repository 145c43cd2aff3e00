/*
 * Runs the search as two sides that meet in the clock's fields. A hider the Hand stands on when
 * interact is pressed pays coins into oCountdownHideSeek, restarts its flash and raises points;
 * the clock reads points and time in its own step and ends the game. A found hider is marked by
 * hide, which stops it from being found again and lets its animation loop.
 */
#include "minigames/hideseek/hideseek.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/globals.h"
#include "minigames/LeaveQuest.h"
#include "minigames/minigame_util.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kFlashPerFrame = 0.02;
constexpr double kFlashShown = 2;
constexpr double kClockDepth = -999999999;
constexpr int kQuest = 3;
constexpr double kHiddenDepth = 10, kFoundDepth = -50;
constexpr double kFindsX = 92;
constexpr double kIconX = 56, kIconY = 3;
constexpr int kOutlineCopies = 16;

// The find's sound by the finds before it; the sixth has GOOD JOB instead.
constexpr std::array<rt::Sound, 5> kFindSound{aCatch, aCatch1, aCatch2, aCatch3, aCatch4};

// The constructor registers the quest's quit handler during static initialisation, so nothing has
// to call it.
struct RegisterLeave {
  RegisterLeave() {
    RegisterQuestLeave("qmrHideSeek", QuestClock::QuitQuest<oCountdownHideSeek, kQuest>);
  }
} register_leave;

}  // namespace

void oCountdownHideSeek::on_create() {
  super::on_create();
  depth = kClockDepth;
}

void oCountdownHideSeek::End(bool won) {
  // The hand-out acts at the first frame with a Hand: back in the garden, not here.
  rt::instance_destroy_all<oMousePlayer>();
  HandOut(kQuest, won);
  minigames::Stop(aHideSeek);
  rt::instance_destroy(this);
}

void oCountdownHideSeek::on_step() {
  if (coins < 0) coins = 0;
  if (a1 > 0) a1 -= kFlashPerFrame;
  // Winning is tested first, so a sixth find made as the time runs out still wins.
  if (points >= hideseek::kHiders)
    End(true);
  else if (time < 1)
    End(false);
}

void oCountdownHideSeek::on_draw_gui() {
  DrawClock(sHandpalHUD, kIconX, kIconY, kFindsX,
            std::to_string(points) + "/" + std::to_string(hideseek::kHiders), kOutlineCopies);
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);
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
  // Without a running clock a press does nothing, so no find counts once time is below 1.
  if (!clock || !clock->Running() || !global.keyInteract) return;
  if (!rt::place_meeting<oMousePlayer>(*this, x, y)) return;
  clock->coins += clock->coinsGain;
  clock->a1 = kFlashShown;
  // The sound is chosen before points goes up: the first find plays entry 0, the fifth entry 4.
  if (clock->points < static_cast<int>(kFindSound.size()))
    minigames::Play(kFindSound[static_cast<size_t>(clock->points)]);
  clock->points += 1;
  hide = 1;
  depth = kFoundDepth;
  image_speed = 1;
}

// The found animation plays once from frame 0, then repeats from LoopFrom: 3 here, 5 and 4 in the
// siblings.
void oHandpalHidden::on_animation_end() {
  if (hide) image_index = LoopFrom();
}

void oHandpalHidden::dump_fields(nlohmann::json& out) const { out["hide"] = hide; }

RT_DEFINE_OBJECT(oCountdownHideSeek)
RT_DEFINE_OBJECT(oHandpalHidden)
RT_DEFINE_OBJECT(oHandpalHidden1)
RT_DEFINE_OBJECT(oHandpalHidden2)
