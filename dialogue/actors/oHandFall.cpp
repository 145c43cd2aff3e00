/*
 * Drives four scripted actors by alarms and flags and, for the fall, a state string. oHandFall
 * goes through FALL, LAND, MOVE, FALL_END and END, with an empty state while it waits; the room
 * decides where it lands and whether presses are needed. When its get-up animation ends it creates
 * the playable Hand, and 60 frames later alarm 2 does the room's handover and removes the faller.
 * The death and the two woods appearances are chains of alarms whose steps act on the flags.
 */
#include "dialogue/actors/oHandFall.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"

namespace {

// oHandFall
constexpr double kFallAccel = 0.1;        // px per frame per frame
constexpr double kGardenLandY = 2334;     // lvGarden
constexpr double kNightmareLandY = 3900;  // lvNightmareHand
constexpr int kGetUpPresses = 5;
constexpr int kPressShakeFrames = 30;      // a press's shake before the next is heard
constexpr int kLandToMoveFrames = 200;     // garden: from the landing to the first prompt
constexpr int kCutLandToMoveFrames = 300;  // rooms where it lands at once
constexpr int kNoPressFrames = 200;        // rooms without presses: landing to get-up
constexpr int kWhistleFrames = 35;
constexpr int kEndToBeatFrames = 60;
constexpr double kHandDepth = -80;
constexpr double kPromptFade = 0.06;
constexpr double kPromptX = 160, kPromptY = 98;
constexpr double kPromptGapPx = 4;  // between the fallen Hand's picture and the prompt under it
constexpr double kLandHoldFrame = 8;
constexpr double kHandPalX = 1186, kHandPalY = 2143;
constexpr double kBorderDepth = -99999999999;

// oHandDeath
constexpr int kDeathStartHoldFrames = 60;
constexpr int kDeathWooshFrames = 27;
constexpr int kDeathToIntroFrames = 820;
constexpr double kDeathLoopFrom = 60;

// oHandThingWoods
constexpr double kThingVignetteRise = 0.01, kThingVignetteFall = 0.1;
constexpr double kThingLeaveFade = 0.03, kThingLeaveSpd = 0.6;
constexpr double kThingFadeDepth = -9999999999;
// oHandThingWoods1
constexpr double kThing1ShowDepth = -1050;

bool in(std::string_view room) {
  return cts::Here() == room;
}

}  // namespace

// --- oHandFall ---------------------------------------------------------------------------------

void oHandFall::on_create() {
  sprite_index = sHandFall;
}

// The states are tested with separate ifs in this order, so a change made higher up is acted on
// further down in the same frame: a landing gets sHandLand at once. Timers are armed only on a
// change of state; armed every step, they would start over and never run out. A room needs its own
// branch under FALL, or the fall there does not end.
void oHandFall::on_step() {
  if (state == "FALL") {
    sprite_index = sHandFall;
    // Moves first, then speeds up: 1 px, 1.1, 1.2 and so on, which makes 14.5 px after ten frames
    // from the default speed.
    y += spd;
    spd += kFallAccel;
    if (in("lvGarden")) {
      if (y > kGardenLandY) {
        cts::Play(aBodyHit);
        cts::Play(aBirdFlies);
        cts::Play(aBirdFlies);
        cts::Shake(5, 5);
        alarm[1] = kLandToMoveFrames;
        image_index = 0;
        RumbleConstant(0.4, 0, 5);
        state = "LAND";
      }
    } else if (in("lvNightmareHand")) {
      if (y > kNightmareLandY) {
        // Alarm 4 goes straight to the get-up, so MOVE and its presses are skipped in this room.
        alarm[4] = kNoPressFrames;
        image_index = 0;
        cts::Play(aBodyHit);
        state = "LAND";
      }
    } else if (in("ctsBoxersWell3")) {
      cts::CameraOn(cts::Anchor(0));
      alarm[1] = kCutLandToMoveFrames;
      image_index = 0;
      state = "LAND";
    } else if (in("lvDunmere") || in("lvGardenLakeCabin2")) {
      cts::CameraOn(this);
      alarm[1] = kCutLandToMoveFrames;
      image_index = 0;
      state = "LAND";
    }
  }
  if (state == "LAND") sprite_index = sHandLand;
  if (state == "MOVE") {
    sprite_index = sHandLandMove;
    image_index = 0;
    press = 1;
    // A press empties the state, which lets the shake animation run and leaves further presses
    // unheard until alarm 0 sets MOVE again 30 frames later. The fifth press therefore comes about
    // 120 frames after the first at the earliest. The prompt is hidden meanwhile by its alpha of
    // 0, while press stays 1.
    if (global.keyInteract && move < kGetUpPresses) {
      image_speed = 1;
      state = "";
      a = 0;
      RumbleConstant(0.1, 0, 3);
      cts::Play(rt::choose({aHandShake, aHandShake1}));
      cts::Shake(6, 6);
      alarm[0] = kPressShakeFrames;
      move += 1;
    }
    // Tested in the same frame, so the fifth press starts the get-up at once.
    if (move >= kGetUpPresses) {
      a = 0;
      sprite_index = sHandFallEnd;
      image_index = 0;
      image_speed = 1;
      state = "FALL_END";
      alarm[3] = kWhistleFrames;
    }
  }
  if (state == "FALL_END") {
    sprite_index = sHandFallEnd;
    a -= kPromptFade;
  }
  if (state == "END") {
    press = 0;
    // Left at END, the step would set the alarm back to 60 every frame and the handover would
    // never come.
    state = "";
    alarm[2] = kEndToBeatFrames;
  }
}

