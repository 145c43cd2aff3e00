/*
 * Runs the lake's fish as a state machine kept in the string `state`: a fish idles or wanders,
 * chases the Hand once it notices it, and on contact either holds it in a contest of inputs or
 * starts a jumpscare. on_step picks the work for the current state, while the wander and rest
 * alarms change the state from outside it. A hold ends in EscapeTest, which sends grabbers to rest
 * and hands control back, or in TimeOut, which leaves a banner. The Hand's fields, the HUD, the
 * camera and the looping sounds are shared with the rest of the game, so what a grab changes its
 * escape has to put back.
 */
#include "chases/lake/oEvilFish.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/GridChaser.h"
#include "chases/jumpscares.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "minigames/oGoodJob.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/avatar/oCollision.h"
#include "world/avatar/oHandEffects.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/effects/overlays.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace {

constexpr double kFadeInPerFrame = 0.03;
constexpr int kWanderLo = 50, kWanderHi = 300;
constexpr double kWanderMargin = 50;
constexpr double kToucherSpd = 1.1;
// The escape needs the meter below 0, not at 0: 20 inputs bring 100 down to 0, and the 21st frees
// the Hand.
constexpr double kMeterStart = 100, kMeterPerInput = 5;
constexpr double kPromptFramesPerFrame = 0.4;
constexpr int kWarningBelow = 150;
constexpr int kRestLo = 160, kRestHi = 300, kOwnRest = 200, kRestWander = 500;
constexpr double kEscapeSpd = 6;
constexpr int kDashBackFrames = 50, kSecondWakeFrames = 20;
constexpr double kBlinkStep = 0.06;
// Red sits in the low byte and blue in the third: 255 * 65536 = 16711680.
constexpr rt::Colour kBlue = 16711680;
constexpr double kBlueBelow = 0.5;
// About 1.07 billion frames, which still fits a 32-bit int; at 60 frames a second that is some 207
// days.
constexpr int kFrozenFrames = 1 << 30;  // the wander timer pushed out of reach
// Replacements: tries at the table's offsets, then a search around the Hand for free water.
constexpr int kReplaceTries = 8;
constexpr double kSearchLo = 100, kSearchHi = 400, kSearchStep = 50;
constexpr double kScreenW = 320, kScreenH = 180;
constexpr const char* kContestRoom = "lvGardenLakeBelow2";
constexpr const char* kHud = "oUnderwaterHUD";

// Found by name and null when the room has no such display; the helpers below then do nothing.
rt::Instance* hud() {
  return world::first_named(kHud);
}
void hud_stop(bool stop) {
  if (rt::Instance* h = hud()) world::set_field(*h, "stop", stop);
}
void hud_show(bool shown) {
  if (rt::Instance* h = hud()) h->visible = shown;
}
bool playing(rt::Sound s) {
  return rt::audio_is_playing(s);
}
void camera_follows(const rt::Instance* who) {
  if (oCamera* c = rt::instance_first<oCamera>()) c->follow = who;
}

// The dash's wake for the Hand's facing, just behind it.
void wake(const oMousePlayer& h) {
  const double d = h.depth + 1;
  // The remainder of a negative number is negative in C++, hence the second wrap: -45 becomes -45
  // + 360 = 315, the down-right wake. An angle that is no multiple of 45 leaves no wake.
  switch (((h.face % 360) + 360) % 360) {
    case 90: rt::instance_create_depth<oHandUpSwim>(h.x, h.y, d); break;
    case 135: rt::instance_create_depth<oHandUpLeftSwim>(h.x, h.y, d); break;
    case 180: rt::instance_create_depth<oHandLeftSwim>(h.x, h.y, d); break;
    case 225: rt::instance_create_depth<oHandDownLeftSwim>(h.x, h.y, d); break;
    case 270: rt::instance_create_depth<oHandDownSwim>(h.x, h.y, d); break;
    case 315: rt::instance_create_depth<oHandDownRightSwim>(h.x, h.y, d); break;
    case 0: rt::instance_create_depth<oHandRightSwim>(h.x, h.y, d); break;
    case 45: rt::instance_create_depth<oHandUpRightSwim>(h.x, h.y, d); break;
    default: break;
  }
}

