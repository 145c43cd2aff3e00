/*
 * Leads the player through two lessons: first dashing, then catching three fish placed one after
 * another. oCTSTrainingFish is a chain of states driven by its step, with one alarm for the pause
 * after each lesson; it follows the catches only by whether an oTrainingFish still exists. A fish
 * watches the Hand itself, destroys itself when caught and leaves an oShineFish behind. After the
 * last pause the controller starts the fade to the next room and destroys itself.
 */
#include "minigames/lake/oCTSTrainingFish.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "minigames/minigame_util.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr int kDashesNeeded = 3;
constexpr int kPauseFrames = 80;
constexpr double kFishDepth = 400;
constexpr double kFish1X = 222, kFish1Y = 122;
constexpr double kFish2X = 52, kFish2Y = 122;
constexpr double kFish3X = 140, kFish3Y = 64;
constexpr double kCatchReachPx = 40;
constexpr double kTypeSpeed = 0.6;
constexpr int kTypeSmoothness = 80;
constexpr double kTextX = 42, kTextY = 0;
// 320 - 42 - 6 leaves 272 px for the text.
constexpr double kTextWrap = 320 - kTextX - 6;  // a long translation takes a second line
constexpr double kKeyX = 258, kKeyY = 147;
constexpr double kQuestionPerFrame = 0.1;
constexpr double kQuestionLastFrame = 6;

enum Timer { kPause = 0 };

void MakeFish(double fx, double fy) {
  rt::instance_create_depth<oTrainingFish>(fx, fy, kFishDepth);
}

}  // namespace

void oCTSTrainingFish::on_create() {
  state = "DASH_CHECK";
  dodged = 0;
  catchState = 0;
  line_.set_font(global.fontMenu);
  line_.set_wrap(kTextWrap);
  line_.set_text(Text("textTrainingFish_3"));
  line_.set_speed(kTypeSpeed, kTypeSmoothness);
}

void oCTSTrainingFish::on_step() {
  line_.tick();
  if (!questionPlayed) {
    // The question picture plays through once: at 0.1 a step it passes 7 after about 70 steps,
    // then rests on frame 0.
    questionI += kQuestionPerFrame;
    if (questionI > kQuestionLastFrame + 1) {
      questionPlayed = true;
      questionI = 0;
    }
  }
  // Each catching state is entered together with its fish, so finding none means it was caught. A
  // state entered without a fish would be passed over on the next step.
  const bool fish_left = rt::instance_exists<oTrainingFish>();
  if (state == "DASH_CHECK") {
    if (dodged >= kDashesNeeded) {
      minigames::Play(aCatch);
      state = "DASH_END";
      alarm[kPause] = kPauseFrames;
    }
  } else if (state == "CATCH1") {
    if (!fish_left) {
      state = "CATCH2";
      MakeFish(kFish2X, kFish2Y);
    }
  } else if (state == "CATCH2") {
    if (!fish_left) {
      state = "CATCH3";
      MakeFish(kFish3X, kFish3Y);
    }
  } else if (state == "CATCH3") {
    if (!fish_left) {
      state = "CATCH_END";
      minigames::Play(aCatch);
      alarm[kPause] = kPauseFrames;
      // -1 hides the key picture; 0 shows the action key and 1 the interact key.
      catchState = -1;
    }
  }
}

// The same alarm ends both pauses, and the state tells which one it was.
void oCTSTrainingFish::on_alarm(int n) {
  if (n != kPause) return;
  if (state == "DASH_END") {
    state = "CATCH1";
    MakeFish(kFish1X, kFish1Y);
    catchState = 1;
  } else if (state == "CATCH_END") {
    oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
    f->rm = rt::room_get_index("lvGardenLakeBelow");
    if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->idle = true;
    rt::instance_destroy(this);
  }
}

void oCTSTrainingFish::on_draw_gui() {
  rt::draw_sprite_ext(sTutorialBorder, 1, 0, 0, 1, 1, 0, rt::c_white, aa);
  line_.draw(kTextX, kTextY, aa);
  if (catchState >= 0) {
    CheckKeyImage(keys);
    const bool pad = KeyPicturesOfPad();
    int frame = 0;
    if (catchState == 0)
      frame = pad ? keys.gActionF : keys.actionF;
    else
      frame = pad ? keys.gInteractF : keys.interactF;
    rt::draw_sprite(global.keyboardControls, frame, kKeyX, kKeyY);
  }
  rt::draw_sprite_ext(sQuestionTutorial, questionI, 0, 0, 1, 1, 0, rt::c_white, aa);
}

void oCTSTrainingFish::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["dodged"] = dodged;
  out["catchState"] = catchState;
}

// --- The practice fish --------------------------------------------------------------------------

void oTrainingFish::on_create() {
  sprite_index = sTrainingFish;
  image_index = 0;
  minigames::Play(aHandShake);
}

void oTrainingFish::on_step() {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  image_angle = rt::point_direction(x, y, hand->x, hand->y);
  // Turning towards the Hand would leave the picture upside down on one side, so it is mirrored by
  // side: a fish at x 140 with the Hand at 200 gets -1, and equal x gives 1.
  dir = x - hand->x < 0 ? -1 : 1;
  image_yscale = dir;
  // In reach means closer than 40 px; at exactly 40 the press is ignored.
  get = rt::distance_to_object(*this, *hand) < kCatchReachPx;
  if (!get || !global.keyInteract) return;
  hand->SwimBoost();
  minigames::Play(aShine1);
  minigames::CreateNamedAtDepth("oPlus1", x, y, world::kTopDepth);
  // The controller waits for the fish to be gone, so a catch has to end here for the next one to
  // appear.
  rt::instance_destroy(this);
}

void oTrainingFish::on_destroy() {
  rt::instance_create_depth<oShineFish>(x, y, depth);
}

void oTrainingFish::dump_fields(nlohmann::json& out) const {
  out["get"] = get;
  out["dir"] = dir;
}

void oShineFish::on_create() {
  sprite_index = sShineFish;
  image_index = 0;
  minigames::Play(aShine1);
}

void oShineFish::on_animation_end() {
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oCTSTrainingFish)
RT_DEFINE_OBJECT(oTrainingFish)
RT_DEFINE_OBJECT(oShineFish)
