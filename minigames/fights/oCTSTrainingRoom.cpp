/*
 * Sets up a fight room and runs the boxing tutorial. The starter acts on its first step only: it
 * brings in either the hand with the tutorial or the hand with a START banner, then destroys
 * itself. The tutorial goes through a dodge, a punch and a block check; on_step notices when a
 * counter is high enough and sets an alarm, and on_alarm opens the next stage. The counters are
 * raised from outside, and the last alarm puts the banner and the dummy in the tutorial's place.
 */
#include "minigames/fights/oCTSTrainingRoom.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oHandFight.h"
#include "runtime/draw.h"
#include "runtime/room.h"

using namespace fights;

namespace {

constexpr double kHandX = 239, kHandY = 171;
constexpr double kBannerX = 246, kBannerY = 90;
constexpr double kDummyX = 154, kDummyY = 180;
constexpr int kCheckPasses = 3;          // the fourth dodge or punch passes
constexpr double kBlockPassesAbove = 15;  // 76 frames of one unbroken block
constexpr int kEndFrames = 80, kCheckEndFrames = 60;
constexpr double kLayerFadeMs = 500;
constexpr double kTypeSpeed = 0.6;
constexpr double kMoveStep = 0.07, kMoveFrames = 10;
constexpr double kQuestionStep = 0.1, kQuestionFrames = 6;
constexpr double kFadeStep = 0.1;

bool InTraining() { return RoomName() == "lvTrainingFight"; }

}  // namespace

// --- The starter ---------------------------------------------------------------------------------

void oCTSTrainingRoom_Motion::on_create() {
  if (InTraining()) {
    // The three layers of the training music run in step, so they can be faded in one by one.
    const double gains[3] = {1, 0, 0};
    const rt::Sound layers[3] = {aTraining, aTraining_1, aTraining_2};
    for (int k = 0; k < 3; ++k) {
      // Set before the loop starts, so the second and third layers are silent from their first
      // moment.
      rt::audio_sound_gain(layers[k], gains[k], 0);
      LoopUnlessPlaying(layers[k]);
    }
  } else {
    for (rt::Sound s : {aTraining, aTraining_1, aTraining_2}) Stop(s);
  }
}

// Destroys itself at the end whichever branch was taken, so fightControls must already be set when
// this first runs. It is cleared once used, so the next starter does not open the tutorial again.
void oCTSTrainingRoom_Motion::on_step() {
  oSettings* s = Controller();
  oFightMotion* motion = rt::instance_first<oFightMotion>();
  if (s && s->fightControls != 0) {
    if (motion) motion->motion = false;
    rt::instance_create_layer<oHandFight>(kHandX, kHandY, "Instances");
    rt::instance_create_layer<oCTSTrainingRoom>(0, 0, "Instances");
    s->fightControls = 0;
  } else if (FightOfRoom() && RoomName() == FightOfRoom()->room) {
    for (rt::Sound m : {aTraining, aTraining_1, aTraining_2}) Stop(m);
    StartBanner(kBannerX, kBannerY);
    auto* hand = rt::instance_create_layer<oHandFight>(kHandX, kHandY, "Instances");
    // Hand and boxers are held in STOP while the banner shows; a boxer in that state neither
    // attacks from on_step nor takes punches.
    hand->state = "STOP";
    rt::with<oBoxer>([](oBoxer& b) { b.state = "STOP"; });
    if (motion) {
      motion->motion = false;
      motion->joyconLeft = false;
    }
  }
  rt::instance_destroy(this);
}

// --- The tutorial --------------------------------------------------------------------------------

void oCTSTrainingRoom::on_create() {
  rt::audio_sound_gain(aTraining_1, 1, kLayerFadeMs);
  line_.set_font(global.fontMenu);
  line_.set_wrap(200);
  line_.set_text(Text("ctsTrainingRoom_3"));
  line_.set_speed(kTypeSpeed);
}

