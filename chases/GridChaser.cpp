/*
 * Drives a chaser that waits, wanders, notices the Hand, hunts it and kills it by touch. The
 * string state holds the phase: on_step acts on it once a frame and tests distances, while the
 * alarms make the timed changes, such as the choice after a catch between hunting and wandering
 * on. Movement comes from two planner alarms that rebuild one route for as long as their own state
 * lasts, then end it and hand over to each other. Sight is refreshed before the phase code runs,
 * and facing and sprite are settled after it, because each depends on the step before. Room data
 * can also write the state and the wander target by name.
 */
#include "chases/GridChaser.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "chases/oEnemyGrid.h"
#include "core/rumble.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/paths.h"
#include "runtime/physics.h"
#include "runtime/rng.h"
#include "world/avatar/oCollision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/zones/markers.h"

namespace {

constexpr int kPlanEveryFrames = 5;
constexpr int kPlannerHandOverFrames = 40;  // the chase planner gives back to the wander planner
constexpr int kFirstPlanFrames = 5;
constexpr int kTargetFramesLo = 30, kTargetFramesHi = 60;
constexpr int kCaughtPauseFrames = 60;
constexpr int kAfterCaughtTargetFrames = 40;
constexpr double kLoseMarginPx = 50;  // a hunt gives up beyond the sight radius plus this
constexpr double kChaseMusicFadeMs = 1200;
// At these rates the value climbs from 0 to 0.3 in about 30 frames and is gone again in 8.
constexpr double kGlowMax = 0.3, kGlowRise = 0.01, kGlowFall = 0.04;
constexpr double kFootstepPitchLo = 0.8, kFootstepPitchHi = 1.4;
constexpr int kEmitterPriority = 5;
constexpr double kBehindHandDepth = 50, kBeforeHandDepth = -150;
// The catch: a shake and two pulses; the hunt's start: a longer shake and a steady rumble.
constexpr double kCatchShake = 5, kCatchShakeFrames = 10;
constexpr double kCatchPulse = 0.2;
constexpr int kCatchPulses = 2, kCatchPulseFrames = 10;
constexpr double kHuntShake = 6, kHuntShakeFrames = 15;
constexpr double kHuntRumble = 0.3;
constexpr int kHuntRumbleFrames = 10;

enum class Phase { Empty, Wait, Spawn, Idle, Wander, Caught, Move, Kill, Other };

// The match is exact and case-sensitive. Text outside this list becomes Other, which on_step
// treats like the empty state: no phase code runs.
Phase PhaseOf(const std::string& s) {
  if (s.empty()) return Phase::Empty;
  if (s == "WAIT") return Phase::Wait;
  if (s == "SPAWN") return Phase::Spawn;
  if (s == "IDLE") return Phase::Idle;
  if (s == "WANDER") return Phase::Wander;
  if (s == "CAUGHT") return Phase::Caught;
  if (s == "MOVE") return Phase::Move;
  if (s == "KILL") return Phase::Kill;
  return Phase::Other;
}

// While the Hand has a physics body, the route aims at the body's position; its plain x and y
// serve when there is none. goal_y makes the same choice, so both coordinates come from one
// source.
double goal_x(const oMousePlayer& h) {
  return rt::physics_body_exists(h) ? rt::phy_position_x(h) : h.x;
}
double goal_y(const oMousePlayer& h) {
  return rt::physics_body_exists(h) ? rt::phy_position_y(h) : h.y;
}

}  // namespace

namespace chases {
// Null when the room holds no oMousePlayer, so the callers here test the result before using it.
oMousePlayer* Hand() {
  return rt::instance_first<oMousePlayer>();
}
}  // namespace chases

const ChaserTuning& GridChaser::Tuning() const {
  // Built on the first call and kept until exit, so the returned reference stays valid for callers
  // that hold on to it.
  static const ChaserTuning woods;
  return woods;
}

void GridChaser::on_create() {
  const ChaserTuning& t = Tuning();
  spd = t.spd;
  sight = t.sightOpen;
  timer = t.contactFrames;
  footstep = rt::sound_find("aFootstepHandThing");
  // The route is held for the chaser's whole life, refilled by each Plan and handed back in
  // on_clean_up.
  path = chases::TakePath();
  if (const oMousePlayer* h = chases::Hand()) dir = rt::point_direction(x, y, h->x, h->y);
  face = FacingFor(dir, face);
  ChooseSprite();  // its box counts from the first frame
  // The wander target starts at the chaser's own place, so wandering before the first draw leads
  // nowhere.
  xx = x;
  yy = y;
}