// The row both touchers share; they differ in the scare, in the distance that removes them and in
// the speed flag set by oLakeEvilFish2.
FishTuning toucher(const char* scare, double removedBeyond) {
  FishTuning t;
  t.grabber = false;
  t.spd = kToucherSpd;
  t.firstWanderFrames = 200;
  t.notice = 160;
  t.closeIn = 185;
  t.giveUp = 180;
  t.catchWithin = 3;
  t.giveUpMargin = 120;
  t.removedBeyond = removedBeyond;
  t.wallsRemove = false;
  t.offXLo = 200;
  t.jumpscare = scare;
  return t;
}

}  // namespace

// --- The kinds --------------------------------------------------------------------------------------

const FishTuning& oEvilFish::Tuning() const {
  // Built on the first call and shared by every fish that uses it, so the returned reference stays
  // valid. oLakeEvilFish has no row of its own and gets this one: the defaults plus the fade-in.
  static const FishTuning t = [] {
    FishTuning g;
    g.fadeIn = kFadeInPerFrame;
    return g;
  }();
  return t;
}
rt::Sprite oEvilFish::Picture() const { return sLakeEvilFish; }
rt::Sprite oEvilFish::GrabPicture() const { return sLakeEvilFishCaught; }

const FishTuning& oLakeEvilFish3::Tuning() const {
  static const FishTuning t;
  return t;
}
rt::Sprite oLakeEvilFish3::Picture() const { return sLakeEvilFish3; }
rt::Sprite oLakeEvilFish3::GrabPicture() const { return sLakeEvilFishCaught1; }

const FishTuning& oLakeEvilFish1::Tuning() const {
  static const FishTuning t = toucher("oJumpscareFish", 800);
  return t;
}
rt::Sprite oLakeEvilFish1::Picture() const { return sLakeEvilFish1; }

const FishTuning& oLakeEvilFish2::Tuning() const {
  static const FishTuning t = [] {
    FishTuning f = toucher("oJumpscareFish1", 1100);
    f.wanderAtToucherSpeed = true;
    return f;
  }();
  return t;
}
rt::Sprite oLakeEvilFish2::Picture() const { return sLakeEvilFish2; }

// The blink of the rest: up to 1, down to 0, and again.
void oLakeEvilFish::StepRecover() {
  // `fade` holds the direction between steps: 0 brightens, 1 dims. At 0.06 a frame each way takes
  // 17 steps. A fish that starts its rest fully opaque turns to dimming on the first step.
  if (fade == 0) {
    a = std::min(1.0, a + kBlinkStep);
    if (a >= 1) fade = 1;
  } else {
    a = std::max(0.0, a - kBlinkStep);
    if (a <= 0) fade = 0;
  }
}

// --- Every fish ----------------------------------------------------------------------------------

void oEvilFish::on_create() {
  const FishTuning& t = Tuning();
  // The empty state matches no branch of on_step, so a new fish neither moves nor notices the Hand
  // until its first wander alarm gives it a state.
  state.clear();
  spd = t.spd;
  a = t.fadeIn > 0 ? 0 : 1;
  xx = x;
  yy = y;
  sprite_index = Picture();
  alarm[kWanderTimer] = t.firstWanderFrames;
}

void oEvilFish::Freeze() {
  state.clear();
  // Clearing the state alone would last only until the next wander alarm, which picks IDLE or
  // WANDER again.
  alarm[kWanderTimer] = kFrozenFrames;
}

void oEvilFish::NewTarget(double margin) {
  // The upper bound never drops below the margin. In a room 80 px wide with a margin of 50 it
  // would be 30; it becomes 50, and the target is simply 50.
  xx = rt::random_range(margin, std::max(margin, rt::room_width() - margin));
  yy = rt::random_range(margin, std::max(margin, rt::room_height() - margin));
}

void oEvilFish::StepToward(double tx, double ty, double speed) {
  heading = rt::point_direction(x, y, tx, ty);
  const double dx = rt::lengthdir_x(speed, heading), dy = rt::lengthdir_y(speed, heading);
  // The picture is turned by the heading, so a fish swimming left would hang upside down without
  // the vertical flip. Straight up or down keeps the last flip.
  if (dx < 0) image_yscale = -1;
  if (dx > 0) image_yscale = 1;
  x += dx;
  y += dy;
}

