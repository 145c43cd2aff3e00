/*
 * Runs small state machines for the Boxers' scenes: fields such as state, run and page say what an
 * actor is doing, the step acts on them, and alarms fire the delayed cues. Animation-end events
 * either jump back into the sequence or remove the actor. An oBoxers left in IDLE overwrites its
 * sprite, frame and speed every step, so a scene has to change state before posing it. The setter
 * registered at the bottom lets data write three oBoxers fields by name.
 */
#include "dialogue/actors/boxers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "assets/names.h"
#include "core/oSettings.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/directors/oCTSBoxersPages.h"
#include "dialogue/oItemCollected.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/paths.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"

namespace {

// Greater depths are drawn first, so 31 puts the Boxers behind the Hand and -2 in front of it,
// provided the Hand's own depth lies between the two.
constexpr double kBehindHandDepth = 31, kBeforeHandDepth = -2;
constexpr double kShadowDy = 22;
constexpr double kWipeDepth = -999999999999;
constexpr double kPagesDepth = -99999999999999;

// Where each of the Boxers' sprites loops its tail from; the others loop whole.
const std::array<std::pair<rt::Sprite, double>, 8> kTailFrom{{
    {sBoxersShow, 4},
    {sBoxersBored1, 5},
    {sBoxersBored2, 3},
    {sBoxersLookToSide, 3},
    {sBoxersShocked, 6},
    {sBoxersShakingStop, 4},
    {sBoxersLookDown, 3},
    {sBoxersShocked1, 3},
}};

// oBoxersRun
constexpr double kRunNearPx = 35, kRunSpd = 2, kRunFade = 0.01;

// oBoxersHeld
constexpr double kHeldShrink = 0.007, kHeldTurn = 0.01;

// Draws the sprite, then the same frame in black on top. At dark_alpha 0.85 only 15% of the
// sprite's own colour shows through; at 1 it is a pure silhouette.
void draw_with_dark(const rt::Instance& i, bool dark, double dark_alpha) {
  i.draw_self();
  if (dark)
    rt::draw_sprite_ext(i.sprite_index, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale,
                        i.image_angle, rt::c_black, dark_alpha);
}

// With absolute false the path is laid out from where the actor stands; with true it runs at its
// own room coordinates. A missing path is logged and the actor stays put.
void follow_path(rt::Instance& self, const char* name, double speed, bool absolute) {
  const rt::Path p = rt::path_find(name);
  if (rt::path_exists(p))
    rt::path_start(self, p, speed, rt::PathEnd::Stop, absolute);
  else
    world::log_not_built(name);
}

}  // namespace

// --- oBoxers -----------------------------------------------------------------------------------

void oBoxers::on_create() {
  image_speed = 0;
}

void oBoxers::on_step() {
  const oMousePlayer* h = cts::Hand();
  // Level with the Hand counts as above it.
  if (depthCheck && h) depth = h->y > y ? kBehindHandDepth : kBeforeHandDepth;
  if (state == "IDLE") {
    sprite_index = sBoxersTalkDown;
    image_index = 0;
    image_speed = 0;
    if (cts::Here() == "lvGardenWell2")
      if (const rt::Instance* wall = cts::First("oWellRoomWall")) image_alpha = wall->image_alpha;
  } else if (state == "SHOW") {
    // Only the sprite is set. IDLE leaves the speed at 0, so a scene that wants the animation to
    // play has to start it.
    sprite_index = sBoxersShow;
  } else if (state == "UP") {
    y -= spd;
  }
}

void oBoxers::on_alarm(int n) {
  if (n == 0) cts::WipeToAtDepth(cts::RoomNamed("qmrBoxers"), kWipeDepth);
  if (n == 1) cts::OpenSceneAt("oTextBoxersWaitingRoom2", kWipeDepth);
}

void oBoxers::on_animation_end() {
  for (const auto& [sprite, from] : kTailFrom)
    if (sprite_index == sprite) image_index = from;
}

void oBoxers::on_draw() {
  if (shadow)
    rt::draw_sprite_ext(sPlayerShadow, 0, x, y - kShadowDy, 1, 1, 0, rt::c_white, image_alpha);
  draw_with_dark(*this, dark, aa);
}

// --- oBoxersRun --------------------------------------------------------------------------------

void oBoxersRun::on_step() {
  const oMousePlayer* h = cts::Hand();
  // run latches, so the footsteps and the alarm start once, when the Hand first comes within 35
  // px. Sixty steps at 2 px carry the Boxers about 120 px up before the fade sets in, which at
  // 0.01 a step takes about 100 more.
  if (!run && h && rt::point_distance(x, y, h->x, h->y) < kRunNearPx) {
    run = true;
    for (int k = 0; k < 3; ++k) cts::Play(aBoxersFootsteps);
    sprite_index = sBoxersWalkUp;
    alarm[0] = 60;
  }
  if (run) y -= kRunSpd;
  if (fade) {
    image_alpha -= kRunFade;
    if (image_alpha < 0) rt::instance_destroy(this);
  }
}

