/*
 * Runs the planting task as a relay of three tools, each a state machine driven by its step and a
 * few alarms. In IDLE, interact starts a turn; an alarm then makes the timing button, ENTER waits
 * for its hit, and DIG waits for the NICE pop to go. The tool next walks to the following spot
 * while the Watcher gets a new countdown. turn counts finished spots, and after six the tool makes
 * way for its successor, created in on_destroy; the can has none and pays out in Finish instead.
 * State STOP halts a tool's turn.
 */
#include "minigames/oShovel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/save_progress.h"
#include "dialogue/oText.h"
#include "minigames/garden_show_hooks.h"
#include "minigames/minigame_util.h"
#include "minigames/oButton.h"
#include "minigames/oCTSGardening.h"
#include "minigames/oGoodJob.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oWatcherStalk.h"
#include "runtime/audio.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"

namespace {

constexpr double kToolX = 61;
constexpr int kButtonDelayFrames = 10;
// The hands and the can test turn > 5, the same six, so a change here has to reach them too.
constexpr int kHolesPerTask = 6;
constexpr double kShovelWalkPx = 4;
constexpr double kShovelButtonDx = 120, kShovelButtonDy = 90;
constexpr double kHoleDx = 100, kHoleDy = 130, kSeedAboveHole = 20;
constexpr double kFilledDx = 100, kFilledDy = 133;
constexpr double kFlowerDx = 102, kFlowerDy = 130;
constexpr double kHandsDrawDx = 24, kHandsDrawDy = 47, kCanDrawDx = -35;
constexpr double kFadeInPerFrame = 0.1;
constexpr int kGlimpseFrames = 30;
constexpr int kCanHiddenFrames = 5;
constexpr double kPatRumble = 0.1;
constexpr int kPatRumbleFrames = 5;
constexpr int kPatCopies = 3;
constexpr double kSeedFallPx = 3, kSeedTurnDeg = 3, kSeedRestY = 145;
constexpr double kWatcherBelow = 202, kWatcherAbove = -28;
constexpr double kVanishDepth = -9999;

void HealOnArrival() {
  // The hands and the can each give back one point as they arrive; a full meter gets nothing.
  if (oMeterHUD* hud = rt::instance_first<oMeterHUD>(); hud && hud->hp < hud->hpMax) hud->hp += 1;
}

// The next tool comes where the chain stands, on the room's instance layer when it has one.
template <class T>
void CreateNextTool(double y) {
  if (rt::layer_exists("Instances"))
    rt::instance_create_layer<T>(kToolX, y, "Instances");
  else
    rt::instance_create_depth<T>(kToolX, y, 0);
}

bool InTaskRoom() {
  return minigames::InRoom("qmrTask1") || minigames::InRoom("qmrTask2");
}

}  // namespace

// --- What the tools share ----------------------------------------------------------------------

void GardeningTool::on_draw() {
  // The offsets shift only the picture. x and y stay the reference for the button and the planted
  // pieces.
  rt::draw_sprite_ext(sprite_index, image_index, x + draw_dx, y + draw_dy, image_xscale,
                      image_yscale, image_angle, image_blend, image_alpha);
}

void GardeningTool::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["turn"] = turn;
}

void GardeningTool::FollowWithCamera() {
  rt::with<oCamera>([this](oCamera& c) { c.follow = CameraTarget(this); });
}

bool GardeningTool::IdleStep() {
  const double bx = x + button_dx, by = y + button_dy;
  if (!DialogueOpen() && !rt::instance_exists<oButtonPress>() && !rt::instance_exists<oFail>())
    rt::instance_create_layer<oButtonPress>(bx, by,
                                            rt::layer_exists("Meter") ? "Meter" : "Instances");
  if (rt::verb_check_pressed("interact") && !rt::instance_exists<oFail>()) {
    state = "ENTER";
    alarm[kTimerToolButton] = kButtonDelayFrames;
    return true;
  }
  return false;
}

void GardeningTool::MakeButton() {
  const char* layer = rt::layer_exists("Meter") ? "Meter" : "Instances";
  button = rt::instance_create_layer<oButton>(x + button_dx, y + button_dy, layer)->handle();
}

