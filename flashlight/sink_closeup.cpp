/*
 * Runs the sink puzzle as a chain of string states, each object passing the turn to the next. A
 * press on the faucet plays its turning animation, and the end of that animation starts the water.
 * The water moves on through animation ends and alarms, while its step only turns the current
 * state into a sprite. The faucet and the view scroller both set the height of oPoint, so the
 * faucet removes the scroller before it takes over.
 */
#include "flashlight/sink_closeup.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/sounds.h"
#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "flashlight/bed_closeup.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/physics.h"
#include "world/camera/oCamera.h"
#include "world/effects/overlays.h"
#include "world/zones/oColButton.h"

namespace {

constexpr double kUpperPointY = 92, kLowerPointY = 180, kBasinPointY = 174;
constexpr double kScrollerLowY = 173, kScrollerHighY = 95;
constexpr int kFillCheckFrames = 200;
constexpr int kGlintAfterFrames = 200;
constexpr double kGlintX = 158, kGlintY = 190;
constexpr double kSlotX = 160, kSlotY = 191;
constexpr double kOnSlotDepth = 0, kOffSlotDepth = -1;
constexpr int kSinkKey = 2;

enum WaterTimer { kTimerFill = 0, kTimerGlint = 1 };

void point_y(double y) {
  rt::with<oPoint>([y](oPoint& p) { p.y = y; });
}

// Null means no cursor or no overlap, so a caller can use the result both as the test and as the
// cursor itself.
oMouse* cursor_over(const rt::Instance& prop) {
  oMouse* c = rt::instance_first<oMouse>();
  return c && rt::instance_overlaps(prop, *c) ? c : nullptr;
}

}  // namespace

// --- oCameraPosition -------------------------------------------------------------------------------

void oCameraPosition::on_create() {
  sprite_index = sCameraPosition;
}

// The scroller stands at its place first and is touched there: tested where it stood the frame
// before, a cursor resting on it would flip it back the frame after it scrolled.
void oCameraPosition::on_step() {
  // In UP the point is held at 92 and the scroller waits at 173; a touch sets DOWN, and the next
  // step moves them to 180 and 95, 78 pixels from where the scroller was touched.
  if (state == "UP") {
    point_y(kUpperPointY);
    y = kScrollerLowY;
    if (cursor_over(*this)) state = "DOWN";
  } else {
    point_y(kLowerPointY);
    y = kScrollerHighY;
    if (cursor_over(*this)) state = "UP";
  }
}

// --- oFaucet ---------------------------------------------------------------------------------------

void oFaucet::on_create() {
  sprite_index = sFaucet;
  image_speed = 0;
}

void oFaucet::on_step() {
  if (state == "IDLE") {
    const oSinkWater* water = rt::instance_first<oSinkWater>();
    if (global.mouseClickPressed && cursor_over(*this) && !(water && water->state == "START")) {
      if (aFaucetValve.valid()) rt::audio_play_sound(aFaucetValve, 10, false);
      state = "START";
      image_speed = 1;
    }
  } else if (state == "END") {
    // Runs on each step in END; with the scrollers gone, their on_step can no longer pull the
    // point away from 174.
    rt::instance_destroy_all<oCameraPosition>();
    point_y(kBasinPointY);
  }
}

void oFaucet::on_animation_end() {
  if (state != "START") return;
  image_index = 0;
  image_speed = 0;
  rt::with<oSinkWater>([](oSinkWater& w) { w.state = "START"; });
  state = "END";
}

// --- oSinkWater ------------------------------------------------------------------------------------

void oSinkWater::on_create() {
  sprite_index = sSinkWaterStart;
  image_speed = 0;
}

// The empty first state matches no branch, so the water rests with image_speed 0 until the faucet
// sets START.
void oSinkWater::on_step() {
  if (state == "START") {
    sprite_index = sSinkWaterStart;
    image_speed = 1;
  } else if (state == "FILL") {
    sprite_index = sSinkWater;
  } else if (state == "GROW") {
    sprite_index = sSinkWaterGrow;
  } else if (state == "GROW_END") {
    sprite_index = sSinkWaterGrowEnd;
  }
}