void oEvilFish::on_step() {
  oMousePlayer* h = chases::Hand();
  if (!h) return;
  const FishTuning& t = Tuning();
  // Here a fish left too far behind is destroyed, and on_destroy puts a new one near the Hand, so
  // the chase keeps up with it.
  if (rt::room_get_name(rt::room()) == kContestRoom &&
      rt::distance_to_object(*this, *h) > t.removedBeyond) {
    rt::instance_destroy(this);
    return;
  }
  // During the rest `a` belongs to the blink of StepRecover. Afterwards this line brings a fish
  // left half dimmed back to full.
  if (t.fadeIn > 0 && state != "RECOVER") a = std::min(1.0, a + t.fadeIn);
  if (rt::place_meeting<oCollisionB>(*this, x, y) ||
      (t.wallsRemove && rt::place_meeting<oCollision>(*this, x, y))) {
    rt::instance_destroy(this);
    return;
  }
  const double dist = rt::distance_to_object(*this, *h);
  if (state == "IDLE") {
    if (h->show && dist < t.notice) state = "FLEE";
  } else if (state == "WANDER") {
    // `spd` outlives a change of state. The wander alarm can break off a creep toward a hidden
    // Hand at 0.3; with this flag the fish wanders at 1.1 again, without it the slow speed stays
    // until the next chase sets it.
    if (t.wanderAtToucherSpeed) spd = kToucherSpd;
    StepToward(xx, yy, spd);
    // Measured again, since the step above has moved the fish and `dist` is out of date.
    if (h->show && rt::distance_to_object(*this, *h) < t.notice) state = "FLEE";
    // A wandering toucher goes after a hidden Hand from any distance; an idle one does not.
    if (!t.grabber && !h->show) state = "FLEE";
  } else if (state == "FLEE") {
    if (t.grabber)
      StepFleeGrabber(*h);
    else
      StepFleeToucher(*h);
  } else if (state == "CAUGHT") {
    // Both families use CAUGHT, but only grabbers run the contest. A toucher just faces the Hand
    // and keeps it hidden and idle on each step while its scare plays.
    if (t.grabber) {
      StepCaught(*h);
    } else {
      heading = rt::point_direction(x, y, h->x, h->y);
      h->show = false;
      h->idle = true;
    }
  } else if (state == "RECOVER") {
    StepRecover();
  }
}

void oEvilFish::StepFleeGrabber(oMousePlayer& h) {
  const FishTuning& t = Tuning();
  heading = rt::point_direction(x, y, h.x, h.y);
  // Hiding shakes a grabber off at once, however near it is, because this comes before the catch
  // test.
  if (!h.show) {
    NewTarget(t.giveUpMargin);
    state = "WANDER";
    return;
  }
  // The distance is taken again after the step, so that a catch counts on the frame the fish
  // arrives. With closeIn and giveUp both 170, a fish at exactly 170 px only turns toward the
  // Hand.
  double dist = rt::distance_to_object(*this, h);
  if (dist < t.closeIn) {
    StepToward(h.x, h.y, spd);
    dist = rt::distance_to_object(*this, h);
  }
  if (dist <= t.catchWithin) {
    StartGrab(h);
  } else if (dist > t.giveUp) {
    NewTarget(t.giveUpMargin);
    state = "WANDER";
  }
}

void oEvilFish::StepFleeToucher(oMousePlayer& h) {
  const FishTuning& t = Tuning();
  heading = rt::point_direction(x, y, h.x, h.y);
  // Tested before `show`, so a toucher that creeps up on a hidden Hand catches it as well.
  if (rt::distance_to_object(*this, h) <= t.catchWithin) {
    // Leaving FLEE keeps the scare from being created again on the next step, and on_alarm leaves
    // CAUGHT alone.
    state = "CAUGHT";
    spd = kToucherSpd;
    if (const rt::ObjectType* scare = rt::object_find(t.jumpscare))
      rt::instance_create_depth(x, y, world::kTopDepth, *scare);
    if (rt::Instance* hd = hud()) rt::instance_destroy(hd);
    return;
  }
  if (h.show) {
    const double dist = rt::distance_to_object(*this, h);
    // This test comes first, so it decides where the two ranges overlap: at 182 px the fish still
    // closes in although giveUp is 180, and it gives up from 185 on.
    if (dist < t.closeIn) {
      spd = kToucherSpd;
      StepToward(h.x, h.y, spd);
    } else if (dist > t.giveUp) {
      NewTarget(t.giveUpMargin);
      state = "WANDER";
      spd = kToucherSpd;
    }
  } else {
    spd = t.hiddenSpd;
    StepToward(h.x, h.y, spd);
  }
}

