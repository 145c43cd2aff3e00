/*
 * Runs a rock-paper-scissors match as a chain of states and keeps its score. From IDLE the closing
 * choice panel sets MOVE; the walk leads to CHOOSING, the end of the count-in animation to ATTACK,
 * and an alarm to ATTACK_END, which compares the signs. SCORE, HURT or TIE then hold until a
 * second alarm sets RESTART, where the hands walk apart and a new panel opens. END is reached from
 * IDLE once a side has its wins, or through Leave.
 */
#include "minigames/rps/oHandyRPC.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "minigames/LeaveQuest.h"
#include "minigames/minigame_util.h"
#include "minigames/oEndQuest.h"
#include "minigames/oGoodJob.h"
#include "minigames/rps/oChooseRPC.h"
#include "minigames/rps/oHandpalRPC.h"
#include "minigames/rps/rps_hud.h"
#include "minigames/rps/rps_props.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kFlashPerFrame = 0.02;
constexpr double kFlashShown = 2;
constexpr double kWalkInPxPerFrame = 1;
constexpr double kWalkApartPxPerFrame = 2;
constexpr double kRivalWalkApartPxPerFrame = 2;
constexpr double kCountInBelowX = 230;
constexpr double kHomeAboveX = 284;
constexpr int kSignFrames = 70;
constexpr int kResultFrames = 70;
constexpr int kSignLoopFrame = 2;
constexpr int kHurtLoopFrame = 3;
constexpr double kHandOutDepth = -9999;
constexpr double kRestartAnchorX = 500;
constexpr double kEndAnchorX = 170;
constexpr double kDimBelowPanel = 0.5;

enum Timer { kTimerSign = 0, kTimerResult = 1 };

constexpr rt::Sprite SignSprite(int sign) {
  return sign == rps::kScissors ? sHandyScissors : sign == rps::kRock ? sHandyRock : sHandyPaper;
}

void SetAnchorX(double x) {
  if (oPoint* p = rt::instance_first<oPoint>()) p->x = x;
}

void LeaveMatch() {
  if (oHandyRPC* h = rt::instance_first<oHandyRPC>()) h->Leave();
}

// The constructor registers the handler during static initialisation, before a match exists.
// LeaveMatch therefore looks the controller up when it is called, and does nothing if there is
// none.
struct RegisterLeave {
  RegisterLeave() { RegisterQuestLeave("qmrRockPaperScissors", LeaveMatch); }
} register_leave;

}  // namespace

namespace rps {

int RoundWinner(int player, int rival) {
  if (player == rival) return 0;
  // Each sign beats the one numbered just below it, wrapping: rock breaks scissors, paper wraps
  // rock, scissors cut paper.
  const int beaten = player == kScissors ? kPaper : player - 1;
  // For rock the beaten sign is kRock - 1, which is scissors, so a rival with paper gives -1. A
  // missing rival comes in as 0, which no sign beats.
  return rival == beaten ? 1 : -1;
}

}  // namespace rps

void oHandyRPC::on_create() {
  sprite_index = sHandyDanceRPC;
}

void oHandyRPC::EndMatch(bool won) {
  state = "END";
  if (won) {
    auto* good = rt::instance_create_depth<oGoodJob>(x, y, world::kTopDepth);
    good->next = false;
    good->rm = rt::room_get_index("lvGardenDay1");
    // The match's coins are held in this object and paid out only on a win.
    if (oSettings* s = Controller()) s->coins += coins;
  } else {
    auto* bad = rt::instance_create_depth<oTooBad>(x, y, world::kTopDepth);
    bad->next = false;
    bad->rm = rt::room_get_index("lvGardenDay1");
  }
  // When IDLE counts the deciding win, the RESTART before it has already opened a new panel. It
  // must go, or a pick in it would set MOVE and start another round.
  rt::instance_destroy_all<oChooseRPC>();
  rt::instance_destroy_all<oBattleBorder>();
  minigames::Stop(aGardeningQuest);
}

void oHandyRPC::Leave() {
  // A match with its result has nothing left to lose: quitting under GOOD JOB keeps the win.
  if (ResultShowing() || state == "END") return;
  EndMatch(false);
  left = 0;
  right = 0;
}

