/*
 * Drives Ziz through timed beats: each timer number poses him, moves the camera or opens a text
 * scene, and some arm the next. The chains run 3 to 4, 5 to 0, 1 to 2, 6 to 2 and 9 to 10, while
 * 7, 8 and 11 each open one scene and stop. The answers in choice_table.cpp arm 7, 8, 9 and 11
 * through ziz_beat. Apart from the timers, on_step moves and fades him once Runs has set the
 * flags, and on_animation_end holds or loops the poses ziz_beat starts.
 */
#include "dialogue/actors/oZiz.h"

#include <cmath>
#include <string_view>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/effects/overlays.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oFadeOut.h"

namespace {

// choice_table.cpp and oZizRun.cpp spell this room name out themselves, so a rename has to reach
// them too.
constexpr std::string_view kWoodsEnd = "ctsWoodsEnd";

// The basement's reveal, where the black lifts: the Hand under Ziz, the crowbar beside it.
constexpr double kRevealX = 144, kRevealY = 103;
constexpr double kHandX = 162, kHandY = 136;
constexpr double kCameraX = 162;
constexpr double kShineX = 161, kShineY = 43, kShineDepth = -99;

constexpr double kSceneDepth = -99999999, kLieSceneDepth = -999999;
constexpr double kWipeDepth = -9999999999, kCriesDepth = -900;

constexpr int kSceneFrames = 150;       // timer 3 -> 4: the reveal to his first word
constexpr int kLookUpFrames = 120;      // timer 1 -> 2
constexpr int kViewPointFrames = 200;   // timer 5 -> 0
constexpr int kQuestionFrames = 200;    // timer 6 -> 2
constexpr int kWipeFrames = 30;         // timer 9 -> 10: the wipe covers the screen

constexpr int kStepFrameA = 3, kStepFrameB = 7;  // his feet land on these frames of the run
constexpr double kFadePerFrame = 0.05;
constexpr double kShadowAbove = 21;               // px above his position
constexpr int kHeadDownFrame = 5, kMadLoopFrame = 5;

bool at_woods_end() { return rt::room_get_name(rt::room()) == kWoodsEnd; }

// The Hand looks up from its first frame.
void hand_looks_up() {
  if (oMousePlayer* h = cts::Hand()) {
    h->sprite_index = sHandUp;
    h->image_index = 0;
  }
}

}  // namespace

void oZiz::on_create() {
  footstep = aFootstepGrass;
  // He stands still until a room or a scene gives him a pose.
  sprite_index = sZizTalk;
  image_speed = 0;
}

// Running and fading are independent. From full alpha the fade hides him after about 20 steps, but
// timer has to count from 150 to below 0, so he is destroyed on the 151st step and his footsteps
// can still sound until then.
void oZiz::on_step() {
  if (run) {
    y += spd;
    // image_index is fractional: 3.4 floors to 3, so one landing can last several steps. The check
    // on the sound keeps those steps from starting it over and over.
    const int frame = static_cast<int>(std::floor(image_index));
    if ((frame == kStepFrameA || frame == kStepFrameB) && !rt::audio_is_playing(footstep))
      rt::audio_play_sound(footstep, 1, false);
  }
  if (timerStart) {
    image_alpha -= kFadePerFrame;
    timer -= 1;
    if (timer < 0) rt::instance_destroy(this);
  }
}

// Passing false does not cancel a fade already begun, and neither flag is cleared here; timer 6 is
// what stops the run.
void oZiz::Runs(bool fading) {
  run = true;
  if (fading) timerStart = true;
  sprite_index = sZizRun;
  image_speed = 1;
}

void oZiz::on_alarm(int n) {
  switch (n) {
    case 3: {
      // The black the basement's zone put up lifts on the Hand standing under Ziz.
      rt::instance_create_layer<oFadeOut>(kRevealX, kRevealY, "Text");
      rt::instance_destroy_all<oFadeIn>();
      cts::DestroyAll("oCellDoorLock");
      cts::FreezeHand(-1, true);
      if (oMousePlayer* h = cts::Hand()) {
        h->Place(kHandX, kHandY);
        h->sprite_index = sHandUp;
      }
      if (oCamera* c = cts::Camera()) c->x = kCameraX;
      cts::CreateOnLayer("oCrowbar", kRevealX, kRevealY, "Ziz");
      cts::CameraOnHand();
      alarm[4] = kSceneFrames;
      break;
    }
    case 4:
      cts::CreateAtDepth(at_woods_end() ? "oTextZizWoodsEnd" : "oTextZizCrowbar", x, y,
                         kSceneDepth);
      break;
    case 0:
      cts::CreateAtDepth(at_woods_end() ? "oTextZizWoodsEnd1" : "oTextZizCrowbar1", x, y,
                         kSceneDepth);
      break;
    case 1:
      hand_looks_up();
      rt::instance_create_depth<oShine>(kShineX, kShineY, kShineDepth);
      // Case 6 arms timer 2 as well; it is one slot, so the later arming replaces the frames still
      // left.
      alarm[2] = kLookUpFrames;
      break;
    case 2:
      cts::CreateAtDepth(at_woods_end() ? "oTextZizWoodsEnd2" : "oTextZizCrowbar2", x, y,
                         kSceneDepth);
      break;
    case 5:
      hand_looks_up();
      cts::CameraOn(cts::Role("zizViewPoint1", 0));
      alarm[0] = kViewPointFrames;
      break;
    case 6:
      // Without this, on_step would go on moving him down by spd while he holds the talking pose.
      run = false;
      sprite_index = sZizTalk5;
      image_index = 0;
      image_speed = 0;
      alarm[2] = kQuestionFrames;
      break;
    case 7:
      cts::CreateAtDepth("oTextZizWoodsYes", x, y, kSceneDepth);
      break;
    case 8:
      cts::CreateAtDepth("oTextZizWoodsNo", x, y, kLieSceneDepth);
      break;
    case 9:
      // The wipe plays over the room and leaves it where it is.
      rt::instance_create_depth<oTransitionCreate>(0, 0, kWipeDepth);
      alarm[10] = kWipeFrames;
      break;
    case 10:
      cts::CreateAtDepth("oCTSZizCries", 0, 0, kCriesDepth);
      break;
    case 11:
      cts::CreateAtDepth("oTextZizWoodsNo1", x, y, kSceneDepth);
      break;
    default:
      break;
  }
}

void oZiz::on_animation_end() {
  if (sprite_index == sZizShakingStart) {
    sprite_index = sZizShaking;
  } else if (sprite_index == sZizHeadDown) {
    // ziz_beat sets image_speed to 1 again, so stopping here does not freeze his next pose.
    image_index = kHeadDownFrame;
    image_speed = 0;
  } else if (sprite_index == sZizMad) {
    image_index = kMadLoopFrame;
  }
}

void oZiz::on_draw() {
  // The shadow is drawn first so that he covers it, and takes his alpha so that both fade
  // together.
  rt::draw_sprite_ext(sPlayerShadow, 0, x, y - kShadowAbove, 1, 1, 0, rt::c_white, image_alpha);
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
}

void oZiz::dump_fields(nlohmann::json& out) const {
  out["run"] = run;
  out["spd"] = spd;
  out["timer"] = timer;
  out["timerStart"] = timerStart;
}

RT_DEFINE_OBJECT(oZiz)