bool GardeningTool::ButtonHit() {
  if (rt::instance_exists<oFail>()) {
    // turn is left as it was, so a miss repeats the same spot; -1 cancels a button still due.
    state = "IDLE";
    alarm[kTimerToolButton] = -1;
    return false;
  }
  // For the first 10 frames of ENTER there may be no button yet, so an unresolved handle simply
  // means no hit. The type is checked before the cast.
  const rt::Instance* b = rt::resolve(button);
  return b && b->is<oButton>() && static_cast<const oButton*>(b)->done == 2;
}

void GardeningTool::RearmWatcher(std::initializer_list<int> countdowns) {
  // The vanish piece first, so that it takes over a Watcher that is showing now.
  rt::instance_create_depth<oWatcherDie>(x, y, kVanishDepth);
  if (oWatcherStalk* w = rt::instance_first<oWatcherStalk>()) {
    // A value listed twice takes two places in the draw: 300 has two of the four in 200, 300, 300,
    // 400.
    w->a = rt::choose(countdowns);
    w->y = rt::choose({kWatcherBelow, kWatcherAbove});
  }
}

void GardeningTool::WalkStep() {
  rt::instance_destroy_all<oButtonPress>();
  rt::instance_destroy_all<oButton>();
  rt::with<oWatcherStalk>([](oWatcherStalk& w) { w.visible = false; });
}

// --- The shovel --------------------------------------------------------------------------------

void oShovel::on_create() {
  button_dx = kShovelButtonDx;
  button_dy = kShovelButtonDy;
  walk_speed = kShovelWalkPx;
  sprite_index = sShovel;
  image_alpha = 0;
  FollowWithCamera();
}

void oShovel::on_step() {
  if (image_alpha < 1) image_alpha += kFadeInPerFrame;
  if (state == "STOP") return;
  if (state == "IDLE") {
    sprite_index = sShovel;
    if (turn >= kHolesPerTask && InTaskRoom()) {
      // The sixth hole: the host speaks first on day 1; day 2 goes straight on to the hands. The
      // NICE pop of the last dig is let go first, however long it shows.
      if (handed_over || rt::instance_exists<oNice>()) return;
      // This branch is met on each idle step while the shovel remains, so the flag makes the
      // hand-over happen once.
      handed_over = true;
      if (minigames::InRoom("qmrTask1")) {
        minigames::OpenScene("oTextGardenRidaShovel");
      } else {
        rt::instance_destroy(this);
      }
      return;
    }
    if (IdleStep()) {
      minigames::Play(aShovel);
      // Set after IdleStep, since the top of this branch puts the resting picture back on each
      // idle step.
      sprite_index = sShovelDig;
      image_index = 0;
    }
  } else if (state == "ENTER") {
    if (ButtonHit()) {
      sprite_index = sShovelDigOut;
      image_index = 0;
      minigames::Play(aShovelOut);
      // A hole takes three hits: the first creates it at picture 0, the second moves it to 1, the
      // third to 2, which is past 1 and finishes it. turn goes up only then, so it counts holes,
      // not hits.
      rt::Instance* h = rt::resolve(hole);
      if (!h) {
        h = rt::instance_create_depth<oHole>(x + kHoleDx, y + kHoleDy, depth + 1);
        hole = h->handle();
      } else {
        h->image_index += 1;
      }
      if (h->image_index > 1) {
        // Copied first because both new pieces are placed after the hole is gone. Clearing the
        // handle makes the next hit start a new hole.
        const double hx = h->x, hy = h->y, hd = h->depth;
        rt::instance_destroy(h);
        hole = rt::noone;
        rt::instance_create_depth<oHoleDone>(hx, hy, hd);
        rt::instance_create_depth<oSeed>(hx, hy - kSeedAboveHole, hd - 2);
        ++turn;
        alarm[kTimerToolWalk] = kToolWalkFrames;
      }
      state = "DIG";
    }
  } else if (state == "DIG") {
    if (!rt::instance_exists<oNice>()) state = "IDLE";
  } else if (state == "MOVE") {
    WalkStep();
    x += walk_speed;
  }
}

