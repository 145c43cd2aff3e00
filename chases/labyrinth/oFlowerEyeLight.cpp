/*
 * Runs each searchlight from a `state` string: while the beam sweeps, on_step() tries a catch
 * before moving it, then hands the new angle to the flower. A catch stops the sweep and passes
 * control to the alarms. Counted from the catch, the chaser is put down after 80 frames, the
 * camera turns to it at 85 and the Hand is released at 240. The arc picked by `angle` supplies the
 * state names, so the same code serves three directions.
 */
#include "chases/labyrinth/oFlowerEyeLight.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/GridChaser.h"
#include "chases/labyrinth/oFlowerEye.h"
#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "core/rumble.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/zones/markers.h"

namespace {

constexpr int kFirstStateFrames = 5, kHumFrames = 10;
constexpr int kCaughtFrames = 80, kFollowFrames = 5, kFreeFrames = 160;
constexpr double kHumOffsetPx = 80;
constexpr double kChaserFarPx = 250;   // a chaser nearer the light than this is not sent for
constexpr double kResumeFarPx = 200;   // a stopped light sweeps again once the Hand is this far
constexpr double kWanderBelowPx = 80;  // the set-down chaser first wanders this far down
constexpr double kFadeToRest = 0.05, kCaughtRise = 0.1;
constexpr double kCatchShake = 5, kCatchShakeFrames = 10;

// `down` and `up` tell which way `dir` counts, not where the beam points: the left arc's
// increasing state is called "DOWN_L". The strings must match `state` exactly, since they are
// compared as text.
struct Arc {
  const char* down;  // the decreasing state
  double low;        // flips below
  const char* up;    // the increasing state
  double high;       // flips above
  const char* first;
  const char* resume;
  rt::Sprite eye;
  double humx, humy;
  // The eye's frame by band of `dir`, for frames 0, 1, 2, 3, 5, 6, 7 (4 is never chosen).
  std::array<std::array<double, 2>, 7> bands;
};

// Paired with Arc::bands by place, so both must keep the same order: the fifth band, at index 4,
// shows frame 5.
const std::array<int, 7> kBandFrames{0, 1, 2, 3, 5, 6, 7};

const std::array<Arc, 3> kArcs{{
    {"RIGHT", -60, "LEFT", 60, "RIGHT", "LEFT", sFlowerEyeDown, 0, kHumOffsetPx,
     {{{-10, 10}, {10, 20}, {20, 30}, {30, 40}, {-20, -10}, {-30, -20}, {-40, -30}}}},
    {"UP_L", -125, "DOWN_L", -25, "UP_L", "UP_L", sFlowerEyeLeft, -kHumOffsetPx, 0,
     {{{-100, -90}, {-110, -100}, {-120, -110}, {-130, -120}, {-90, -70}, {-70, -50}, {-50, -30}}}},
    {"UP_R", 50, "DOWN_R", 120, "UP_R", "UP_R", sFlowerEyeRight, kHumOffsetPx, 0,
     {{{80, 90}, {90, 100}, {100, 110}, {110, 120}, {70, 80}, {60, 70}, {50, 60}}}},
}};

struct Checkpoint {
  double x, y;
};
// By the light's type 1 to 13.
constexpr std::array<Checkpoint, 13> kCheckpoints{{{1068, 4446},
                                                   {1030, 3800},
                                                   {1680, 3398},
                                                   {2107, 3800},
                                                   {2296, 3800},
                                                   {2645, 3770},
                                                   {3041, 3305},
                                                   {3444, 3202},
                                                   {3736, 3982},
                                                   {4233, 3982},
                                                   {5039, 3072},
                                                   {5354, 3620},
                                                   {5444, 3307}}};

// An angle out of range takes the nearest arc instead of reading past the table: -1 gives arc 0
// and 7 gives arc 2.
const Arc& arc_of(int angle) {
  return kArcs[static_cast<size_t>(std::clamp(angle, 0, 2))];
}

void play(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, 1, false);
}

}  // namespace

void oFlowerEyeLight::on_create() {
  sprite_index = sFlowerEyeLight;
  sound = aFlowerEye;
  dir = 0;
  a = aMax;
  // Until this fires, `state` names no arc, so the light neither sweeps nor catches.
  alarm[kFirstStateTimer] = kFirstStateFrames;
  alarm[kHumTimer] = kHumFrames;
}

// Returns true only when this step caught the Hand, and changes nothing before all the tests have
// passed. With no chaser in the room there is no catch.
bool oFlowerEyeLight::TryCatch() {
  oMousePlayer* hand = chases::Hand();
  if (!hand || hand->grass || !rt::instance_overlaps(*this, *hand)) return false;
  const oRuviduLabyrinth* chaser = rt::instance_first<oRuviduLabyrinth>();
  if (!chaser || chaser->state == "CAUGHT") return false;
  if (rt::distance_to_object(*chaser, *this) <= kChaserFarPx) return false;
  play(aJumpscareLow2);
  play(aLaugh8Bit);
  screenshake(kCatchShake, kCatchShakeFrames);
  RumbleEnvelope(0.2, 0.2, 0, 0, 30, 60, 100);
  state = "CAUGHT";
  hand->state = "IDLE";
  // The gates' Crush() passes over an idle Hand, so none crushes it while this is set.
  hand->idle = true;
  alarm[kSetDownTimer] = kCaughtFrames;
  return true;
}