// --- The grab ----------------------------------------------------------------------------------

void oEvilFish::StartGrab(oMousePlayer& h) {
  (void)h;
  // From here on_step runs StepCaught and the wander alarm is ignored. The meter is refilled for
  // each grab, but the time is not: EscapeTest restores it when the previous grab ends.
  state = "CAUGHT";
  RumbleEnvelope(0.4, 0.2, 0, 0, 30, 60, 100);
  hud_show(false);
  // This sound loops, so both ways out must end it: EscapeTest stops it by name, TimeOut stops all
  // audio.
  rt::audio_play_sound(aCaughtFish, 0, true);
  rt::audio_play_sound(aJumpscareLow, 0, false);
  sprite_index = GrabPicture();
  meter = kMeterStart;
  screenshake(7, 10);
}

void oEvilFish::StepCaught(oMousePlayer& h) {
  hud_stop(true);
  heading = 0;  // the mirror of the chase stays
  --time;
  // Repeated on each step of the hold, so the Hand stays pinned to the fish, hidden and idle,
  // whatever else sets these fields in between.
  h.targetx = x;
  h.targety = y;
  h.show = false;
  h.idle = true;
  camera_follows(this);
  i += kPromptFramesPerFrame;
  // The pressing kind tests before the input, so its 21st press frees the Hand one step later; as
  // this comes before the time check, a press on the last counted frame still wins. The holding
  // kind tests after the input and gets free in the same step.
  if (!HeldInput() && EscapeTest(h)) return;
  if (time > 0)
    EscapeInput();
  else
    TimeOut();
  if (HeldInput() && state == "CAUGHT" && EscapeTest(h)) return;
  // TimeOut may just have set KILL and silenced everything; going on would start the looping
  // warning again.
  if (state != "CAUGHT") return;
  if (time < kWarningBelow) {
    if (!playing(aWarning1)) rt::audio_play_sound(aWarning1, 0, true);
  } else {
    rt::audio_stop_sound(aWarning1);
  }
}

void oEvilFish::EscapeInput() {
  // A frame counts as one input at most, however many directions are down. Held directions count
  // on every frame, so oLakeEvilFish3 lets go after 21 frames of holding; the other kind needs a
  // new press each time.
  const bool input = HeldInput() ? (global.keyLeft || global.keyRight || global.keyUp ||
                                    global.keyDown)
                                 : (global.keyLeftPressed || global.keyRightPressed ||
                                    global.keyUpPressed || global.keyDownPressed);
  if (!input) return;
  meter -= kMeterPerInput;
  screenshake(2, 10);
  if (!HeldInput()) RumbleConstant(0.3, 2, 5);
  if (!playing(aHandShake1)) rt::audio_play_sound(aHandShake1, 0, false);
  // One burst at a time: held input comes every frame and would otherwise pile them up.
  if (!rt::instance_exists<oBangFX1>()) {
    if (rt::layer_get("Text"))
      rt::instance_create_layer<oBangFX1>(x, y, "Text");
    else
      rt::instance_create_depth<oBangFX1>(x, y, depth - 1);
  }
}

