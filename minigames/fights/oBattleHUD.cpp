/*
 * Runs the battle room through two fields of the HUD, state and enemy, which the other objects
 * read and write. The spawner waits for "FIGHT", counts down, makes the carrots and clears enemy
 * once none are left; the HUD then passes from "SELECT" to "END" and leaves a closing banner. That
 * banner waits, then returns to the controller's previous room with a short recovery time. In that
 * time oEnemiesOW, the enemy outside battle, vanishes if it stands close to oPlayer.
 */
#include "minigames/fights/oBattleHUD.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kRunBarX = 116, kRunBarY = 82;
constexpr int kSwingFrames = 50;
constexpr double kSwingStep = 0.01;
constexpr int kMarkerFrames = 3;
constexpr int kCarrotJumpMin = 40, kCarrotJumpMax = 100;
constexpr int kCarrotNextMin = 100, kCarrotNextMax = 400;
constexpr int kCarrotBiteFrames = 50;
constexpr double kCarrotLeapPx = 10;
constexpr int kCarrotBite = 2;
constexpr int kEndFrames = 200, kRecoveryFrames = 60;
constexpr double kChaseRadius = 120, kChaseBelow = 40, kVanishRadius = 11;

// Objects of other parts of the game (the mash bar, the flash) made by name while they are built.
void CreateNamed(const char* name, double x, double y, const char* layer) {
  // The lookup by name lets the battle run without the type: a missing one is logged once per name
  // and nothing is created.
  if (const rt::ObjectType* t = rt::object_find(name)) {
    rt::instance_create_layer(x, y, layer, *t);
    return;
  }
  static std::set<std::string> told;
  if (told.insert(name).second) rt::log(std::string("lvBattle: ") + name + " is not built yet");
}

void BackToPreviousRoom(bool leaving) {
  oSettings* s = Controller();
  if (!s) return;
  // Set before the room change, so the recovery is already running when the previous room's
  // enemies take their steps.
  s->recovery = kRecoveryFrames;
  if (leaving) s->leave = true;
  // With no previous room stored, the game stays where it is.
  if (s->previousRoom != rt::no_room) rt::room_goto(s->previousRoom);
}

}  // namespace

void oBattleHUD::on_create() {
  sprite_index = sBattleHUD;
  image_speed = 0;
  rt::instance_create_layer<oCrosshair>(rt::room_width() / 2.0, rt::room_height() / 2.0, "Text");
}

void oBattleHUD::on_step() {
  // Nothing clears the click counters: after the first click every click counts as a double.
  if (rt::mouse_check_button_pressed(1)) {
    if (clickFlag) ++doubleClick;
    ++singleClick;
    clickFlag = true;
  }
  if (state == "SELECT") {
    // Tested before the menu input, so a finished battle cannot be answered with another choice.
    if (!enemy) {
      state = "END";
      return;
    }
    visible = true;
    const bool confirm = rt::keyboard_check_pressed(rt::Key::Z) || doubleClick > 0;
    // The menu picture's frame is the selected option: 1 runs, 2 fights, and a confirm on any
    // other frame does nothing.
    const int option = static_cast<int>(image_index);
    if (option == 1 && confirm) {
      state = "RUN";
      CreateNamed("oRunBar", kRunBarX, kRunBarY, "Text");
    } else if (option == 2 && confirm) {
      state = "FIGHT";
      rt::instance_create_layer<oCrosshair>(rt::room_width() / 2.0, rt::room_height() / 2.0,
                                            "Text");
    }
  } else if (state == "FIGHT" || state == "RUN") {
    visible = false;
  } else if (state == "END") {
    if (leave)
      rt::instance_create_depth<oBattleLeave>(0, 0, world::kTopDepth);
    else
      rt::instance_create_depth<oBattleEnd>(0, 0, world::kTopDepth);
    // Destroying the HUD here ensures that one closing banner is made, as "END" would otherwise
    // repeat each step.
    rt::instance_destroy(this);
  }
}

