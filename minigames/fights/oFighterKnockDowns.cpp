/*
 * Carries a knock-down from fall to return through short-lived objects that hand over at the end
 * of their pictures: the fall makes the count, the count makes the get-up, and the get-up makes a
 * fresh boxer. That last step shows the HUD with the enemy's health refilled and sets the Hand
 * back to "IDLE". oFighterEnd instead stays in place and moves its state from "IDLE" through
 * "PUNCH" to empty, after which its alarms lead to the payout and the banner. Number() picks its
 * row in the fight tables.
 */
#include "minigames/fights/oFighterKnockDowns.h"

#include <array>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "core/rumble.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oFightCoins.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oHandFight.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"

using namespace fights;

namespace {

constexpr double kUpX = 238, kUpY = 180;  // where the get-up stands
constexpr int kCountEndFrames = 30;
constexpr int kAfterGetUpAttackFrames = 20;
constexpr int kSlapFrames[2] = {12, 15};

// The two loop values are the frames a picture jumps back to when it ends, so its tail repeats:
// with 14, the first boxer's stagger plays once in full and then runs from frame 14 to its end
// until the final punch.
struct KnockOutRow {
  rt::Sprite stagger;
  int staggerLoop;
  rt::Sprite punch;
  int punchLoop;
};
constexpr std::array<KnockOutRow, 3> kKnockOuts{{{sFighter1End, 14, sFighter1EndPunch, 10},
                                                 {sFighter2End, 7, sFighter2EndPunch, 10},
                                                 {sFighter3End, 7, sFighter3EndPunch, 10}}};

constexpr double kPromptX = 150, kPromptY = 54, kPromptAlpha = 0.3, kPromptStep = 0.05;
constexpr int kBodyHitFrames = 30, kPayoutFrames = 100;

// The Hand ignores its controls while its state is empty or "STOP"; writing "IDLE" gives them back
// to the player.
void HandIdle() {
  rt::with<oHandFight>([](oHandFight& h) { h.state = "IDLE"; });
}

void ShowHUD(double hpEnemy) {
  if (oFightHUD* h = FightHUD()) {
    h->visible = true;
    h->hpEnemy = hpEnemy;
  }
}

}  // namespace

// --- Falls, the count and the get-ups ------------------------------------------------------------

void oFighter1Down::on_create() { sprite_index = sFighter1Down; }
// Just the picture differs: the inherited on_animation_end starts the same dust and count for the
// second boxer.
void oFighter2Down::on_create() { sprite_index = sFighter2Down; }

void oFighter1Down::on_animation_end() {
  rt::instance_create_depth<oFighterDust>(x, y, depth);
  rt::instance_create_depth<oBoxersCount>(x, y, depth);
  Play(aBodyHit);
  rt::instance_destroy(this);
}

void oFighter3Down::on_create() { sprite_index = sFighter3Down; }

void oFighter3Down::on_step() {
  const int f = Frame(*this);
  if (cue_.Reached(f) && (f == kSlapFrames[0] || f == kSlapFrames[1])) {
    Stop(aSlap);
    Play(aSlap);
  }
}

// With no count in this fight, the end of the fall does the get-up's whole job: new boxer, HUD,
// first attack 20 frames on, Hand released.
void oFighter3Down::on_animation_end() {
  auto* b = rt::instance_create_depth<oFighter3>(x, y, depth);
  ShowHUD(Fight(3).hpEnemy);
  b->state = "IDLE";
  b->alarm[1] = kAfterGetUpAttackFrames;
  HandIdle();
  rt::instance_destroy(this);
}

// The length of the count comes from the fight's row, first entry while tries is below 2 and
// second entry from 2 on. With no HUD it falls back to fight 1's first entry.
void oBoxersCount::on_create() {
  sprite_index = sBoxersCountStart;
  image_index = 0;
  const oFightHUD* hud = FightHUD();
  const FightRow& row = hud ? hud->Row() : Fight(1);
  const int stage = hud && hud->tries >= 2 ? 1 : 0;
  alarm[0] = row.countFrames[stage];
}

void oBoxersCount::on_step() {
  // The opening and closing pictures have frame numbers of their own, which would set off the
  // calls at the wrong moments.
  if (sprite_index != sBoxersCount) return;
  const int f = Frame(*this);
  for (const CountCall& c : kCountCalls)
    if (c.at == f) PlayUnlessPlaying(c.sound);
}

void oBoxersCount::on_alarm(int n) {
  if (n == 0) {
    // The count freezes on its current number while the boxer rises. Alarm 2 must set image_speed
    // back to 1 with the closing picture, or that picture would never end and the count would
    // never be destroyed.
    image_speed = 0;
    if (RoomName() == "lvFight2")
      rt::instance_create_depth<oFighter2Up>(kUpX, kUpY, depth);
    else
      rt::instance_create_depth<oFighter1Up>(kUpX, kUpY, depth);
    alarm[2] = kCountEndFrames;
  } else if (n == 2) {
    sprite_index = sBoxersCountEnd;
    image_index = 0;
    image_speed = 1;
  }
}

void oBoxersCount::on_animation_end() {
  if (sprite_index == sBoxersCountStart) {
    sprite_index = sBoxersCount;
    image_index = 0;
    Play(aBoxersCount1);
  } else if (sprite_index == sBoxersCountEnd) {
    rt::instance_destroy(this);
  }
}

void oFighter1Up::on_create() { sprite_index = sFighter1Up; }

void oFighter1Up::on_animation_end() {
  auto* b = rt::instance_create_depth<oFighter1>(x, y, depth);
  b->state = "IDLE";
  b->alarm[1] = kAfterGetUpAttackFrames;
  ShowHUD(Fight(1).hpEnemy);
  HandIdle();
  rt::instance_destroy(this);
}