// Does nothing and returns false until the meter is below 0. Otherwise it carries out the whole
// release and returns true, and StepCaught must then stop, since its remaining steps belong to a
// hold that is over.
bool oEvilFish::EscapeTest(oMousePlayer& h) {
  if (meter >= 0) return false;
  rt::audio_stop_sound(aWarning1);
  state = "RECOVER";
  sprite_index = Picture();
  RumbleEnvelopeAlways(0.2, 0.2, 0, 0, 30, 60, 100);
  rt::audio_play_sound(aJumpscareLow2, 0, false);
  rt::audio_stop_sound(aCaughtFish);
  // The next grab by this fish counts down from here, as StartGrab does not set the time.
  time = maxtime;
  hud_stop(false);
  hud_show(true);
  // Every grabber rests, one length for each kind.
  const int rest3 = static_cast<int>(rt::irandom_range(kRestLo, kRestHi));
  // These loops also reach grabbers that had no part in the hold, so that another one cannot seize
  // the Hand right after the escape. The wander timer of 500 outlasts the longest rest of 300, so
  // a rest ends by its own alarm.
  rt::with<oLakeEvilFish3>([rest3](oLakeEvilFish3& f) {
    f.state = "RECOVER";
    f.alarm[kRestTimer] = rest3;
    f.alarm[kWanderTimer] = kRestWander;
  });
  const int rest1 = static_cast<int>(rt::irandom_range(kRestLo, kRestHi));
  rt::with<oLakeEvilFish>([rest1](oLakeEvilFish& f) {
    f.state = "RECOVER";
    f.alarm[kRestTimer] = rest1;
    f.alarm[kWanderTimer] = kRestWander;
  });
  if (const rt::ObjectType* b = rt::object_find("oBubblesFX"))
    rt::instance_create_depth(x, y, depth + 1, *b);
  screenshake(7, 15);
  // Must follow the loops, which also give this fish the random rest of its kind; its own is fixed
  // at 200 frames.
  alarm[kRestTimer] = kOwnRest;
  // Undoes what StepCaught set on every step: the camera's target and the Hand's `show` and
  // `idle`. The Hand then leaves at speed 6 with a wake behind it; alarms 2 and 3 are the Hand's
  // own and run out in its code.
  camera_follows(&h);
  h.show = true;
  h.idle = false;
  h.spd = kEscapeSpd;
  h.boost = false;
  rt::audio_play_sound(aUnderwaterSwim, 0, false);
  h.alarm[2] = kDashBackFrames;
  h.alarm[3] = kSecondWakeFrames;
  wake(h);
  return true;
}

void oEvilFish::TimeOut() {
  // KILL has no branch in on_step, so the hold ends here and on_draw_gui covers the screen in
  // black.
  state = "KILL";
  // Has to come before the new sounds, or it would cut them off too. It also ends the looping grab
  // and warning sounds.
  rt::audio_stop_all();
  rt::audio_play_sound(aBodyHit, 0, false);
  rt::audio_play_sound(aBodyHit, 0, false);
  rt::audio_play_sound(aJumpscareLow2, 0, false);
  RumbleEnvelope(0.3, 0.2, 0, 0, 30, 60, 80);
  auto* banner = rt::instance_create_depth<oTooBad>(x, y, world::kTopDepth);
  OnTimeOutBanner(*banner);
}

// A grab that runs out is a try lost: the same room again, for either grabber.
void oEvilFish::OnTimeOutBanner(rt::Instance& banner) const {
  // The cast is unchecked: whoever calls this hook must pass an oTooBad, as TimeOut does.
  auto& b = static_cast<oTooBad&>(banner);
  b.next = false;
  b.rm = rt::room();
}

void oEvilFish::on_alarm(int n) {
  if (n == kWanderTimer) {
    // Returns without setting the alarm again, so the wander timer stays off during a hold;
    // EscapeTest starts it anew.
    if (state == "CAUGHT") return;
    NewTarget(kWanderMargin);
    alarm[kWanderTimer] = static_cast<int>(rt::irandom_range(kWanderLo, kWanderHi));
    // This breaks off a chase as well. A grabber whose Hand is 120 px away takes it up again on
    // its next step, but at 150 px, beyond its notice range of 130, the chase is lost.
    state = rt::irandom(1) == 0 ? "IDLE" : "WANDER";
  } else if (n == kRestTimer) {
    state = "IDLE";
  }
}

// --- Replacement ------------------------------------------------------------------------------

void oEvilFish::on_destroy() {
  Replace();
}