void oBattleHUD::on_draw_gui() { rt::draw_sprite(sprite_index, image_index, 0, 0); }

void oBattleHUD::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["enemy"] = enemy;
  out["doubleClick"] = doubleClick;
}

void oCrosshair::on_create() {
  sprite_index = sCrosshair;
  image_alpha = 0.5;
  alarm[0] = kSwingFrames;
}

// Reverses the fade every 50 frames. With dir at 1, 50 steps of 0.01 take the alpha from 0.5 to
// about 1, and the next 50 bring it back.
void oCrosshair::on_alarm(int n) {
  if (n != 0) return;
  dir = -dir;
  alarm[0] = kSwingFrames;
}

void oCrosshair::on_step() {
  x = rt::mouse_x();
  y = rt::mouse_y();
  image_alpha += dir * kSwingStep;
  if (rt::mouse_check_button_pressed(1)) {
    // One less in depth puts the marker in front of the crosshair.
    rt::instance_create_depth<oDamage>(x, y, depth - 1);
    CreateNamed("oFlash", 0, 0, "Text");
  }
  oBattleHUD* hud = rt::instance_first<oBattleHUD>();
  // The aim and the shot above work without a HUD; only the battle's rules below need one.
  if (!hud) return;
  hud->visible = false;
  if (hud->enemy) {
    if (tries <= 0) hud->state = "SELECT";  // nothing lowers tries: the prototype stops here
  } else {
    // No enemies left means nothing to aim at.
    rt::instance_destroy(this);
  }
}

void oDamage::on_create() {
  sprite_index = sDamage;
  alarm[0] = kMarkerFrames;
}
void oDamage::on_alarm(int n) {
  if (n == 0) rt::instance_destroy(this);
}

void oEnemySpawn::on_step() {
  oBattleHUD* hud = rt::instance_first<oBattleHUD>();
  if (!hud) return;
  // Latches: once a fight has begun, the countdown goes on in later states too, except "SELECT",
  // where time stands still.
  if (hud->state == "FIGHT") counting = true;
  if (!counting) return;
  if (hud->state != "SELECT") --time;
  if (time == 0) {
    hud->enemy = true;
    // Three carrots at random places across the room, one starting at height 200 and two at 180.
    for (double y : {200.0, 180.0, 180.0})
      rt::instance_create_layer<oCarrot>(rt::random(rt::room_width()), y, "Instances");
  }
  // Below zero, not at zero, so the search for survivors waits until the wave has been made.
  // Clearing enemy is what lets the HUD end the battle and the crosshair remove itself.
  if (time < 0 && !rt::instance_exists<oEnemies>()) {
    hud->enemy = false;
    rt::instance_destroy(this);
  }
}

void oCarrot::on_create() {
  sprite_index = sCarrot;
  // Remembered because leaping changes y; each new leap starts from here.
  startY = y;
  alarm[0] = static_cast<int>(rt::irandom_range(kCarrotJumpMin, kCarrotJumpMax));
}

// The two alarms take turns: slot 0 starts a leap and arms slot 1, and slot 1 bites and arms slot
// 0 again after 100 to 400 frames.
void oCarrot::on_alarm(int n) {
  if (state == "HIT") return;
  if (n == 0) {
    // Only the leap depends on the crosshair; the bite 50 frames later is armed either way.
    if (rt::instance_exists<oCrosshair>()) {
      y = startY;
      x = rt::random(rt::room_width());
      leaping = true;
    }
    alarm[1] = kCarrotBiteFrames;
  } else if (n == 1) {
    if (oSettings* s = Controller()) s->hp -= kCarrotBite;
    rt::instance_create_depth<oAttacked>(0, 0, world::kTopDepth);
    // Stops the climb, by now about 50 x 10 = 500 px; y is reset at the next leap.
    leaping = false;
    alarm[0] = static_cast<int>(rt::irandom_range(kCarrotNextMin, kCarrotNextMax));
  }
}