void oShovel::on_alarm(int n) {
  if (n == kTimerToolButton) {
    if (state == "ENTER") MakeButton();
  } else if (n == kTimerToolWalk) {
    // The timer runs twice per hole. The first end, 40 frames after the hole is finished, starts
    // the walk; the second, 40 frames later, ends it, some 160 px on at 4 px a frame. Outside the
    // task rooms the second leaves MOVE on, so the shovel keeps walking.
    if (state == "MOVE") {
      // Back for the next hole; after the sixth too, so that the hand-over is never skipped by a
      // NICE pop that outlasted the wait.
      if (InTaskRoom()) state = "IDLE";
      return;
    }
    // The walk timer fires during the host's scene too: the Watcher is re-armed, the shovel stays.
    RearmWatcher({200, 300, 300, 400});
    if (state == "STOP") return;
    state = "MOVE";
    WalkStep();
    alarm[kTimerToolWalk] = kToolWalkFrames;
  }
}

void oShovel::on_animation_end() {
  // Holds the last picture; otherwise the dig would play again while the tool waits.
  if (sprite_index == sShovelDig || sprite_index == sShovelDigOut) image_index = image_number() - 1;
}

void oShovel::on_destroy() {
  CreateNextTool<oHands>(y);
}

// --- The hands ---------------------------------------------------------------------------------

void oHands::on_create() {
  draw_dx = kHandsDrawDx;
  draw_dy = kHandsDrawDy;
  sprite_index = sHands;
  state = minigames::InRoom("qmrTask1") ? "START" : "IDLE";
  HealOnArrival();
  alarm[kTimerToolShow] = kGlimpseFrames;
  FollowWithCamera();
}

void oHands::on_step() {
  if (state == "STOP") return;
  if (state == "START") {
    sprite_index = sHands;
    state = "IDLE";
  } else if (state == "IDLE") {
    sprite_index = sHands;
    IdleStep();
  } else if (state == "ENTER") {
    if (ButtonHit()) {
      sprite_index = sHandsDirt;
      image_index = 0;
      minigames::Play(aHandsDirt);
      state = "DIG";
    }
  } else if (state == "DIG") {
    // The hands have a second part without a timing button: once NICE is gone, a plain interact
    // starts the pat.
    if (!rt::instance_exists<oNice>()) {
      state = "START_PAT";
      sprite_index = sHandsPatIdle;
    }
  } else if (state == "START_PAT") {
    if (rt::verb_check_pressed("interact") && !rt::instance_exists<oFail>()) {
      minigames::RumbleConstant(kPatRumble, kPatRumbleFrames);
      state = "PAT";
      sprite_index = sHandsPat;
      image_index = 0;
      for (int i = 0; i < kPatCopies; ++i) minigames::Play(aHandsPat);
      rt::instance_create_depth<oHoleFilled>(x + kFilledDx, y + kFilledDy, depth + 1);
    }
  } else if (state == "MOVE") {
    WalkStep();
    // turn was raised when the pat ended, so the sixth spot leads here on the first step of the
    // walk, after WalkStep has cleared hints and buttons for the can.
    if (turn > 5) {
      rt::instance_destroy(this);
      return;
    }
    x += walk_speed;
  }
}

void oHands::on_alarm(int n) {
  if (n == kTimerToolButton) {
    if (state == "ENTER") MakeButton();
  } else if (n == kTimerToolWalk) {
    if (state == "MOVE") state = "IDLE";
  } else if (n == kTimerToolShow) {
    minigames::ShowGlimpse();
  }
}

void oHands::on_animation_end() {
  if (sprite_index == sHandsDirt) {
    // Goes back to picture 3, not 0, so the opening pictures of the press play once.
    image_index = 3;
  } else if (sprite_index == sHandsPat && state == "PAT") {
    // Leaving PAT and changing the sprite keep a later animation end from counting the same spot
    // again.
    state = "MOVE";
    ++turn;
    alarm[kTimerToolWalk] = kToolWalkFrames;
    RearmWatcher({100, 200, 300, 200});
    sprite_index = sHands;
  }
}

void oHands::on_destroy() {
  CreateNextTool<oWateringCan>(y);
}