// Turns an angle into one of eight facings: 350 and 10 give 0, 30 gives 45, 100 gives 90. The
// comparisons are strict, so exactly 20 or 70 matches no sector and keeps the previous facing.
int GridChaser::FacingFor(double d, int previous) {
  d = rt::angle_wrap(d);
  if (d > 340 || d < 20) return 0;
  if (d > 20 && d < 70) return 45;
  if (d > 70 && d < 110) return 90;
  if (d > 110 && d < 160) return 135;
  if (d > 160 && d < 200) return 180;
  if (d > 200 && d < 250) return 225;
  if (d > 250 && d < 290) return 270;
  if (d > 290 && d < 340) return 315;
  return previous;  // on a border
}

// Grass replaces the open sight radius, with separate values for a walking and a standing Hand.
// CAUGHT has its own pair, and the end of the caught pause is judged by it, so hiding in that
// pause can decide whether a hunt begins.
void GridChaser::StepSight(const oMousePlayer& hand) {
  const ChaserTuning& t = Tuning();
  if (!hand.grass)
    sight = t.sightOpen;
  else if (state == "CAUGHT")
    sight = hand.move ? t.sightGrassWalkCaught : t.sightGrassStandCaught;
  else
    sight = hand.move ? t.sightGrassWalk : t.sightGrassStand;
}

void GridChaser::StepGlow(const oMousePlayer& hand) {
  a = hand.grass ? std::min(kGlowMax, a + kGlowRise) : std::max(0.0, a - kGlowFall);
}

void GridChaser::on_step() {
  oMousePlayer* hand = chases::Hand();
  if (!hand) return;
  depth = hand->y > y ? kBehindHandDepth : kBeforeHandDepth;
  StepSight(*hand);
  StepGlow(*hand);
  switch (PhaseOf(state)) {
    case Phase::Wait:
      StepWait(*hand);
      break;
    case Phase::Idle:
      image_speed = 0;
      TryCatch(*hand, true);
      break;
    case Phase::Wander:
      image_speed = 1;
      // This faces the target in a straight line, not along the route, so a chaser going round a
      // wall still looks towards where it is heading.
      dir = rt::point_direction(x, y, xx, yy);
      if (footstep.valid() && !rt::audio_is_playing(footstep))
        PlayFromHere(footstep, kFootstepPitchLo, kFootstepPitchHi);
      TryCatch(*hand, false);
      // The state is tested again because TryCatch may just have set CAUGHT, which arriving must
      // not overwrite with IDLE.
      if (state == "WANDER" && rt::path_at_end(*this) &&
          rt::distance_to_object(*this, *hand) >= sight) {
        rt::path_end(*this);
        state = "IDLE";
      }
      break;
    case Phase::Caught:
      // Refilled on each caught frame, so every hunt that follows a catch starts with the full
      // count of contact frames.
      timer = Tuning().contactFrames;
      image_speed = 0;
      StopVoices();
      break;
    case Phase::Move:
      StepHunt(*hand);
      break;
    case Phase::Kill:
      StepKill(*hand);
      break;
    case Phase::Empty:
    case Phase::Spawn:
    case Phase::Other:
      break;
  }
  face = FacingFor(dir, face);
  ChooseSprite();
}

// Leaving WAIT starts the target and voice alarms. Both set themselves again in on_alarm whatever
// the state, so they need starting just once.
void GridChaser::StepWait(const oMousePlayer& hand) {
  constexpr double kWakePx = 250;
  constexpr int kWakeTargetFrames = 40, kWakeVoiceFrames = 20;
  if (rt::distance_to_object(*this, hand) >= kWakePx) return;
  alarm[kNextTarget] = kWakeTargetFrames;
  alarm[kVoice] = kWakeVoiceFrames;
  state = "IDLE";
}

// A Hand at exactly the sight distance is not caught. A catch from IDLE turns the chaser only if
// its tuning says so; one from WANDER turns it every time. The alarm set here decides what comes
// next.
void GridChaser::TryCatch(const oMousePlayer& hand, bool from_idle) {
  if (rt::distance_to_object(*this, hand) >= sight) return;
  const ChaserTuning& t = Tuning();
  state = "CAUGHT";
  alarm[kCaughtPause] = kCaughtPauseFrames;
  screenshake(kCatchShake, kCatchShakeFrames);
  RumblePulse(kCatchPulse, 0, kCatchPulses, kCatchPulseFrames);
  if (!from_idle || t.catchFromIdleTurns) dir = rt::point_direction(x, y, hand.x, hand.y);
  if (const rt::Sound s = rt::sound_find(t.catchSound); s.valid()) rt::audio_play_sound(s, 1, false);
}