void oBoxersRun::on_alarm(int n) {
  if (n == 0) fade = true;
}

void oBoxersRun::on_draw() {
  draw_with_dark(*this, dark, image_alpha);
}

// --- oBoxersShadow -----------------------------------------------------------------------------

void oBoxersShadow::on_create() {
  if (!sprite_index.valid()) sprite_index = sBoxersShadow;
  image_speed = 0;
}

void oBoxersShadow::on_animation_end() {
  rt::instance_destroy(this);
}

// --- oBoxersHeld -------------------------------------------------------------------------------

void oBoxersHeld::on_create() {
  // Caught in the portal's pull from the start: the same flying Boxers the fall shows.
  sprite_index = sBoxersFlying;
  if (cts::Here() == "lvLabyrinthEnd1") {
    follow_path(*this, "pPortalOpenPath1", 1, false);
  } else if (cts::Here() == "lvLabyrinthEnd2") {
    sprite_index = sBoxersFlying1;
    follow_path(*this, "pPortalBoxersPath1", 1.2, true);
  }
}

void oBoxersHeld::on_step() {
  // Shrinking belongs to the second room alone. From 1 the scale reaches 0 after 143 steps, and
  // max stops it there because a negative scale would draw the sprite mirrored.
  if (cts::Here() != "lvLabyrinthEnd2") return;
  image_alpha -= kHeldShrink;
  image_angle -= kHeldTurn;
  scale = std::max(0.0, scale - kHeldShrink);
  image_speed = 1.3;
}

void oBoxersHeld::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, scale, scale, image_angle, rt::c_white,
                      std::clamp(image_alpha, 0.0, 1.0));
}

// --- oBoxersPages ------------------------------------------------------------------------------

void oBoxersPages::on_step() {
  const oSettings* s = Controller();
  const bool popup = rt::instance_exists<oItemCollected>();
  // Quest flags 1 to 3 must all be set, with no pop-up or quest border on screen. page then passes
  // through 3 to 4 within this same step, and hide at 1 keeps the test from passing again.
  if (hide == 0 && s && s->q[1] && s->q[2] && s->q[3] && !popup &&
      !world::exists_named("oQuestBorder"))
    page = 3;
  // Only after the third quest's pop-up has closed, and only once.
  if (page == 3 && !popup) {
    page = 4;
    hide = 1;
    if (!rt::instance_exists<oCTSBoxersPages>())
      rt::instance_create_depth<oCTSBoxersPages>(0, 0, kPagesDepth);
  }
  if (s && s->handShovel == 1)
    if (oMousePlayer* h = cts::Hand()) h->shovel = true;
}

// --- oFingertaker ------------------------------------------------------------------------------

void oFingertaker::on_step() {
  // The hat's tail loops from frame 4, still above 1, so without snd the whip would start again
  // every step. It plays at gain 0.1 until alarm 0 sets 0.3, 100 steps later.
  if (snd && sprite_index == sFingertakerHat && image_index > 1) {
    snd = false;
    cts::Play(aFabricWhip1);
    cts::Gain(aFabricWhip1, 0.1, 0);
    alarm[0] = 100;
  }
}

void oFingertaker::on_alarm(int n) {
  if (n == 0) cts::Gain(aFabricWhip1, 0.3, 0);
}

void oFingertaker::on_animation_end() {
  if (sprite_index == sFingertakerHat) image_index = 4;
}

RT_DEFINE_OBJECT(oBoxers)
RT_DEFINE_OBJECT(oBoxersRun)
RT_DEFINE_OBJECT(oBoxersShadow)
RT_DEFINE_OBJECT(oBoxersHeld)
RT_DEFINE_OBJECT(oBoxersPages)
RT_DEFINE_OBJECT(oFingertaker)

// The rooms' presets and the zone rows write these by name (the well's dark Boxers, a scene's hold
// on them, their depth rule).
namespace {
// The value itself carries nothing: initialising it runs the lambda, which registers the setter at
// program start.
const bool kBoxersFields = [] {
  ActorFieldSetters()[oBoxers::object_type().name()] = [](rt::Instance& i, std::string_view field,
                                                          const ActorFieldValue& v) {
    auto* b = dynamic_cast<oBoxers*>(&i);
    if (!b) return false;
    // state takes a string, the other two fields a bool. Another type or an unknown name returns
    // false and changes nothing.
    if (field == "state") {
      const std::string* s = std::get_if<std::string>(&v);
      if (!s) return false;
      b->state = *s;
      return true;
    }
    const bool* on = std::get_if<bool>(&v);
    if (!on) return false;
    if (field == "dark") {
      b->dark = *on;
      return true;
    }
    if (field == "depthCheck") {
      b->depthCheck = *on;
      return true;
    }
    return false;
  };
  return true;
}();
}  // namespace
