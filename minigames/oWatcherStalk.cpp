#include "minigames/oWatcherStalk.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/oText.h"
#include "minigames/minigame_util.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oShovel.h"
#include "runtime/collision.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"

namespace {

constexpr double kBelowView = 202, kAboveView = -28;
constexpr double kStalkDepth = -150;
constexpr int kSeeAt = -50;
constexpr int kFranticBelow = -80;
constexpr double kFranticSpeed = 9;
constexpr double kCatchDepth = -9999;

void ShakeLayer(bool shown) {
  if (rt::layer_exists("Shake")) rt::layer_set_visible("Shake", shown);
}

}  // namespace

void oWatcherStalk::on_create() {
  sprite_index = sWatcherStalk;
  depth = kStalkDepth;
  visible = false;
  y = rt::choose({kBelowView, kAboveView});
}

void oWatcherStalk::on_step() {
  // It counts only while the task is being played: not before the launch has made the HUD (a
  // catch then would lead nowhere), nor while a scene holds the tools (the host's pages after the
  // sixth hole, read at a player's pace, would otherwise end in a catch with full health).
  if (!rt::instance_exists<oMeterHUD>() || DialogueOpen()) {
    if (const oCamera* cam = rt::instance_first<oCamera>()) x = cam->x;
    return;
  }
  --a;
  image_yscale = y == kAboveView ? -1 : 1;
  if (a == 0) minigames::Play(aJumpscareLow);
  if (a == kSeeAt) {
    minigames::Play(aWatcherSee);
    start = true;
  }
  if (start) --js;
  if (js < 0) {
    Catch();
    return;
  }
  if (a < 1) visible = true;
  if (a > 1) {
    image_speed = 1;
    start = false;
    js = kWatcherGraceFrames;
    ShakeLayer(false);
    visible = false;
  }
  if (a < kFranticBelow) {
    image_speed = kFranticSpeed;
    ShakeLayer(true);
  }
  if (const oCamera* cam = rt::instance_first<oCamera>()) x = cam->x;
}

// The catch is felt: the scare shows, the tools stop, and a moment later the task is lost as if
// the health had run out.
void oWatcherStalk::Catch() {
  minigames::CreateNamedAtDepth("oJumpscareWatcher", x, y, kCatchDepth);
  rt::with<oShovel>([](oShovel& t) { t.state = "STOP"; });
  rt::with<oHands>([](oHands& t) { t.state = "STOP"; });
  rt::with<oWateringCan>([](oWateringCan& t) { t.state = "STOP"; });
  if (oMeterHUD* hud = rt::instance_first<oMeterHUD>()) {
    hud->caught = true;
    hud->alarm[kTimerCaught] = kCaughtLossFrames;
  }
  rt::instance_destroy(this);
}

void oWatcherStalk::on_destroy() {
  if (!visible) return;
  oWatcherDie* die = rt::instance_create_depth<oWatcherDie>(x, y, depth);
  die->TakeOver(*this);
}

void oWatcherStalk::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["start"] = start;
  out["js"] = js;
}

void oWatcherDie::on_create() {
  sprite_index = sWatcherDie;
  image_index = 0;
  visible = false;
  if (const oWatcherStalk* w = rt::instance_first<oWatcherStalk>(); w && w->visible) TakeOver(*w);
}

void oWatcherDie::TakeOver(const oWatcherStalk& w) {
  if (visible) return;
  visible = true;
  minigames::Play(aWatcherDie);
  minigames::Stop(aWatcherSee);
  x = w.x;
  y = w.y;
  image_yscale = w.image_yscale;
}

void oWatcherDie::on_animation_end() {
  rt::instance_destroy(this);
}

void oWatcherHide::on_create() {
  sprite_index = sWatcherHide;
  visible = false;
  image_speed = 0;
  image_index = 0;
}

void oWatcherHide::on_step() {
  if (!rt::place_meeting<oHands>(*this, x, y)) return;
  if (!minigames::Playing(aJumpscareHide)) minigames::Play(aJumpscareHide);
  visible = true;
  image_speed = 1;
}

void oWatcherHide::on_animation_end() {
  rt::instance_destroy(this);
}

namespace minigames {
void ShowGlimpse() {
  rt::with<oWatcherHide>([](oWatcherHide& g) {
    g.visible = true;
    g.image_index = 0;
  });
}
}  // namespace minigames

RT_DEFINE_OBJECT(oWatcherStalk)
RT_DEFINE_OBJECT(oWatcherDie)
RT_DEFINE_OBJECT(oWatcherHide)