void oHandFall::on_alarm(int n) {
  switch (n) {
    case 0:
      // The fifth press's own shake timer would set "MOVE" again in the middle of the get-up,
      // which restarts it (and, with a short get-up, makes a second Hand): after the fifth press
      // the get-up runs on undisturbed.
      if (move >= kGetUpPresses) break;
      image_index = 0;
      image_speed = 0;
      a = 1;
      state = "MOVE";
      break;
    case 1:
      state = "MOVE";
      break;
    // The playable Hand was made at the end of the get-up, before this timer was armed.
    // lvNightmareHand has no branch: there the faller just goes.
    case 2: {
      if (in("lvGarden")) {
        rt::Instance* pal = cts::CreateAtDepth("oCTSHandPal", kHandPalX, kHandPalY, kHandDepth);
        if (pal) cts::CameraOn(pal);
      } else if (in("ctsBoxersWell3") || in("lvGardenLakeCabin2")) {
        cts::ReleaseHand();
      } else if (in("lvDunmere")) {
        if (oMousePlayer* h = cts::Hand()) {
          h->state = "IDLE";
          h->idle = true;
          cts::CameraOn(h);
          cts::CreateAtDepth("oBorder", h->x, h->y, kBorderDepth);
        }
        cts::HandBack("oCTSDunmere", 7, 140);
      }
      rt::instance_destroy(this);
      break;
    }
    case 3:
      cts::PlayUnlessPlaying(aWhistle);
      break;
    case 4:
      sprite_index = sHandFallEnd;
      image_index = 0;
      image_speed = 1;
      state = "FALL_END";
      break;
    case 5:
      cts::ShowLayer("Shake", false);
      break;
    default:
      break;
  }
}

void oHandFall::on_animation_end() {
  if (sprite_index == sHandLand) {
    image_index = kLandHoldFrame;
    image_speed = 0;
  } else if (sprite_index == sHandFallEnd && state == "FALL_END") {
    // The faller's picture is cleared because the new Hand now stands in the same place, but the
    // instance lives on to time the handover. The state has to leave FALL_END here, or the next
    // step would put the sprite back and a second Hand could follow.
    sprite_index = rt::Sprite{};
    auto* h = rt::instance_create_depth<oMousePlayer>(x, y, kHandDepth);
    h->idle = true;
    visible = false;
    state = "END";
  }
}

void oHandFall::on_draw() {
  if (state != "FALL") rt::draw_sprite_ext(sHandShadow, 0, x, y, 1, 1, 0, rt::c_white, image_alpha);
  if (sprite_index.valid()) draw_self();
}