// --- The watering can --------------------------------------------------------------------------

void oWateringCan::on_create() {
  draw_dx = kCanDrawDx;
  sprite_index = sWateringCanIdle;
  visible = false;
  // The can's step already runs during these 5 frames; only its picture is held back.
  alarm[kTimerToolShow] = kCanHiddenFrames;
  HealOnArrival();
  FollowWithCamera();
}

void oWateringCan::on_step() {
  if (state == "STOP") return;
  if (state == "IDLE") {
    sprite_index = sWateringCanIdle;
    IdleStep();
  } else if (state == "ENTER") {
    if (ButtonHit()) {
      sprite_index = sWateringCan;
      image_index = 0;
      minigames::Play(aWaterPour);
      state = "DIG";
    }
  } else if (state == "DIG") {
    if (!rt::instance_exists<oNice>()) {
      state = "MOVE";
      RearmWatcher({100, 200, 400});
      ++turn;
      alarm[kTimerToolWalk] = kToolWalkFrames;
      minigames::Stop(aWaterPour);
      minigames::Play(aWhistle);
      // Placed before the walk changes x, so the flower stands at the spot just watered.
      minigames::CreateNamed("oFlowers", x + kFlowerDx, y + kFlowerDy, "Instances");
    }
  } else if (state == "MOVE") {
    WalkStep();
    if (turn > 5) {
      Finish();
      return;
    }
    x += walk_speed;
  }
}

void oWateringCan::Finish() {
  // Only the can's own last turn pays; a can removed by a banner or a reset pays nothing. What
  // is paid is saved at once: the show room that follows can still end the run.
  if (oSettings* s = Controller())
    if (const oCTSGardening* c = GardeningController()) {
      s->coins += c->coins;
      SaveGame();
    }
  oGoodJob* good = rt::instance_create_depth<oGoodJob>(0, 0, 0);
  good->next = false;
  good->rm = rt::room_get_index("qmrRida2");
  rt::instance_destroy(this);
}

void oWateringCan::on_alarm(int n) {
  if (n == kTimerToolButton) {
    if (state == "ENTER") MakeButton();
  } else if (n == kTimerToolWalk) {
    if (state == "MOVE") state = "IDLE";
  } else if (n == kTimerToolShow) {
    visible = true;
  }
}

// --- The look-alike and the pieces -------------------------------------------------------------

void oShovelDemo::on_create() {
  sprite_index = sShovel;
  image_alpha = 0;
  // The camera is sent to the real shovel, not to this look-alike.
  rt::with<oCamera>([](oCamera& c) { c.follow = CameraTarget(oShovel::object_type()); });
}

void oShovelDemo::on_animation_end() {
  if (sprite_index == sShovelDig || sprite_index == sShovelDigOut) image_index = image_number() - 1;
}

void oHole::on_create() {
  sprite_index = sHole;
  image_speed = 0;
}

void oHoleDone::on_create() {
  sprite_index = sHole;
  // Picture 2 is where oHole stops, so swapping the two shows no jump.
  image_index = 2;
  image_speed = 0;
}

void oSeed::on_create() {
  sprite_index = sSeed;
}

void oSeed::on_step() {
  if (y >= kSeedRestY) {
    image_angle = 0;
    return;
  }
  // The cap lands the seed exactly: from 143 it goes to 145, not 146. Each step also turns it 3
  // degrees until it lies flat at angle 0.
  y = std::min(kSeedRestY, y + kSeedFallPx);
  image_angle += kSeedTurnDeg;
  if (y >= kSeedRestY) image_angle = 0;
}

void oHoleFilled::on_create() {
  sprite_index = sHoleFilled;
  image_speed = 0;
}

RT_DEFINE_OBJECT(oShovel)
RT_DEFINE_OBJECT(oHands)
RT_DEFINE_OBJECT(oWateringCan)
RT_DEFINE_OBJECT(oShovelDemo)
RT_DEFINE_OBJECT(oHole)
RT_DEFINE_OBJECT(oHoleDone)
RT_DEFINE_OBJECT(oSeed)
RT_DEFINE_OBJECT(oHoleFilled)
