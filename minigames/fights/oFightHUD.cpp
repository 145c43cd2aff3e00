/*
 * Keeps the healths of a bout, draws them as bars behind a sliding frame, and decides when the
 * Hand goes down. The base class does the slide and the drawing, and the derived HUDs supply the
 * room test, the marks and their own rules on top of its step. Other objects read and change the
 * public healths and states directly, so the rules here poll them every step.
 */
#include "minigames/fights/oFightHUD.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oHandFight.h"
#include "minigames/fights/oHandFightCrush.h"
#include "minigames/fights/oHandFightDown.h"
#include "runtime/draw.h"

using namespace fights;

namespace {

constexpr double kSlideStep = 0.05;  // 20 frames
constexpr double kSlideFrom = -20;
constexpr double kBarFill = 0.98;  // a full bar is 98 percent filled
constexpr double kEnemyBar[4] = {179, 17, 256, 27};
constexpr double kHandBar[4] = {64, 17, 140, 26};
constexpr int kLosingKnockDown = 3;  // earlier knock-downs before the one that loses

// The bar shrinks towards its right edge when right is set, otherwise towards its left. With 50 of
// 200 health the enemy's 77 px bar gets 77 * 0.25 * 0.98, about 18.9 px, in a colour a quarter of
// the way from red to green. Health below zero or above full is clamped, and an empty bar draws
// nothing.
void DrawBar(double x1, double y1, double x2, double y2, double health, double full, bool right) {
  const double part = std::clamp(health / full, 0.0, 1.0);
  const double len = (x2 - x1) * part * kBarFill;
  rt::draw_set_colour(rt::merge_colour(rt::make_colour_rgb(255, 0, 0),
                                       rt::make_colour_rgb(0, 255, 0), part));
  if (len <= 0) return;
  if (right)
    rt::draw_rectangle(x2 - len, y1, x2, y2, false);
  else
    rt::draw_rectangle(x1, y1, x1 + len, y2, false);
}

}  // namespace

void oBoutHUD::on_step() {
  percent = std::min(1.0, percent + kSlideStep);
  // Equals -20 + 20 * Ease(percent), so the frame comes down from above the screen and rests at 0
  // once the eased value is 1.
  yy = kSlideFrom - kSlideFrom * Ease(percent);
}

// The bars go first so that the frame picture lies over them, and the marks come last. Outside the
// bout's room only the frame and marks appear.
void oBoutHUD::on_draw_gui() {
  if (InOwnRoom()) {
    DrawBar(kEnemyBar[0], yy + kEnemyBar[1], kEnemyBar[2], yy + kEnemyBar[3], hpEnemy, hpEnemyMax,
            true);
    DrawBar(kHandBar[0], yy + kHandBar[1], kHandBar[2], yy + kHandBar[3], hp, hpMax, false);
    rt::draw_set_colour(rt::c_white);
  }
  rt::draw_sprite(sprite_index, image_index, 0, yy);
  DrawMarks();
}

void oBoutHUD::dump_fields(nlohmann::json& out) const {
  out["hp"] = hp;
  out["hpEnemy"] = hpEnemy;
}

void oFightHUD::on_create() {
  // Row() is virtual, so the three fights share this code and differ only in their table row. In
  // any other room the HUD still gets its picture and health but starts no sound.
  const FightRow& row = Row();
  hpEnemy = hpEnemyMax = row.hpEnemy;
  sprite_index = row.hudSprite;
  if (!InOwnRoom()) return;
  // Fights 1 and 2 restart the crowd rather than layer a second copy of it.
  if (row.crowd) Stop(aFightClaps);
  rt::audio_play_sound(row.music, 0, true);
  if (row.crowd) rt::audio_play_sound(aFightClaps, 0, true);
}

bool oFightHUD::InOwnRoom() const { return RoomName() == Row().room; }

void oFightHUD::on_step() {
  oBoutHUD::on_step();
  // The state test keeps a knock-down from repeating: KnockDownHand leaves "WAIT" behind, and
  // health may stay below 1 for many steps after that.
  if (InOwnRoom() && state == "IDLE") KnockDownHand();
}