void oHandFall::on_draw_gui() {
  i += 0.05;
  if (press != 1) return;
  // The prompt's place is just under the fallen Hand's picture as it shows on the screen, never
  // over it: the camera keeps the Hand near the middle, where a prompt at a fixed place hid it.
  double py = kPromptY;
  if (sprite_index.valid()) {
    const double hand_bottom = y - rt::view_y() +
                               (rt::sprite_get_height(sprite_index) -
                                rt::sprite_get_yoffset(sprite_index)) * image_yscale;
    // Adding the prompt's own y offset puts its top edge, not its origin, 4 px under the Hand.
    // With the Hand's bottom at 120 and an offset of 8 that gives 132; with the bottom at 60 it
    // gives 72, and the fixed 98 wins.
    py = std::max(py, hand_bottom + kPromptGapPx + rt::sprite_get_yoffset(sButtonPressSmall));
  }
  const double px = sprite_index.valid() ? x - rt::view_x() : kPromptX;
  rt::draw_sprite_ext(sButtonPressSmall, i, px, py, 1, 1, 0, rt::c_white, a);
}

void oHandFall::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["spd"] = spd;
  out["move"] = move;
  out["press"] = press;
  out["a"] = a;
}

// --- oHandDeath --------------------------------------------------------------------------------

void oHandDeath::on_create() {
  sprite_index = sHandDeathStart;
  cts::Play(aTransform);
}

void oHandDeath::on_step() {
  if (change) sprite_index = sHandDeath;
  if (sprite_index != sHandDeath || !global.vibration) return;
  // Each rumble once, when the frame first passes its threshold.
  struct Cue {
    double above;
    int kind;  // 0 pulse, 1 constant, 2 envelope
  };
  static constexpr Cue kCues[] = {{3, 0}, {12, 0}, {26, 1}, {32, 1}, {38, 2}};
  // The count of played cues is also the index into kCues, so the 5 must match the table's length
  // and the thresholds must rise. A jump from picture 25 to 33 plays the cues for 26 and 32 in one
  // step. The loop back to picture 60 repeats none, as the count is not reset.
  while (vibrations < 5 && image_index > kCues[vibrations].above) {
    switch (kCues[vibrations].kind) {
      case 0:
        RumblePulse(0.4, 0, 4, 20);
        break;
      case 1:
        RumbleConstant(0.5, 0, 8);
        break;
      default:
        RumbleEnvelope(1, 0.7, 0, 0, 30, 60, 100);
        break;
    }
    ++vibrations;
  }
}

// From the end of the first animation it takes 60 + 27 + 820 = 907 frames to the intro room.
// change is set along with the sprite so that on_step keeps sHandDeath in place.
void oHandDeath::on_alarm(int n) {
  if (n == 0) {
    cts::Play(aCinematicWoosh);
    alarm[1] = kDeathWooshFrames;
  } else if (n == 1) {
    image_index = 0;
    change = true;
    sprite_index = sHandDeath;
    cts::Play(aHandDeath);
    cts::Stop(aNight);
    alarm[2] = kDeathToIntroFrames;
  } else if (n == 2) {
    rt::room_goto(cts::RoomNamed("qmrIntro"));
  }
}

void oHandDeath::on_animation_end() {
  if (sprite_index == sHandDeathStart) {
    image_index = 0;
    sprite_index = sHandDeathStart1;
    alarm[0] = kDeathStartHoldFrames;
  } else if (sprite_index == sHandDeath) {
    // The tail loops; art shorter than the loop's start holds its last frame instead.
    image_index = std::min(kDeathLoopFrom, static_cast<double>(image_number() - 1));
  }
}

void oHandDeath::on_draw() {
  draw_self();
  if (sprite_index == sHandDeathStart)
    rt::draw_sprite(sVignetteGame, 0, rt::view_x(), rt::view_y());
}

void oHandDeath::dump_fields(nlohmann::json& out) const {
  out["change"] = change;
  out["vibrations"] = vibrations;
}

// --- oHandThingWoods ---------------------------------------------------------------------------

void oHandThingWoods::on_step() {
  // This pins the camera on the thing every step, so an alarm must clear start for the camera to
  // stay anywhere else.
  if (start) cts::CameraOn(this);
  // The walk lasts about 270 frames: 67.5 px down at the default speed, with the vignette's alpha
  // reaching 1 after 100.
  if (move) {
    y += spd;
    a += kThingVignetteRise;
  }
  if (fadeout) a -= kThingVignetteFall;
  if (leave) {
    image_speed = 1;
    image_alpha -= kThingLeaveFade;
    y -= kThingLeaveSpd;
  }
}