void oCarrot::on_step() {
  if (state == "HIT") {
    sprite_index = sCarrotHit;
    // Disarms both timers, so a carrot that was hit can no longer bite.
    alarm[0] = alarm[1] = -1;
    return;
  }
  if (leaping) y -= kCarrotLeapPx;
}

void oCarrot::on_animation_end() {
  // Other pictures also reach their end, so only the hit picture removes the carrot.
  if (state == "HIT") rt::instance_destroy(this);
}

// The burst is tied to the destruction itself, whichever code causes it.
void oCarrot::on_destroy() { rt::instance_create_depth<oCarrotHit>(x, y, depth); }

void oCarrotHit::on_create() { sprite_index = sCarrotHit; }
void oCarrotHit::on_animation_end() { rt::instance_destroy(this); }

void oAttacked::on_step() {
  image_alpha -= 0.03;
  // From an alpha of 1 this takes 34 steps.
  if (image_alpha <= 0) rt::instance_destroy(this);
}
void oAttacked::on_draw_gui() {
  rt::draw_sprite_ext(sAttacked, 0, 0, 0, 1, 1, 0, rt::c_white, image_alpha);
}

void oBattleEnd::on_create() { alarm[0] = kEndFrames; }
void oBattleEnd::on_alarm(int n) {
  if (n == 0) BackToPreviousRoom(false);
}
void oBattleEnd::on_draw_gui() { rt::draw_sprite(sBattleEnd, 0, 0, 0); }

void oBattleLeave::on_create() {
  // Removes the spawners first, so no wave can appear during the 200 frames of the banner.
  rt::instance_destroy_all<oEnemySpawn>();
  alarm[0] = kEndFrames;
}
void oBattleLeave::on_alarm(int n) {
  if (n == 0) BackToPreviousRoom(true);
}
void oBattleLeave::on_draw_gui() {
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text(160, 84, "LEAVE BATTLE");
  // Alignment is shared drawing state, so it is put back for whatever draws next.
  rt::draw_set_halign(rt::HAlign::Left);
}

void oEnemiesOW::on_create() { sprite_index = sEnemiesOW; }

void oEnemiesOW::on_step() {
  // Rida's avatar belongs to the flashlight strand; without it the enemy stands still.
  const rt::Instance* rida = world::first_named("oPlayer");
  if (!rida) return;
  // Smaller depths are in front: the enemy goes behind oPlayer when oPlayer stands lower on the
  // screen, and in front otherwise.
  depth = rida->y > y ? 50 : -50;
  const double gap = std::hypot(rida->x - x, rida->y - y);
  if (gap < kChaseRadius) {
    const double tx = rida->x, ty = rida->y + kChaseBelow;
    // Each comparison pair yields -1, 0 or 1, so the enemy moves one pixel per axis and step,
    // diagonally if both differ. It aims 40 px below oPlayer, though the chase radius is measured
    // to oPlayer itself.
    x += (tx > x) - (tx < x);
    y += (ty > y) - (ty < y);
  }
  const oSettings* s = Controller();
  // gap is the distance from before this step's move. It must be under 11 px while recovery is
  // still running.
  if (s && s->recovery > 0 && gap < kVanishRadius) rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oBattleHUD)
RT_DEFINE_OBJECT(oCrosshair)
RT_DEFINE_OBJECT(oDamage)
RT_DEFINE_OBJECT(oEnemySpawn)
RT_DEFINE_OBJECT(oEnemies)
RT_DEFINE_OBJECT(oCarrot)
RT_DEFINE_OBJECT(oCarrotHit)
RT_DEFINE_OBJECT(oAttacked)
RT_DEFINE_OBJECT(oBattleEnd)
RT_DEFINE_OBJECT(oBattleLeave)
RT_DEFINE_OBJECT(oEnemiesOW)