void GridChaser::StepHunt(oMousePlayer& hand) {
  image_speed = 1;
  dir = rt::point_direction(x, y, hand.x, hand.y);
  // The margin keeps a Hand on the edge of sight from flipping the hunt on and off: with a sight
  // of 100, the hunt ends beyond 150. Sight shrinks in grass, so stepping into it can end a hunt
  // at a distance that was close enough a frame earlier.
  if (rt::distance_to_object(*this, hand) > sight + kLoseMarginPx) {
    // Faded, not stopped: the next hunt starts it again from the beginning.
    rt::audio_sound_gain(rt::sound_find(chases::kChaseMusic), 0, kChaseMusicFadeMs);
    state = "IDLE";
    return;
  }
  if (!rt::instance_overlaps(*this, hand)) return;
  // Not reset during the hunt: frames of touching count over the whole of it.
  --timer;
  // The test is below zero, so a count of 3 needs a fourth touching frame. If MayKill refuses, the
  // timer stays spent and the next touching frame asks again.
  if (timer < 0 && MayKill(hand)) Kill(hand);
}

void GridChaser::Kill(oMousePlayer& hand) {
  state = "KILL";
  hand.idle = true;
}

// Runs on the step after Kill and empties the state of all chasers of this one's type, itself
// included, so the others stop hunting too. The cast relies on type() being GridChaser or a type
// derived from it.
void GridChaser::StepKill(oMousePlayer&) {
  rt::for_each_instance(type(), [](rt::Instance& i) {
    static_cast<GridChaser&>(i).LeaveForEmpty();
  });
}

void GridChaser::LeaveForEmpty() {
  // The route is not ended here: a planner alarm still running finds neither of its states and
  // ends it.
  state.clear();
}

void GridChaser::on_alarm(int n) {
  switch (n) {
    case kWanderPlanner:
      if (state == "WANDER") {
        Plan(xx, yy);
        alarm[kWanderPlanner] = kPlanEveryFrames;
      } else {
        // Ending the route here is what halts a chaser whose state has changed, so it may go on
        // moving for a few frames until this alarm fires.
        rt::path_end(*this);
        alarm[kChasePlanner] = kPlanEveryFrames;
      }
      break;
    case kChasePlanner:
      if (state == "MOVE") {
        if (const oMousePlayer* h = chases::Hand()) Plan(goal_x(*h), goal_y(*h));
        alarm[kChasePlanner] = kPlanEveryFrames;
      } else {
        rt::path_end(*this);
        alarm[kWanderPlanner] = kPlannerHandOverFrames;
      }
      break;
    case kNextTarget:
      if (state == "IDLE" || state == "WANDER") DrawWanderTarget();
      alarm[kNextTarget] = static_cast<int>(rt::irandom_range(kTargetFramesLo, kTargetFramesHi));
      break;
    case kVoice: {
      const ChaserTuning& t = Tuning();
      // With an empty list, size() - 1 would wrap round to a huge index.
      if (!t.voices.empty()) {
        const rt::Sound s = rt::sound_find(t.voices[rt::irandom(t.voices.size() - 1)]);
        if (state == "IDLE" && s.valid() && !rt::audio_is_playing(s))
          PlayFromHere(s, t.voicePitchLo, t.voicePitchHi);
      }
      alarm[kVoice] = static_cast<int>(rt::irandom_range(t.voiceFramesLo, t.voiceFramesHi));
      break;
    }
    // The choice uses the distance now, not the one at the catch. A missing Hand counts as lost.
    case kCaughtPause: {
      const oMousePlayer* h = chases::Hand();
      if (h && rt::distance_to_object(*this, *h) < sight) {
        state = "MOVE";
        alarm[kChasePlanner] = kFirstPlanFrames;
        RumbleConstant(kHuntRumble, 0, kHuntRumbleFrames);
        screenshake(kHuntShake, kHuntShakeFrames);
        const rt::Sound music = rt::sound_find(chases::kChaseMusic);
        // The last hunt's music may still be running, faded to silence. It is stopped, and the
        // gain put back to 1, before it starts again.
        rt::audio_stop_sound(music);
        if (const rt::Sound s = rt::sound_find("aJumpscareLow2"); s.valid())
          rt::audio_play_sound(s, 1, false);
        rt::audio_sound_gain(music, 1, 0);
        if (music.valid()) rt::audio_play_sound(music, 0, true);
        OnHuntStart();
      } else {
        state = "WANDER";  // towards the target it already holds
        alarm[kNextTarget] = kAfterCaughtTargetFrames;
      }
      break;
    }
    default:
      break;
  }
}