bool oFightHUD::KnockDownHand() {
  if (hp >= 1) return false;
  // In the third fight the fall waits while the boxer is absent or grabbing, or while a crush is
  // still alive. Nothing has changed by then, so the next step simply asks again.
  if (Row().number == 3) {
    oFighter3* f = rt::instance_first<oFighter3>();
    bool escaping = false;
    rt::with<oHandFightCrush>([&](oHandFightCrush& c) { escaping |= c.alive(); });
    if (!f || f->grab || escaping) return false;
  }
  Play(aPunchEpic2);
  // Read before the new instance is made, so the test sees the earlier knock-downs only, whatever
  // that creation does to the counter. With 3 of them, this fourth one loses the bout.
  const int earlier = triesPlayer;
  auto* down = rt::instance_create_depth<oHandFightDown>(0, 0, kInFront);
  if (earlier >= kLosingKnockDown) down->lose = true;
  rt::with<oBoxer>([](oBoxer& b) { b.state = ""; });
  rt::with<oHandFight>([](oHandFight& h) {
    h.state = "";
    h.visible = false;
  });
  visible = false;
  state = "WAIT";
  return true;
}

void oFightHUD::DrawMarks() const {
  rt::draw_sprite(sFightMarkRHUD, tries, 0, 0);
  rt::draw_sprite(sFightMarkLHUD, triesPlayer, 0, 0);
}

void oFightHUD::dump_fields(nlohmann::json& out) const {
  oBoutHUD::dump_fields(out);
  out["tries"] = tries;
  out["triesPlayer"] = triesPlayer;
  out["state"] = state;
}

// Any number other than 2 or 3 gives the HUD of fight 1.
oFightHUD* CreateFightHUD(int number) {
  switch (number) {
    case 2:
      return rt::instance_create_depth<oFight2HUD>(0, 0, kInFront);
    case 3:
      return rt::instance_create_depth<oFight3HUD>(0, 0, kInFront);
    default:
      return rt::instance_create_depth<oFight1HUD>(0, 0, kInFront);
  }
}

// --- The training bout ---------------------------------------------------------------------------

namespace {
constexpr int kDummyExplainFrames = 260;
}

void oFightTrainingHUD::on_create() {
  sprite_index = sFightTrainingHUD;
  hpEnemy = hpEnemyMax = 200;
}

bool oFightTrainingHUD::InOwnRoom() const { return RoomName() == "lvTrainingFight"; }

void oFightTrainingHUD::on_step() {
  oBoutHUD::on_step();
  if (!InOwnRoom()) return;
  oSettings* s = Controller();
  // With no settings instance the bout counts as a first run, not a replay, and a loss leads to
  // the story scene.
  const bool replay = s && s->afterFight;
  oHandFight* hand = rt::instance_first<oHandFight>();
  if (hp < 1) {
    FailureBanner(replay ? "lvWellTrainingRoom1" : "ctsWellTrainingRoomLose");
    // The dummy is stopped after either kind of loss, but only a replay sets its alarm.
    rt::with<oDummy>([&](oDummy& d) {
      d.state = "NOTHING";
      if (replay) d.alarm[4] = kDummyExplainFrames;
    });
    if (hand) rt::instance_destroy(hand);
    Stop(aFightTraining);
    rt::instance_destroy(this);
    // The HUD has just been destroyed, so the achievement test must not run in a losing step.
    return;
  }
  // The flag stays set once raised, and it is updated before the test below. A hit in the very
  // step the enemy's health runs out therefore still forfeits the achievement.
  if (hp > 1 && hand && hand->state == "HIT") hit = true;
  // Asked once: the flag and the store keep it, and the HUD lingers hidden until the fade.
  if (hpEnemy < 1 && !hit && !unlocked) {
    unlocked = true;
    AchievementUnlock("CH1FIGHTTRAIN");
  }
}

void oFightTrainingHUD::dump_fields(nlohmann::json& out) const {
  oBoutHUD::dump_fields(out);
  out["hit"] = hit;
}

RT_DEFINE_OBJECT(oBoutHUD)
RT_DEFINE_OBJECT(oFightHUD)
RT_DEFINE_OBJECT(oFight1HUD)
RT_DEFINE_OBJECT(oFight2HUD)
RT_DEFINE_OBJECT(oFight3HUD)
RT_DEFINE_OBJECT(oFightTrainingHUD)