// Two separate runs: 0, 1 and 2 lead to the call scene after 390 frames, while 4 and 5 are the
// departure, which alarm 2 does not start itself.
void oHandThingWoods::on_alarm(int n) {
  switch (n) {
    case 0:
      cts::Play(aAmbienceScary1, true);
      // The gain goes to 0 at once and then climbs to 1, so the loop swells in instead of starting
      // at full volume.
      cts::Gain(aAmbienceScary1, 0, 0);
      cts::Gain(aAmbienceScary1, 1, 1500);
      cts::Play(aJumpscareLow);
      cts::Play(aGrowl);
      cts::Stop(aAmbienceWoods);
      cts::Shake(4, 10);
      sprite_index = sHandThingStartledEnd;
      image_index = 0;
      alarm[1] = 120;
      break;
    case 1:
      move = true;
      start = false;
      cts::CameraOn(cts::Anchor(0));
      sprite_index = sHandThingDownWalk;
      image_speed = 0.5;
      alarm[2] = 270;
      break;
    case 2:
      move = false;
      sprite_index = sHandThingDown;
      cts::Shake(10, 20);
      fadeout = true;
      cts::Stop(aAmbienceScary1);
      cts::Play(aCowbell);
      cts::OpenSceneAt("oTextGardenerCallWoods", -9999999999);
      break;
    case 4:
      start = false;
      move = false;
      cts::CameraOnHand();
      sprite_index = sHandThingDownWalk;
      leave = true;
      // At 0.03 a frame the thing has faded out after 34 frames, before the room fade starts at
      // 50.
      alarm[5] = 50;
      break;
    case 5:
      cts::FadeTo(cts::RoomNamed("lvGardenLakeCabin"), 90, kThingFadeDepth);
      rt::instance_destroy(this);
      break;
    default:
      break;
  }
}

void oHandThingWoods::on_animation_end() {
  if (sprite_index == sHandThingStartledEnd) image_index = 5;
}

void oHandThingWoods::on_draw() {
  rt::draw_sprite_ext(sHandThingShadow, 0, x, y, 1, 1, 0, rt::c_white, image_alpha);
  draw_self();
}

void oHandThingWoods::on_draw_gui() {
  rt::draw_sprite_ext(sVignetteGame, 0, 0, 0, 1, 1, 0, rt::c_white, a);
}

// --- oHandThingWoods1 --------------------------------------------------------------------------

void oHandThingWoods1::on_step() {
  if (move) {
    image_speed = 1;
    x -= spd;
    y -= spd;
  }
  if (show) depth = kThing1ShowDepth;
}

// A single run of 120 + 170 + 300 + 100 = 690 frames. The walk covers about 212 px left and as
// much up before the picture shows; move is not cleared, so the thing walks on while the picture
// is up.
void oHandThingWoods1::on_alarm(int n) {
  switch (n) {
    case 0:
      cts::Play(aHandGrowl1);
      cts::Shake(4, 10);
      sprite_index = sHandThingStartledEnd;
      image_index = 0;
      alarm[1] = 120;
      break;
    case 1:
      cts::Play(aFootstepHandThing, true);
      cts::Gain(aFootstepHandThing, 0, 1600);
      sprite_index = sHandThingUpLeftWalk;
      move = true;
      alarm[2] = 170;
      break;
    case 2:
      cts::Stop(aFootstepHandThing);
      // The walk faded this sound to 0. Its gain is set back after the stop, so the change is not
      // heard.
      cts::Gain(aFootstepHandThing, 0.7, 0);
      cts::Play(aCinematicHit2);
      cts::Play(aJumpscareLow4);
      show = true;
      alarm[3] = 300;
      break;
    case 3:
      show = false;
      alarm[4] = 100;
      break;
    case 4:
      cts::CameraOnHand();
      if (oMousePlayer* h = cts::Hand()) h->idle = false;
      rt::instance_destroy(this);
      break;
    default:
      break;
  }
}

void oHandThingWoods1::on_animation_end() {
  // Loops from picture 5, leaving out the opening pictures, until alarm 1 changes the sprite.
  if (sprite_index == sHandThingStartledEnd) image_index = 5;
}

void oHandThingWoods1::on_draw() {
  draw_self();
  if (show) rt::draw_sprite(sDazoroDead, 0, rt::view_x(), rt::view_y());
}

RT_DEFINE_OBJECT(oHandFall)
RT_DEFINE_OBJECT(oHandDeath)
RT_DEFINE_OBJECT(oHandThingWoods)
RT_DEFINE_OBJECT(oHandThingWoods1)