void oSinkWater::on_animation_end() {
  // The sprite is checked along with the state because a new state reaches the sprite only in
  // on_step; an end of the previous animation falling in between must not count as the end of this
  // one.
  if (state == "START" && sprite_index == sSinkWaterStart) {
    image_index = 0;
    state = "FILL";
    alarm[kTimerFill] = kFillCheckFrames;
    sounds::Loop(aFaucet);
  } else if (state == "GROW" && sprite_index == sSinkWaterGrow) {
    image_index = 0;
    state = "GROW_END";
    alarm[kTimerGlint] = kGlintAfterFrames;
    sounds::Loop(aFaucetFull);
  }
}

void oSinkWater::on_alarm(int n) {
  if (n == kTimerFill) {
    const oSinkHolder* holder = rt::instance_first<oSinkHolder>();
    // A missing holder counts as a free drain. Lifting the holder takes effect only at the next
    // check, up to 200 frames later.
    if (!holder || !holder->put) {
      image_index = 0;
      state = "GROW";
    } else {
      alarm[kTimerFill] = kFillCheckFrames;  // the holder still plugs the drain
    }
  } else if (n == kTimerGlint) {
    if (!rt::instance_exists<oShine>()) rt::instance_create_layer<oShine>(kGlintX, kGlintY, "Text");
  }
}

void oSinkWater::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
}

// --- oSinkHolder -----------------------------------------------------------------------------------

void oSinkHolder::on_create() {
  sprite_index = sSinkHolder;
  image_speed = 0;
  rt::PhysicsBodyDef body;
  body.kind = rt::BodyKind::Kinematic;  // it stays where it is let go
  body.fixed_rotation = true;
  body.sensor = true;
  rt::physics_body_create(*this, body);
}

void oSinkHolder::on_step() {
  // Here put still has the previous step's value, so the depth follows a change one step late.
  depth = put ? kOnSlotDepth : kOffSlotDepth;
  // A held button passing over the holder picks it up: no press on it is needed.
  if (oMouse* c = cursor_over(*this); c && global.mouseClick) {
    c->sprite_index = sMouseGrab;
    sprite_index = sSinkHolder;
    image_index = 1;
    x = c->x;
    y = c->y;
    rt::phy_position_set(*this, c->x, c->y);
    // Returning here leaves put unchanged during a drag: a holder pulled off its slot still plugs
    // the drain until it is let go elsewhere.
    return;
  }
  if (rt::place_meeting<oColButton>(*this, x, y)) {
    x = kSlotX;
    y = kSlotY;
    rt::phy_position_set(*this, kSlotX, kSlotY);
    image_index = 0;
    put = true;
  } else {
    put = false;
  }
  const oSinkWater* water = rt::instance_first<oSinkWater>();
  const bool wet = water && water->state == "GROW_END" && !put;
  sprite_index = wet ? sSinkHolderWater : sSinkHolder;
}

// --- oSinkKey --------------------------------------------------------------------------------------

void oSinkKey::on_create() {
  sprite_index = sSinkKeyPop;
  image_index = 0;
}

void oSinkKey::on_step() {
  visible = true;
  image_speed = 1;
  if (!obtain || !global.mouseClickPressed || !cursor_over(*this)) return;
  if (oSettings* s = Controller()) s->key = kSinkKey;
  flashlight::KeyFound(*this);
  rt::instance_destroy(this);
}

void oSinkKey::on_animation_end() {
  // Only the end of the pop makes the key obtainable; later ends, of sSinkKey, are ignored.
  if (sprite_index != sSinkKeyPop) return;
  sprite_index = sSinkKey;
  image_index = 0;
  obtain = true;
}

RT_DEFINE_OBJECT(oCameraPosition)
RT_DEFINE_OBJECT(oFaucet)
RT_DEFINE_OBJECT(oSinkWater)
RT_DEFINE_OBJECT(oSinkHolder)
RT_DEFINE_OBJECT(oSinkKey)