void oCTSTrainingRoom::on_step() {
  line_.tick();
  moveI += kMoveStep;
  if (moveI > kMoveFrames) moveI = 0;
  // The question mark plays through once, in about 60 steps, and then rests on frame 0. moveI
  // above keeps looping.
  if (!questionI_state) {
    questionI += kQuestionStep;
    if (questionI > kQuestionFrames) {
      questionI = 0;
      questionI_state = true;
    }
  }
  if (state == "DODGE_CHECK") {
    if (dodged > kCheckPasses) {
      // Leaving the check state together with setting the alarm makes this happen once; otherwise
      // each step would set the alarm back to 80 and it would never run out.
      state = "DODGE_END";
      Play(aCatch);
      alarm[0] = kEndFrames;
    }
  } else if (state == "PUNCH_CHECK") {
    if (punched > kCheckPasses) {
      state = "PUNCH_END";
      Play(aCatch1);
      alarm[1] = kEndFrames;
    }
  } else if (state == "BLOCK_CHECK") {
    // Letting go of the key throws away all progress, so the block has to be one long hold.
    if (!global.keyLightHold) blocked = 0;
    if (blocked > kBlockPassesAbove) {
      for (rt::Sound m : {aTraining, aTraining_1, aTraining_2}) Stop(m);
      state = "BLOCK_END";
      Play(aCatch2);
      alarm[2] = kEndFrames;
    }
  } else if (state == "CHECK_END") {
    rt::with<oHandFight>([](oHandFight& h) {
      h.state = "";
      h.sprite_index = sHandFightIdle;
    });
    // Over the 60 frames of CHECK_END both values fall by 6 in total, far below 0, which is why
    // the drawing code clamps them.
    a -= kFadeStep;
    aa -= kFadeStep;
  }
}

// Alarms 0 to 2 each follow a passed check and open the next stage; alarm 3 ends the tutorial once
// the fade is over.
void oCTSTrainingRoom::on_alarm(int n) {
  switch (n) {
    case 0:
      state = "PUNCH_CHECK";
      rt::audio_sound_gain(aTraining_2, 1, kLayerFadeMs);
      break;
    case 1:
      state = "BLOCK_CHECK";
      break;
    case 2:
      state = "CHECK_END";
      alarm[3] = kCheckEndFrames;
      break;
    case 3:
      StartBanner(kBannerX, kBannerY);
      // Only x has a lasting effect: the dummy sets its own y when created and on each step after
      // that.
      if (InTraining()) rt::instance_create_layer<oDummy>(kDummyX, kDummyY, "Enemy");
      rt::instance_destroy(this);
      break;
    default:
      break;
  }
}

void oCTSTrainingRoom::on_draw() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(std::max(0.0, a));
  rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

// The counters double as frame numbers of the progress pictures. Those and the key pictures ignore
// alpha, which does not show, since they are drawn only during the checks and the fade comes
// later.
void oCTSTrainingRoom::on_draw_gui() {
  const double alpha = std::max(0.0, aa);
  rt::draw_sprite_ext(sTutorialBorder, 1, 0, 0, 1, 1, 0, rt::c_white, alpha);
  line_.draw(60, 30, alpha);
  if (state == "DODGE_CHECK")
    rt::draw_sprite(sTutorialTry, dodged, 136, 120);
  else if (state == "PUNCH_CHECK")
    rt::draw_sprite(sTutorialTry, punched, 136, 120);
  else if (state == "BLOCK_CHECK")
    rt::draw_sprite(sTutorialTry_Hold, blocked, 136, 120);
  if (state == "DODGE_CHECK") {
    rt::draw_sprite(sJoystickMoveSide, moveI, 258, 147);
  } else if (state == "PUNCH_CHECK" || state == "BLOCK_CHECK") {
    CheckKeyImage(keys_);
    const bool pad = KeyPicturesOfPad();
    // Punching shows the interact key, blocking the action key, each in its gamepad version when
    // pad is true.
    const int frame = state == "PUNCH_CHECK" ? (pad ? keys_.gInteractF : keys_.interactF)
                                             : (pad ? keys_.gActionF : keys_.actionF);
    rt::draw_sprite(global.keyboardControls, frame, 258, 147);
  }
  rt::draw_sprite_ext(sQuestionTutorial, questionI, 40, 30, 1, 1, 0, rt::c_white, alpha);
}

void oCTSTrainingRoom::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["dodged"] = dodged;
  out["punched"] = punched;
  out["blocked"] = blocked;
}

RT_DEFINE_OBJECT(oCTSTrainingRoom_Motion)
RT_DEFINE_OBJECT(oCTSTrainingRoom)
