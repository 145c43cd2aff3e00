// One shot of the hoops quest: the aim arrow, the power meter and its fading copy, and the
// thrower's animation.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "minigames/hoops/ball.h"
#include "minigames/hoops/hoops.h"
#include "minigames/minigame_util.h"
#include "minigames/oGoodJob.h"
#include "runtime/draw.h"
#include "runtime/rng.h"

namespace {

// The aim arrow.
constexpr double kAimLowest = 111;   // past this the swing turns up
constexpr double kAimHighest = -40;  // and at this it turns down
constexpr double kArrowX = 162, kArrowY = 123;
constexpr double kArrowAngleDivisor = 1.65, kArrowAngleOffset = 20;
constexpr double kArrowShadowAlpha = 0.5;
constexpr double kMeterX = 94, kMeterY = 156;

// The meter.
constexpr double kFillPerFrame = 0.6;  // frames of the meter's picture per frame
constexpr int kFillDelayFrames = 5;
constexpr int kStopToThrowFrames = 5;
constexpr double kPulseRumble = 0.1;
constexpr int kPulseRumbleFrames = 3;
constexpr double kBallX = 127, kBallY = 110, kBallDepth = 200;
constexpr double kMeterEndFadePerFrame = 0.07;

enum MeterTimer { kTimerThrow = 0, kTimerFill = 1, kTimerPulse = 2 };

struct Band {
  double above, below;  // the meter frame, exclusive at both ends
  double lo, hi;        // the strength drawn within
};
// Frame 13 draws 100 to 120, frame 10 draws 80 to 100. The bounds are exclusive, so a frame of
// exactly 5 fits no band and gets kEdgeStrength; 1e9 leaves the last band open above.
constexpr Band kBands[] = {
    {-1, 1, 150, 200}, {1, 5, 0, 30},    {5, 9, 30, 60},
    {9, 12, 80, 100},  {12, 14, 100, 120}, {14, 1e9, 150, 200},
};
constexpr double kEdgeStrength = 100;

}  // namespace

// --- Aim arrow -----------------------------------------------------------------------------------

void oPointHoop::on_step() {
  // Turns the height into the arrow's angle: dY 110 gives about -86.7 degrees, dY -40 about 4.2.
  // It also runs in DONE, so the arrow catches up with the last move made below.
  r = -dY / kArrowAngleDivisor - kArrowAngleOffset;
  // From 110 the first step reaches 112.5, past 111, and turns; going up, 61 steps of 2.5 land on
  // -40, where it turns back.
  if (state == "DOWN") {
    dY += spd;
    if (dY > kAimLowest) state = "UP";
  } else if (state == "UP") {
    if (dY > kAimHighest) dY -= spd;
    if (dY <= kAimHighest) state = "DOWN";
  }
  // The arrow is kept after the press, because the ball reads dY from it; the meter removes it
  // later.
  if ((state == "DOWN" || state == "UP") && !ResultShowing() && global.keyInteract) {
    state = "DONE";
    minigames::Play(aHitButton1);
    rt::instance_create_depth<oMeter>(kMeterX, kMeterY, depth - 1);
  }
}

void oPointHoop::on_draw() {
  rt::draw_sprite_ext(sArrow, 0, kArrowX, kArrowY, 1, 1, r, rt::c_white, 1);
  if (state != "DONE")
    rt::draw_sprite_ext(sArrow, 0, kArrowX, kArrowY, 1, 1, r, rt::c_black, kArrowShadowAlpha);
}

void oPointHoop::dump_fields(nlohmann::json& out) const {
  out["dY"] = dY;
  out["state"] = state;
}

// --- Meter ---------------------------------------------------------------------------------------

double oMeter::StrengthFor(double f) {
  for (const Band& b : kBands)
    if (f > b.above && f < b.below) return rt::random_range(b.lo, b.hi);
  return kEdgeStrength;
}

// Starts in IDLE with the fill timer armed, so the meter stands at frame 0 for about five frames
// before it runs.
void oMeter::on_create() {
  sprite_index = sMeter;
  image_index = 0;
  image_speed = 0;
  minigames::RumbleConstant(kPulseRumble, kPulseRumbleFrames);
  // The press that fixed the aim is the meter's start too.
  alarm[kTimerFill] = kFillDelayFrames;
  alarm[kTimerPulse] = t;
}