// Each axis gets an offset of random size and sign: with limits 50 and 100 and x at 200, the
// target lies in 100 to 150 or 250 to 300. Sorting the limits lets room data give them in either
// order.
void GridChaser::DrawWanderTarget() {
  const double ox = rt::random_range(std::min(xxmin, xxmax), std::max(xxmin, xxmax));
  const double oy = rt::random_range(std::min(yymin, yymax), std::max(yymin, yymax));
  const double tx = x + (rt::irandom(1) == 0 ? -ox : ox);
  const double ty = y + (rt::irandom(1) == 0 ? -oy : oy);
  // A target inside a wall is not taken; the chaser tries again at the next draw.
  if (!rt::place_meeting<oCollision>(*this, tx, ty)) {
    xx = tx;
    yy = ty;
    state = "WANDER";
    alarm[kWanderPlanner] = kFirstPlanFrames;
  } else if (rt::path_at_end(*this)) {
    // With no route left to finish, a refused target means standing idle; otherwise the old walk
    // goes on.
    state = "IDLE";
  }
}

bool GridChaser::Plan(double gx, double gy) {
  // No route leaves the chaser on what it was doing: its old route, or standing still.
  if (!chases::PlanTo(*this, path, gx, gy)) return false;
  rt::path_start(*this, path, spd, rt::PathEnd::Stop, true);
  return true;
}

void GridChaser::PlayFromHere(rt::Sound s, double pitch_lo, double pitch_hi) const {
  if (!s.valid()) return;
  rt::audio_sound_pitch(s, rt::random_range(pitch_lo, pitch_hi));
  auto* e = rt::instance_create_depth<oAudioEmitter>(x, y, depth);
  e->sound = s;
  e->loop = false;
  e->destroy = true;
  // Started here, not on the emitter's first step, so "is it playing?" holds from this frame on.
  e->playing = rt::audio_play_sound_on(e->emitter, s, kEmitterPriority, false);
  e->state = 1;
}

void GridChaser::StopVoices() const {
  for (const char* v : Tuning().voices)
    if (const rt::Sound s = rt::sound_find(v); s.valid()) rt::audio_stop_sound(s);
}

void GridChaser::ChooseSprite() {}

void GridChaser::DrawShadow() {}

void GridChaser::on_draw() {
  // Drawn first so that the sprite covers the shadow.
  DrawShadow();
  if (sprite_index.valid())
    rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                        image_blend, image_alpha);
}

void GridChaser::on_clean_up() {
  // The route is ended before it is given back, so the chaser is not still following a path that
  // has left its hands.
  rt::path_end(*this);
  chases::GivePathBack(path);
  path = {};
}

void GridChaser::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["sight"] = sight;
  out["timer"] = timer;
  out["a"] = a;
  out["dir"] = dir;
  out["face"] = face;
  out["xx"] = xx;
  out["yy"] = yy;
}

RT_DEFINE_OBJECT(GridChaser)

// Room triggers and presets write a chaser's state and wander target by name.
namespace {
// The constant exists so that its initialiser registers both functions at program start.
const bool kChaserFields = [] {
  ActorFieldSetters()[GridChaser::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        auto* c = dynamic_cast<GridChaser*>(&i);
        if (!c) return false;
        if (const std::string* s = std::get_if<std::string>(&v); s && field == "state") {
          // Writes the text alone: no alarm, sound or rumble that normally goes with a change of
          // state is started.
          c->state = *s;
          return true;
        }
        // The target fields accept a double; any other type, or an unknown name, returns false and
        // changes nothing.
        const double* d = std::get_if<double>(&v);
        if (!d) return false;
        if (field == "xx") c->xx = *d;
        else if (field == "yy") c->yy = *d;
        else return false;
        return true;
      };
  ActorFieldGetters()[GridChaser::object_type().name()] =
      [](const rt::Instance& i, std::string_view field) -> std::optional<ActorFieldValue> {
    const auto* c = dynamic_cast<const GridChaser*>(&i);
    if (c && field == "state") return c->state;
    return std::nullopt;
  };
  return true;
}();
}  // namespace