void oFighter2Up::on_create() { sprite_index = sFighter2Up; }

void oFighter2Up::on_animation_end() {
  // The new boxer stands guard in "STOP" until its first attack 20 frames on.
  auto* b = rt::instance_create_depth<oFighter2>(x, y, depth);
  ShowHUD(Fight(2).hpEnemy);
  b->alarm[1] = kAfterGetUpAttackFrames;
  HandIdle();
  const oFightHUD* hud = FightHUD();
  // Once tries is 2 or more the second boxer comes back with the lights switched: its flag is set,
  // its idle picture is taken from Pictures(), and the fog and light layers are shown.
  if (hud && hud->tries > 1) {
    Play(aLightSwitch);
    b->i = true;
    b->sprite_index = b->Pictures().idle;
    rt::layer_set_visible("Fog", true);
    rt::layer_set_visible("Lights1", true);
    rt::layer_set_visible("Lights", true);
  }
  rt::instance_destroy(this);
}

// --- The knock-out -------------------------------------------------------------------------------

void oFighterEnd::on_create() {
  sprite_index = kKnockOuts[Number() - 1].stagger;
  state = "IDLE";
}

// Waits until the stagger has played through once. Emptying state when the punch lands makes the
// rest run a single time; the Hand stays in "PUNCH" for its whole animation and would otherwise
// restart the effects and push the alarms back on each frame.
void oFighterEnd::on_step() {
  if (state != "PUNCH") return;
  i += kPromptStep;
  oHandFight* hand = rt::instance_first<oHandFight>();
  if (!hand || hand->state != "PUNCH") return;
  // The final punch: any punch or uppercut, from its first frame.
  const FightRow& row = Fight(Number());
  image_index = 0;
  alarm[0] = kBodyHitFrames;
  alarm[1] = kPayoutFrames;
  rt::instance_create_layer<oEpicPunchFX>(hand->x, hand->y, "Dark");
  screenshake(10, 30);
  Play(aPunchEpic);
  Stop(row.music);
  Stop(aFightClaps);
  sprite_index = kKnockOuts[Number() - 1].punch;
  state = "";
  RumbleConstant(0.4, 0, 15);
  const oFightHUD* hud = FightHUD();
  // triesPlayer goes up whenever the Hand is floored, so 0 means the fight was won without a
  // knock-down.
  if (hud && hud->triesPlayer == 0) AchievementUnlock(row.achievement);
}

void oFighterEnd::on_alarm(int n) {
  if (n == 0) {
    Play(aBodyHit);
  } else if (n == 1) {
    // Without a tally the payout would never hand back: go on to the banner ourselves.
    if (oFightCoins* t = rt::instance_first<oFightCoins>())
      t->state = 1;
    else
      alarm[2] = 1;
  } else if (n == 2) {
    const oSettings* s = Controller();
    SuccessBanner(std::string(s && s->afterFight ? "lvFightChoose" : Fight(Number()).winRoom));
    Play(aApplause);
  }
}

void oFighterEnd::on_animation_end() {
  const KnockOutRow& row = kKnockOuts[Number() - 1];
  if (sprite_index == row.stagger) {
    // The first end of the stagger opens the wait for the punch and frees the Hand to throw it.
    // Later ends find state already "PUNCH" and just loop.
    if (state == "IDLE") {
      state = "PUNCH";
      HandIdle();
    }
    image_index = row.staggerLoop;
  } else if (sprite_index == row.punch) {
    image_index = row.punchLoop;
  }
}

void oFighterEnd::on_draw_gui() {
  if (state == "PUNCH")
    rt::draw_sprite_ext(sButtonPress, i, kPromptX, kPromptY, 1, 1, 0, rt::c_white, kPromptAlpha);
}

void oFighterEnd::dump_fields(nlohmann::json& out) const { out["state"] = state; }

// --- Effects -------------------------------------------------------------------------------------

void oEpicPunchFX::on_create() { sprite_index = sEpicPunchFX; }

// Opacity starts at 1.2 and is capped at 1 when drawn, so the screen stays black for about four
// frames before it fades; the object goes after about 25. The burst picture loops from frame 6
// meanwhile, since its end does not destroy it.
void oEpicPunchFX::on_step() {
  a -= 0.05;
  if (a < 0) rt::instance_destroy(this);
}

void oEpicPunchFX::on_animation_end() { image_index = 6; }

void oEpicPunchFX::on_draw() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(std::min(1.0, a));
  rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
  // Opacity goes back to 1 before the burst is drawn, so that neither it nor later drawing takes
  // on the fading value.
  rt::draw_set_alpha(1);
  draw_self();
}

void oFighterDust::on_create() { sprite_index = sFighterDust; }
void oFighterDust::on_step() { image_alpha -= 0.04; }
void oFighterDust::on_animation_end() { rt::instance_destroy(this); }

RT_DEFINE_OBJECT(oFighter1Down)
RT_DEFINE_OBJECT(oFighter2Down)
RT_DEFINE_OBJECT(oFighter3Down)
RT_DEFINE_OBJECT(oBoxersCount)
RT_DEFINE_OBJECT(oFighter1Up)
RT_DEFINE_OBJECT(oFighter2Up)
RT_DEFINE_OBJECT(oFighterEnd)
RT_DEFINE_OBJECT(oFighter1End)
RT_DEFINE_OBJECT(oFighter2End)
RT_DEFINE_OBJECT(oFighter3End)
RT_DEFINE_OBJECT(oEpicPunchFX)
RT_DEFINE_OBJECT(oFighterDust)