void oHandyRPC::on_step() {
  if (coins < 0) coins = 0;
  if (a1 > 0) a1 -= kFlashPerFrame;
  oHandpalRPC* rival = rt::instance_first<oHandpalRPC>();
  if (state == "IDLE") {
    sprite_index = sHandyDanceRPC;
    image_speed = 1;
    if (left >= rps::kWinsToEnd)
      EndMatch(false);
    else if (right >= rps::kWinsToEnd)
      EndMatch(true);
  } else if (state == "MOVE") {
    sprite_index = sHandyPrepareRPC;
    image_index = 0;
    image_speed = 0;
    x -= kWalkInPxPerFrame;
    // From x = 285 the walk takes 56 steps to reach 229; going apart at twice the speed takes 28
    // steps back to 285, so the next round starts from the same place.
    if (x < kCountInBelowX) {
      rt::instance_create_depth<oCountdownRPC>(x, y, world::kTopDepth);
      state = "CHOOSING";
      image_speed = 1;
    }
  } else if (state == "CHOOSING") {
    sprite_index = sHandyPrepareRPC;
    image_speed = 1;
  } else if (state == "ATTACK") {
    sprite_index = SignSprite(attack);
    image_speed = 1;
  } else if (state == "ATTACK_END") {
    // ATTACK_END lasts for this one step, as each case below moves state on, so the alarm is armed
    // and the score counted once per round.
    alarm[kTimerResult] = kResultFrames;
    const int rival_sign = rival ? rival->attack : 0;
    switch (rps::RoundWinner(attack, rival_sign)) {
      case 1:
        ++right;
        if (rival) rival->image_index = 0;
        minigames::Play(aRPCHurt);
        coins += coinsGain;
        a1 = kFlashShown;
        state = "SCORE";
        break;
      case -1:
        ++left;
        image_index = 0;
        minigames::Play(aRPCHurt);
        state = "HURT";
        break;
      default:
        state = "TIE";
        break;
    }
  } else if (state == "SCORE") {
    if (rival) rival->state = "HURT";
  } else if (state == "HURT") {
    sprite_index = sHandyHurtRPC;
    image_speed = 1;
  } else if (state == "RESTART") {
    sprite_index = sHandyPrepareRPC;
    image_index = 0;
    image_speed = 0;
    x += kWalkApartPxPerFrame;
    if (rival) {
      // IDLE is needed along with the sprite: with HURT left in place, the rival's own step would
      // put the hurt sprite back.
      rival->state = "IDLE";
      rival->sprite_index = sHandpalPrepareRPC;
      rival->image_index = 0;
      // In 28 steps the rival goes back 56 pixels, while its walk in could cover about 67; its
      // stop at x 90 thus brings it to nearly the same place each round.
      rival->x -= kRivalWalkApartPxPerFrame;
    }
    SetAnchorX(kRestartAnchorX);
    if (x > kHomeAboveX) {
      state = "IDLE";
      rt::instance_create_depth<oChooseRPC>(rps::kPanelX, rps::kPanelY, rps::kPanelDepth);
    }
  } else if (state == "END") {
    image_index = 0;
    image_speed = 0;
    // This branch runs on every step of END, so handedOut keeps it to a single oEndQuest.
    if (!handedOut) {
      handedOut = true;
      auto* out = rt::instance_create_depth<oEndQuest>(0, 0, kHandOutDepth);
      out->quest = 1;
    }
    rt::with<oGoodJob>([](oGoodJob& b) {
      b.next = false;
      b.rm = rt::room_get_index("lvGardenDay1");
    });
    rt::with<oTooBad>([](oTooBad& b) {
      b.next = false;
      b.rm = rt::room_get_index("lvGardenDay1");
    });
    // The outcome is read from which result object exists, so it follows what EndMatch made.
    rt::with<oEndQuest>([](oEndQuest& e) {
      if (rt::instance_exists<oGoodJob>()) e.win = true;
      if (rt::instance_exists<oTooBad>()) e.win = false;
    });
    SetAnchorX(kEndAnchorX);
  }
}

void oHandyRPC::on_alarm(int n) {
  switch (n) {
    case kTimerSign:
      state = "ATTACK_END";
      break;
    case kTimerResult:
      state = "RESTART";
      break;
    default:
      break;
  }
}

void oHandyRPC::on_animation_end() {
  if (state == "CHOOSING" && sprite_index == sHandyPrepareRPC) {
    image_index = 0;
    state = "ATTACK";
    sprite_index = SignSprite(attack);
    // Armed where CHOOSING is left, so the sign's 70 frames are counted from its first showing.
    alarm[kTimerSign] = kSignFrames;
  } else if (sprite_index == SignSprite(attack) &&
             (state == "ATTACK" || state == "ATTACK_END" || state == "SCORE" || state == "TIE")) {
    image_index = kSignLoopFrame;
  } else if (sprite_index == sHandyHurtRPC) {
    image_index = kHurtLoopFrame;
  }
}

void oHandyRPC::on_draw() {
  if (const oChooseRPC* panel = rt::instance_first<oChooseRPC>()) {
    rt::draw_set_colour(rt::c_black);
    // The dimming starts once the panel is half visible and reaches 0.5 at most: a = 0.8 gives
    // 0.3. It is drawn before draw_self, so the hand itself stays bright.
    rt::draw_set_alpha(std::max(0.0, panel->a - kDimBelowPanel));
    rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
  }
  draw_self();
}

void oHandyRPC::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["attack"] = attack;
  out["left"] = left;
  out["right"] = right;
  out["coins"] = coins;
}

RT_DEFINE_OBJECT(oHandyRPC)