void oEvilFish::Replace() const {
  const oMousePlayer* h = chases::Hand();
  // Without a Hand there is nowhere to place a new fish, so the removed one is not replaced.
  if (!h) return;
  const FishTuning& t = Tuning();
  // Created on the Hand first because the collision tests need an instance to test with; it is
  // moved as soon as a free place is found. Its empty state keeps it from grabbing at once.
  rt::Instance* fish = rt::instance_create_depth(h->x, h->y, depth, type());
  auto free_at = [&](double px, double py) {
    if (px < 0 || py < 0 || px > rt::room_width() || py > rt::room_height()) return false;
    // The same walls that on_step removes a fish for. A fish placed in one would be destroyed on
    // its first step and replaced again.
    return !rt::place_meeting<oCollisionB>(*fish, px, py) &&
           !(t.wallsRemove && rt::place_meeting<oCollision>(*fish, px, py));
  };
  for (int n = 0; n < kReplaceTries; ++n) {
    // The two signs are drawn apart, so a try lands diagonally off the Hand: offXLo to offXHi to
    // the side and 100 to 200 px above or below, never level with it.
    const double sx = rt::irandom(1) ? 1 : -1, sy = rt::irandom(1) ? 1 : -1;
    const double px = h->x + sx * rt::random_range(t.offXLo, t.offXHi);
    const double py = h->y + sy * rt::random_range(100, 200);
    if (free_at(px, py)) {
      fish->x = px;
      fish->y = py;
      return;
    }
  }
  // Rings of 100, 150 and so on up to 400 px with eight directions each, 56 places in all, nearest
  // ring first. The first free one is taken.
  for (double r = kSearchLo; r <= kSearchHi; r += kSearchStep)
    for (int deg = 0; deg < 360; deg += 45) {
      const double px = h->x + rt::lengthdir_x(r, deg), py = h->y + rt::lengthdir_y(r, deg);
      if (free_at(px, py)) {
        fish->x = px;
        fish->y = py;
        return;
      }
    }
  // Nowhere free around the Hand: the water it swims in.
}

// --- Drawing -------------------------------------------------------------------------------------

void oEvilFish::on_draw() {
  if (!sprite_index.valid()) return;
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, image_yscale, heading, rt::c_white, a);
  // The blue copy follows the blink at half a step lower: at a = 0.8 it is drawn at 0.3, at a =
  // 0.5 it is gone.
  if (BlueCopy())
    rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, image_yscale, heading, kBlue,
                        a - kBlueBelow);
}

void oEvilFish::on_draw_gui() {
  // Touchers reach CAUGHT too but have no inputs to prompt for. Positions here are in the 320 by
  // 180 screen, not in the room.
  if (state == "CAUGHT" && Tuning().grabber) {
    rt::draw_sprite(sJoystickMash1, i, kScreenW / 2, kScreenH - 2);
    if (time < kWarningBelow) rt::draw_sprite(sWarningFish, i, kScreenW / 2, 2);
  } else if (state == "KILL") {
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
    rt::draw_set_colour(rt::c_white);
  }
}

void oEvilFish::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["spd"] = spd;
  out["xx"] = xx;
  out["yy"] = yy;
  out["a"] = a;
  out["heading"] = heading;
  if (Tuning().grabber) {
    out["meter"] = meter;
    out["time"] = time;
  }
}

RT_DEFINE_OBJECT(oEvilFish)
RT_DEFINE_OBJECT(oLakeEvilFish)
RT_DEFINE_OBJECT(oLakeEvilFish3)
RT_DEFINE_OBJECT(oLakeEvilFish1)
RT_DEFINE_OBJECT(oLakeEvilFish2)

bool EvilFishHolding() {
  bool held = false;
  // Counts touchers as well, whose CAUGHT lasts from the touch on.
  rt::with<oEvilFish>([&](oEvilFish& f) { held = held || f.state == "CAUGHT"; });
  return held;
}

// The contest's display freezes every kind at its end, by name.
namespace {
// The value is of no use in itself; initialising it runs the lambda at program start, which
// registers the accessors before any room needs them.
const bool kFishFields = [] {
  ActorFieldSetters()[oEvilFish::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        const std::string* s = std::get_if<std::string>(&v);
        // False tells the caller that the field or the type of its value is not handled here.
        if (field != "state" || !s) return false;
        auto& f = static_cast<oEvilFish&>(i);
        // An empty string must go through Freeze, which also puts off the wander alarm. Other
        // names are stored unchecked, and one that on_step does not know leaves the fish standing
        // until an alarm changes it.
        if (s->empty())
          f.Freeze();
        else
          f.state = *s;
        return true;
      };
  ActorFieldGetters()[oEvilFish::object_type().name()] =
      [](const rt::Instance& i, std::string_view field) -> std::optional<ActorFieldValue> {
    if (field != "state") return std::nullopt;
    return static_cast<const oEvilFish&>(i).state;
  };
  return true;
}();
}  // namespace