void oMeter::on_step() {
  if (state == "IDLE") {
    // A press this early cannot stop the meter; it only arms both timers afresh, which puts off
    // the start of the fill.
    if (!ResultShowing() && !rt::instance_exists<oBasketball>() && global.keyInteract) {
      alarm[kTimerFill] = kFillDelayFrames;
      alarm[kTimerPulse] = t;
    }
  } else if (state == "HOLD") {
    if (!ResultShowing() && !rt::instance_exists<oBasketball>() && global.keyInteract) {
      state = "END";
      alarm[kTimerThrow] = kStopToThrowFrames;
    } else {
      // image_speed is 0, so only this moves the picture. Subtracting the length, instead of
      // resetting to 0, keeps the fraction at the wrap.
      image_index += kFillPerFrame;
      if (image_index >= image_number()) image_index -= image_number();
    }
  }
  // Kept out of the chain above so that the ball appears in the same step as the stopping press.
  // While the ball's throw timer runs, each step draws a new strength from the stopped frame's
  // band, and the last draw before the throw is the one used.
  if (state == "END") {
    oBasketball* ball = rt::instance_first<oBasketball>();
    if (!ball) ball = rt::instance_create_depth<oBasketball>(kBallX, kBallY, kBallDepth);
    if (ball->alarm[0] > 0) ball->xspd = StrengthFor(image_index);
  }
}

void oMeter::on_alarm(int n) {
  switch (n) {
    case kTimerFill:
      if (state == "IDLE") state = "HOLD";
      break;
    case kTimerPulse:
      // Leaving without arming the timer again ends the pulse.
      if (state == "END") break;
      alarm[kTimerPulse] = t;
      minigames::RumbleConstant(kPulseRumble, kPulseRumbleFrames);
      break;
    // The ball's own throw timer is 4 frames and this one 5. The arrow can go, since the ball read
    // its aim on creation; the next arrow comes when that ball is destroyed.
    case kTimerThrow: {
      auto* copy = rt::instance_create_depth<oMeterEnd>(x, y, depth);
      copy->image_index = image_index;
      rt::with<oHandyHoop>([](oHandyHoop& h) {
        h.state = "HOOP";
        h.sprite_index = sHandyHoop;
        h.image_index = 0;
      });
      rt::instance_destroy_all<oPointHoop>();
      rt::instance_destroy(this);
      break;
    }
    default:
      break;
  }
}

void oMeter::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["frame"] = image_index;
}

void oMeterEnd::on_step() {
  sprite_index = sMeter;
  image_speed = 0;
  image_alpha -= kMeterEndFadePerFrame;
  if (image_alpha < 0) rt::instance_destroy(this);
}

// --- Thrower -------------------------------------------------------------------------------------

// The START banner's launch sets the thrower's state through its table of rooms.
const struct RegisterThrower {
  RegisterThrower() {
    minigames::RegisterStateSetter("oHandyHoop", [](rt::Instance& i, std::string_view s) {
      if (auto* h = dynamic_cast<oHandyHoop*>(&i)) h->state = std::string(s);
    });
  }
} register_thrower;

void oHandyHoop::on_create() { sprite_index = sHandyHoopIdle; }

// The setter above changes the state without the picture, so this brings the picture in line.
// Testing sprite_index first keeps the throw from restarting at frame 0 on every step.
void oHandyHoop::on_step() {
  if (state == "IDLE" && sprite_index != sHandyHoopIdle) sprite_index = sHandyHoopIdle;
  if (state == "HOOP" && sprite_index != sHandyHoop) {
    sprite_index = sHandyHoop;
    image_index = 0;
  }
}

void oHandyHoop::on_animation_end() {
  if (state == "HOOP") {
    state = "IDLE";
    sprite_index = sHandyHoopIdle;
  }
}

void oHandyHoop::dump_fields(nlohmann::json& out) const { out["state"] = state; }

RT_DEFINE_OBJECT(oPointHoop)
RT_DEFINE_OBJECT(oMeter)
RT_DEFINE_OBJECT(oMeterEnd)
RT_DEFINE_OBJECT(oHandyHoop)