// The turn comes one step past the limit: from 0 at 0.75 a step, the first arc reaches -60 on step
// 80, and -60.75 on step 81 flips it. `dir` starts at 0 for every arc, so the right arc, whose low
// is 50, flips on its first step and then climbs into its range.
void oFlowerEyeLight::Sweep() {
  const Arc& arc = arc_of(angle);
  if (state == arc.down) {
    dir -= spd;
    if (dir < arc.low) state = arc.up;
  } else {
    dir += spd;
    if (dir > arc.high) state = arc.down;
  }
  // A catch raises `a` to 1; this lets it down to aMax over a few steps once the sweep resumes.
  if (a > aMax) a -= kFadeToRest;
}

void oFlowerEyeLight::on_step() {
  const Arc& arc = arc_of(angle);
  const bool sweeping = state == arc.down || state == arc.up;
  if (sweeping) {
    if (!TryCatch()) Sweep();
  } else if (state == "CAUGHT") {
    c = rt::c_white;
    a = std::min(1.0, a + kCaughtRise);
    // A light without a type sets the chaser down at its last checkpoint.
    if (lightType >= 1 && lightType <= static_cast<int>(kCheckpoints.size())) {
      xx = kCheckpoints[static_cast<size_t>(lightType - 1)].x;
      yy = kCheckpoints[static_cast<size_t>(lightType - 1)].y;
    }
  } else if (state == "STOP") {
    const oMousePlayer* hand = chases::Hand();
    if (hand && rt::distance_to_object(*this, *hand) > kResumeFarPx) state = arc.resume;
  }
  image_angle = dir;
  TurnTheFlower();
}

// The flower is looked up here and not in on_create(), and the search repeats each step until it
// is found; after that the handle is kept.
void oFlowerEyeLight::TurnTheFlower() {
  if (flower.is_none() && flowerIndex >= 0)
    if (rt::Instance* f = rt::instance_find(oFlowerEye::object_type(), flowerIndex))
      flower = f->handle();
  rt::Instance* f = rt::resolve(flower);
  if (!f) return;
  const Arc& arc = arc_of(angle);
  f->sprite_index = arc.eye;
  // Both ends of a band are exclusive, so on a boundary, or outside them all, the last frame
  // stays: rising through the first arc, 29.25 shows frame 2, 30 keeps it and 30.75 shows frame 3.
  for (size_t n = 0; n < arc.bands.size(); ++n)
    if (dir > arc.bands[n][0] && dir < arc.bands[n][1]) f->image_index = kBandFrames[n];
}

void oFlowerEyeLight::on_alarm(int n) {
  switch (n) {
    case kFirstStateTimer:
      state = arc_of(angle).first;
      break;
    case kHumTimer: {
      const Arc& arc = arc_of(angle);
      auto* hum = rt::instance_create_depth<oAudioEmitter>(x + arc.humx + xplus,
                                                           y + arc.humy + yplus, depth);
      hum->sound = sound;
      break;
    }
    case kSetDownTimer: {
      rt::instance_destroy_all<oRuviduLabyrinth>();
      auto* chaser = rt::instance_create_layer<oRuviduLabyrinth>(xx, yy, "Instances");
      chaser->state = "WAIT";  // it still plays its landing
      alarm[kFollowChaserTimer] = kFollowFrames;
      alarm[kFreeTimer] = kFreeFrames;
      state = "STOP";
      break;
    }
    case kFollowChaserTimer:
      if (oCamera* cam = rt::instance_first<oCamera>())
        cam->follow = rt::instance_first<oRuviduLabyrinth>();
      break;
    case kFreeTimer: {
      rt::with<oRuviduLabyrinth>([](oRuviduLabyrinth& ch) {
        ch.state = "WANDER";
        ch.xx = ch.x;
        ch.yy = ch.y + kWanderBelowPx;
      });
      oMousePlayer* hand = chases::Hand();
      if (hand) {
        // Both fields set by TryCatch() have to be undone here, or the Hand stays held.
        hand->state = "MOVE";
        hand->idle = false;
      }
      if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = hand;
      break;
    }
    default:
      break;
  }
}

void oFlowerEyeLight::on_draw() {
  rt::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, dir, c, std::min(1.0, a));
}

void oFlowerEyeLight::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["angle"] = angle;
  out["type"] = lightType;
  out["dir"] = dir;
  out["a"] = a;
  out["xx"] = xx;
  out["yy"] = yy;
}

RT_DEFINE_OBJECT(oFlowerEyeLight)

// The labyrinth's map gives each light its arc, its checkpoint and its flower.
namespace {
// The bool exists so that the registration runs during static initialization. A value that is not
// a number, or an unknown field name, returns false and leaves the light as it was; whole-number
// fields drop any fraction.
const bool kLightFields = [] {
  ActorFieldSetters()[oFlowerEyeLight::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        auto& l = static_cast<oFlowerEyeLight&>(i);
        const double* d = std::get_if<double>(&v);
        if (!d) return false;
        if (field == "angle") l.angle = static_cast<int>(*d);
        else if (field == "type") l.lightType = static_cast<int>(*d);
        else if (field == "flower") l.flowerIndex = static_cast<int>(*d);
        else if (field == "xplus") l.xplus = *d;
        else if (field == "yplus") l.yplus = *d;
        else return false;
        return true;
      };
  return true;
}();
}  // namespace
