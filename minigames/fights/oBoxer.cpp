/*
 * Runs an opponent on two kinds of clock: alarms pace the attack cycle, and the end of a picture's
 * animation moves it to the next picture. Timer 1 starts a wind-up, the wind-up's animation end
 * opens the attack, timer 2 closes it, and timer 3 leads back to IDLE or into a second punch.
 * Meanwhile on_step weighs the opponent against the player's oHandFight: Idle finds out whether a
 * punch lands, Attack whether the player dodged, blocked or was hit. Both read and write the
 * hand's state, picture and frame directly, along with the health kept by the HUD.
 */
#include "minigames/fights/oBoxer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/rumble.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oCTSTrainingRoom.h"
#include "minigames/fights/oFightCoins.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oFighterKnockDowns.h"
#include "minigames/fights/oHandFight.h"
#include "minigames/fights/oHandFightCrush.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"

using namespace fights;

namespace {

constexpr int kPlacedAttackFrames = 200;  // timer 1 of a placed or re-created boxer
// Length of the ATTACK state. Attack tests the hand again on each of these steps, so a dodge has
// to be held through the whole window: letting go of it halfway still gets the hand hit.
constexpr int kAttackFrames = 10;
constexpr int kRecoveryFrames = 20;
// A punch counts once the hand's image_index is above this, so it does not land on the frame it is
// thrown.
constexpr double kPunchLandsAfterFrame = 1;
constexpr double kHitFlash = 0.6;

using S = BoxerStyle;

// The dark set is empty, so i must stay false for this boxer; Pictures() would otherwise hand out
// pictures that were never filled in.
const BoxerStyle kFighter1{
    .fight = 1,
    .normal = {.idle = sFighter1Idle, .prepL = sFighter1AttackLPrepare, .atkL = sFighter1AttackL,
               .endL = sFighter1AttackLEnd, .prepR = sFighter1AttackRPrepare,
               .atkR = sFighter1AttackR, .endR = sFighter1AttackREnd, .block = sFighter1Block,
               .hit = sFighter1Hit},
    .dark = {},
    .grabL = rt::no_sprite,
    .grabR = rt::no_sprite,
    .timerMin = 100,
    .timerMax = 400,
    .sides = S::Sides::LeftThenFollowUp,
    .followUpOneIn = 5,
    .blockOneIn = 15,
    .punchDamage = 10,
    .landedDamage = 13,
    .darkLandedDamage = 13,
    .landedShake = 16,
    .landedShakeFrames = 20,
    .darkLandedShake = 16,
    .landedVibrates = true,
    .blockDrain = 0.2,
    .blockNeedsHUD = true,
    .blockedForcesPicture = false,
    .dodgePopUps = S::DodgePopUps::OnFrame1,
    .anyDodgeAvoids = false,
    .keepsBlockSpeed = false,
};

// The one row with a dark set. While i is true a landed attack costs 20 instead of 13, shakes the
// screen by 5 instead of 16 and does not vibrate.
const BoxerStyle kFighter2{
    .fight = 2,
    .normal = {.idle = sFighter2Idle, .prepL = sFighter2AttackLPrepare, .atkL = sFighter2AttackL,
               .endL = sFighter2AttackLEnd, .prepR = sFighter2AttackRPrepare,
               .atkR = sFighter2AttackR, .endR = sFighter2AttackREnd, .block = sFighter2Block,
               .hit = sFighter2Hit},
    .dark = {.idle = sFighter2InvIdle, .prepL = sFighter2InvAttackLPrepare,
             .atkL = sFighter2InvAttackL, .endL = sFighter2InvAttackLEnd,
             .prepR = sFighter2InvAttackRPrepare, .atkR = sFighter2InvAttackR,
             .endR = sFighter2InvAttackREnd, .block = sFighter2InvBlock, .hit = sFighter2InvHit},
    .grabL = rt::no_sprite,
    .grabR = rt::no_sprite,
    .timerMin = 100,
    .timerMax = 400,
    .sides = S::Sides::LeftThenFollowUp,
    .followUpOneIn = 3,
    .blockOneIn = 12,
    .punchDamage = 10,
    .landedDamage = 13,
    .darkLandedDamage = 20,
    .landedShake = 16,
    .landedShakeFrames = 20,
    .darkLandedShake = 5,
    .landedVibrates = true,
    .blockDrain = 0.5,
    .blockNeedsHUD = false,
    .blockedForcesPicture = false,
    .dodgePopUps = S::DodgePopUps::OnFrame1,
    .anyDodgeAvoids = false,
    .keepsBlockSpeed = false,
};

// followUpOneIn is 0 because Sides::Random never reads it. A row that uses LeftThenFollowUp needs
// at least 1 there, since the roll is irandom(followUpOneIn - 1).
const BoxerStyle kFighter3{
    .fight = 3,
    .normal = {.idle = sFighter3Idle, .prepL = sFighter3AttackLPrepare, .atkL = sFighter3AttackL,
               .endL = sFighter3AttackLEnd, .prepR = sFighter3AttackRPrepare,
               .atkR = sFighter3AttackR, .endR = sFighter3AttackREnd, .block = sFighter3Block,
               .hit = sFighter3Hit},
    .dark = {},
    .grabL = sFighter3GrabLPrepare,
    .grabR = sFighter3GrabRPrepare,
    .timerMin = 80,
    .timerMax = 250,
    .sides = S::Sides::Random,
    .followUpOneIn = 0,
    .blockOneIn = 15,
    .punchDamage = 10,
    .landedDamage = 20,
    .darkLandedDamage = 20,
    .landedShake = 16,
    .landedShakeFrames = 20,
    .darkLandedShake = 16,
    .landedVibrates = true,
    .blockDrain = 0.5,
    .blockNeedsHUD = true,
    .blockedForcesPicture = false,
    .dodgePopUps = S::DodgePopUps::EveryFrame,
    .anyDodgeAvoids = false,
    .keepsBlockSpeed = true,
};

// The dummy's "right" pictures are its plain ones; its block picture is the dodge it answers with.
const BoxerStyle kDummy{
    .fight = 0,
    .normal = {.idle = sDummy, .prepL = sDummyAttackPrepareL, .atkL = sDummyAttackL,
               .endL = sDummyAttackEndL, .prepR = sDummyAttackPrepare, .atkR = sDummyAttack,
               .endR = sDummyAttackEnd, .block = sDummyDodge, .hit = sDummyHit},
    .dark = {},
    .grabL = rt::no_sprite,
    .grabR = rt::no_sprite,
    .timerMin = 100,
    .timerMax = 400,
    .sides = S::Sides::HandsFacing,
    .followUpOneIn = 0,
    .blockOneIn = 15,
    .punchDamage = 5,
    .landedDamage = 10,
    .darkLandedDamage = 10,
    .landedShake = 5,
    .landedShakeFrames = 10,
    .darkLandedShake = 5,
    .landedVibrates = true,
    .blockDrain = 0,
    .blockNeedsHUD = false,
    .blockedForcesPicture = true,
    .dodgePopUps = S::DodgePopUps::WhileNone,
    .anyDodgeAvoids = true,
    .keepsBlockSpeed = false,
};

oCTSTrainingRoom* Director() { return rt::instance_first<oCTSTrainingRoom>(); }

// False when there is no director. The callers below use Director() without a null check only
// after this has returned true.
bool DirectorIn(const char* s) {
  const oCTSTrainingRoom* d = Director();
  return d && d->state == s;
}

// States in which timer 1 must not start another wind-up. DODGE belongs here because the block's
// animation end starts a counter-attack of its own. STOP and HIT do not, so the timer can bring a
// boxer out of STOP or cut its hit picture short.
bool AttackUnderWay(const std::string& s) {
  return s == "PREPARE" || s == "ATTACK" || s == "DODGE" || s == "ATTACK_END" ||
         s == "PREPARE_GRAB";
}

}  // namespace

// A plain oBoxer fights with fighter 1's row.
const BoxerStyle& oBoxer::Style() const { return kFighter1; }
const BoxerStyle& oFighter1::Style() const { return kFighter1; }
const BoxerStyle& oFighter2::Style() const { return kFighter2; }
const BoxerStyle& oFighter3::Style() const { return kFighter3; }
const BoxerStyle& oDummy::Style() const { return kDummy; }

oBoutHUD* oBoxer::Bout() const { return FightHUD(); }

void oBoxer::on_create() {
  sprite_index = Pictures().idle;
  // The state stays STOP here, in which on_step checks only the health: punches do not register
  // until something changes the state, as this timer does with its first wind-up.
  alarm[1] = kPlacedAttackFrames;
}

// Does nothing if the wind-up is already showing, so a repeated call cannot restart its animation.
// The end of that animation is what opens the attack.
void oBoxer::StartWindUp(rt::Sprite wind_up, const char* new_state) {
  if (sprite_index == wind_up) return;
  state = new_state;
  image_index = 0;
  sprite_index = wind_up;
}

void oBoxer::on_alarm(int n) {
  const BoxerStyle& style = Style();
  const BoxerPictures& p = Pictures();
  if (n == 1) {
    // Without the bout's HUD (before the START banner's end) there is no attack and no re-arm.
    if (style.fight != 0 && !Bout()) return;
    // The dummy's counterpart to the HUD test: with no hand in the room its timer lapses as well
    // and is not set again.
    if (style.fight == 0 && !rt::instance_exists<oHandFight>()) return;
    // Armed before the busy test below, so a tick that falls into a running attack is merely
    // skipped. Fighter 1 then tries again 100 to 400 frames later; returning first would end its
    // attacks for good.
    alarm[1] = static_cast<int>(rt::random_range(style.timerMin, style.timerMax));
    if (style.sides == BoxerStyle::Sides::Random) {
      flip = rt::irandom(1) == 0;
      const oFightHUD* hud = FightHUD();
      // Grabs need tries above 0, so they start only once a knock-down has been counted; after
      // that about every second attack is one.
      grab = hud && hud->tries > 0 && rt::irandom(1) == 0;
    }
    if (AttackUnderWay(state)) return;
    switch (style.sides) {
      case BoxerStyle::Sides::LeftThenFollowUp:
        StartWindUp(p.prepL);
        break;
      case BoxerStyle::Sides::Random:
        if (grab) {
          // flip picks the side of a grab just as it does for a punch: on_animation_end turns
          // grabL into the left attack and grabR into the right one.
          const rt::Sprite w = flip ? style.grabL : style.grabR;
          if (sprite_index != w) {
            StartWindUp(w, "PREPARE_GRAB");
            Play(aShine1);
          }
        } else {
          StartWindUp(flip ? p.prepL : p.prepR);
        }
        break;
      case BoxerStyle::Sides::HandsFacing: {
        const oHandFight* hand = rt::instance_first<oHandFight>();
        StartWindUp(hand && hand->image_xscale < 0 ? p.prepL : p.prepR);
        break;
      }
    }
  } else if (n == 2) {
    // Goes by the picture and not by the state, because a grab that connects clears the state
    // while the attack picture stays on. The attack still gets its proper end that way.
    if (sprite_index == p.atkL) {
      state = "ATTACK_END";
      alarm[3] = kRecoveryFrames;
      image_index = 0;
      sprite_index = p.endL;
    } else if (sprite_index == p.atkR) {
      state = "ATTACK_END";
      alarm[3] = kRecoveryFrames;
      image_index = 0;
      sprite_index = p.endR;
      // Marks the follow-up as spent. Left set, flip would make timer 3 start another right after
      // each right.
      if (style.sides == BoxerStyle::Sides::LeftThenFollowUp) flip = false;
    }
  } else if (n == 3) {
    // Decides what follows a finished attack. flip begins as true, so the first left leads to a
    // right; that right clears flip, and the next timer 3 returns to IDLE and rolls again. For
    // fighter 1 the roll is irandom(4) == 0, so one in five of the later lefts gets a follow-up.
    if (style.sides != BoxerStyle::Sides::LeftThenFollowUp || !flip) {
      state = "IDLE";
      image_index = 0;
      sprite_index = p.idle;
      if (style.sides == BoxerStyle::Sides::LeftThenFollowUp)
        flip = rt::irandom(style.followUpOneIn - 1) == 0;
    } else {
      StartWindUp(p.prepR);
    }
  }
}

// Moves from one picture to the next: wind-up to attack, block to counter-attack, hit back to
// IDLE. Pictures not named here, such as idle and the attacks themselves, simply loop until an
// alarm or on_step changes them.
void oBoxer::on_animation_end() {
  const BoxerStyle& style = Style();
  const BoxerPictures& p = Pictures();
  const rt::Sprite s = sprite_index;
  // Rows without grabs hold no_sprite, and the extra test keeps a boxer that shows no picture from
  // matching it and attacking.
  if (s == p.prepL || (style.grabL != rt::no_sprite && s == style.grabL)) {
    state = "ATTACK";
    alarm[2] = kAttackFrames;
    image_index = 0;
    sprite_index = p.atkL;
    OnAttackStarts();
  } else if (s == p.prepR || (style.grabR != rt::no_sprite && s == style.grabR)) {
    state = "ATTACK";
    alarm[2] = kAttackFrames;
    image_index = 0;
    sprite_index = p.atkR;
    OnAttackStarts();
  } else if (s == p.block) {
    // A blocked punch is always answered by a counter-attack.
    state = "PREPARE";
    image_index = 0;
    // The dummy counters with its right, the others with their left. For fighters 1 and 2 this
    // left counts like any other, so a right follows it if flip is set.
    sprite_index = style.fight == 0 ? p.prepR : p.prepL;
  } else if (s == p.hit) {
    state = "IDLE";
    image_index = 0;
  }
}

// The health test comes before the states and applies in all of them, so a boxer in STOP or in
// mid-attack also falls as soon as its health is below 1.
void oBoxer::on_step() {
  oBoutHUD* hud = Bout();
  oHandFight* hand = rt::instance_first<oHandFight>();
  if (hud && hud->hpEnemy < 1) {
    if (hand) {
      hand->state = "";
      hand->sprite_index = sHandFightIdle;
    }
    // Must come before Removal, which picks the outcome from the new count: with tries at 2 this
    // makes it 3, and the boxer is knocked out instead of down. The cast skips a HUD that is no
    // oFightHUD.
    if (oFightHUD* f = dynamic_cast<oFightHUD*>(hud)) f->tries += 1;
    Removal();
    rt::instance_destroy(this);
    return;
  }
  if (state == "IDLE")
    Idle();
  else if (state == "ATTACK")
    Attack();
}

void oBoxer::Idle() {
  const BoxerStyle& style = Style();
  // Rolled afresh on every IDLE step, so what counts is the roll of the step on which the punch
  // lands. With blockOneIn at 15, irandom(14) gives 0 once in 15. During PUNCH_CHECK nothing is
  // blocked.
  c = (!DirectorIn("PUNCH_CHECK") && rt::irandom(style.blockOneIn - 1) == 0) ? 0 : 1;
  sprite_index = Pictures().idle;
  oHandFight* hand = rt::instance_first<oHandFight>();
  if (!hand || hand->state != "PUNCH" || hand->image_index <= kPunchLandsAfterFrame) return;
  if (c == 0) {
    image_index = 0;
    if (!style.keepsBlockSpeed) image_speed = 1;
    sprite_index = Pictures().block;
    state = "DODGE";
    Play(style.fight == 0 ? aWoosh1 : aBlock);
    return;
  }
  image_index = 0;
  image_speed = 1;
  sprite_index = Pictures().hit;
  if (oFightCoins* t = rt::instance_first<oFightCoins>()) t->total += t->punchAmount;
  Play(aHit1);
  // Leaving IDLE also stops the same punch from landing again on the next step, while the hand is
  // still in PUNCH.
  state = "HIT";
  // The dummy is left out because its OnLandedPunch sends a rumble of its own.
  if (style.fight != 0) RumbleConstant(0.1, 0, 5);
  Play(rt::choose({aPunch1, aPunch2, aPunch3}));
  if (oBoutHUD* hud = Bout()) hud->hpEnemy -= style.punchDamage;
  if (DirectorIn("PUNCH_CHECK")) Director()->punched += 1;
  OnLandedPunch();
}

// Runs on every step of the attack. The hand is either already hit, blocking, or open; only in the
// last case is it decided whether the attack is avoided or lands.
void oBoxer::Attack() {
  const BoxerStyle& style = Style();
  const BoxerPictures& p = Pictures();
  oHandFight* hand = rt::instance_first<oHandFight>();
  if (!hand) return;
  oBoutHUD* hud = Bout();
  if (hand->state != "HIT" && hand->state != "BLOCK") {
    bool avoided;
    if (style.anyDodgeAvoids) {
      avoided = hand->state == "DODGE";
    } else {
      // The Hand's picture decides, not its state: dodging right avoids the left attack.
      const bool left = sprite_index == p.atkL;
      const bool mirrored = hand->image_xscale < 0;
      // A left attack on an unmirrored hand gives true != false, so DodgeR avoids it. With the
      // hand mirrored the two are equal and DodgeL is the one that counts; for a right attack both
      // answers swap.
      const rt::Sprite avoids = (left != mirrored) ? sHandFightDodgeR : sHandFightDodgeL;
      avoided = hand->sprite_index == avoids;
    }
    if (avoided) {
      bool pop = false;
      switch (style.dodgePopUps) {
        case BoxerStyle::DodgePopUps::OnFrame1:
          pop = Frame(*this) == 1;
          break;
        case BoxerStyle::DodgePopUps::EveryFrame:
          pop = true;
          break;
        case BoxerStyle::DodgePopUps::WhileNone:
          // An avoided attack comes through here on step after step, so this rule keeps the dummy
          // to one pop-up at a time, while EveryFrame makes one on each step.
          pop = !rt::instance_exists<oFightDodged>();
          break;
      }
      if (pop) rt::instance_create_depth<oFightDodged>(0, 0, kInFront);
    } else {
      const bool dark = i;
      hand->a = kHitFlash;
      screenshake(dark ? style.darkLandedShake : style.landedShake, style.landedShakeFrames);
      Play(aRPCHurt);
      Play(aPunch3);
      if (style.landedVibrates && !dark) RumbleConstant(0.1, 0, 5);
      if (hud) hud->hp -= dark ? style.darkLandedDamage : style.landedDamage;
      // Makes the attack land once: while the hand stays in HIT, the following steps skip the
      // damage branch.
      hand->state = "HIT";
      hand->image_index = 0;
      hand->sprite_index = sHandFightHit;
      if (oFightCoins* t = rt::instance_first<oFightCoins>()) t->total -= t->loseAmount;
      if (grab) {
        rt::instance_create_depth<oHandFightCrush>(0, 0, kInFront);
        // The empty state keeps Attack from running again during the crush. A blocked grab never
        // gets here, so the hand is crushed only when it is hit.
        state = "";
        hand->state = "";
        grab = false;
      }
    }
  }
  if (hand->state == "BLOCK") {
    if (style.blockedForcesPicture) {
      hand->sprite_index = sHandFightBlock;
      hand->image_index = 0;
      hand->image_speed = 1;
    }
    if ((hud || !style.blockNeedsHUD) && !rt::instance_exists<oFightBlocked>())
      rt::instance_create_depth<oFightBlocked>(0, 0, kInFront);
    // Charged on each step of the block. Holding it through all 10 attack frames costs about 5
    // health at a drain of 0.5, or about 2 at fighter 1's 0.2.
    if (hud) hud->hp -= style.blockDrain;
    if (DirectorIn("BLOCK_CHECK")) Director()->blocked = 1;
    // The block branch repeats each step, so a plain Play would start the sound over and over.
    PlayUnlessPlaying(aBlock);
    RumblePulse(0.1, 0, 2, 8);
    hand->image_speed = 1;
  }
  if (hand->state == "DODGE" && DirectorIn("DODGE_CHECK")) {
    Director()->dodged = 1;
    NoMoreAttacks();
  }
}

// Leaves the successor in the boxer's place but does not destroy the boxer; on_step does that
// right afterwards. Below 3 tries it is a knock-down, from 3 on the end of the fight. With no HUD
// it counts as the first knock-down.
void oBoxer::Removal() {
  const oFightHUD* hud = FightHUD();
  const int tries = hud ? hud->tries : 1;
  const oHandFight* hand = rt::instance_first<oHandFight>();
  Stop(aFightTraining);
  rt::instance_create_layer<oEpicPunchFX>(hand ? hand->x : x, hand ? hand->y : y, "Dark");
  // Only hidden, not destroyed, so the count of tries lives on.
  if (oFightHUD* h = FightHUD()) h->visible = false;
  const int fight = Style().fight;
  if (tries < 3) {
    screenshake(3, 20);
    if (fight == 1) rt::instance_create_depth<oFighter1Down>(x, y, depth);
    if (fight == 2) rt::instance_create_depth<oFighter2Down>(x, y, depth);
    if (fight == 3) rt::instance_create_depth<oFighter3Down>(x, y, depth);
    Play(aPunchEpic2);
  } else {
    screenshake(5, 30);
    if (fight == 1) rt::instance_create_depth<oFighter1End>(x, y, depth);
    if (fight == 2) rt::instance_create_depth<oFighter2End>(x, y, depth);
    if (fight == 3) rt::instance_create_depth<oFighter3End>(x, y, depth);
    Play(fight == 3 ? aPunchEpic1 : aPunchEpic2);
  }
}

void oBoxer::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["flip"] = flip;
  out["grab"] = grab;
  out["i"] = i;
}

// --- The training dummy --------------------------------------------------------------------------

namespace {
constexpr double kRiseFromY = 160, kRiseToY = 37;
constexpr double kRiseStep = 1.0 / 15;
constexpr int kDummyPlacedAttackFrames = 300;
constexpr int kDummyEndLoopFrame = 3;
constexpr int kDiesLoopFrame = 13;
constexpr int kDiesFadeFrames = 100;
constexpr int kExplainAfterFrames = 80;
}  // namespace

// The base version has to run first: it sets timer 1 to 200, which is then replaced by 300. The y
// given at creation is replaced too, by the start of the rise.
void oDummy::on_create() {
  oBoxer::on_create();
  state = "IDLE";
  alarm[1] = kDummyPlacedAttackFrames;
  y = kRiseFromY;
}

oBoutHUD* oDummy::Bout() const { return rt::instance_first<oFightTrainingHUD>(); }

// Writes y on every step, even after percent has reached 1, so the dummy cannot be moved up or
// down from elsewhere. The rise takes about 15 steps. NOTHING skips the base step entirely, the
// health test included.
void oDummy::on_step() {
  percent = std::min(1.0, percent + kRiseStep);
  y = kRiseFromY + (kRiseToY - kRiseFromY) * Ease(percent);
  if (!rt::instance_exists<oHandFight>()) {
    state = "";
    sprite_index = sDummy;
  }
  if (state == "NOTHING") return;
  oBoxer::on_step();
}

void oDummy::on_alarm(int n) {
  if (n == 4) {
    rt::audio_play_sound(aExplain, 0, true);
    return;
  }
  oBoxer::on_alarm(n);
  if (n == 3 && state == "IDLE") image_index = 0;
}

void oDummy::on_animation_end() {
  if (sprite_index == sDummyAttackEndL) {
    // Holds the end of the left attack by looping from frame 3 until timer 3 takes the dummy back
    // to IDLE.
    image_index = kDummyEndLoopFrame;
    return;
  }
  oBoxer::on_animation_end();
}

void oDummy::OnLandedPunch() {
  // All three cries are stopped first, so quick punches do not pile them up.
  for (rt::Sound v : {aVO_DudadazHit1, aVO_DudadazHit3, aVO_DudadazHit4}) Stop(v);
  rt::audio_play_sound(rt::choose({aVO_DudadazHit1, aVO_DudadazHit3, aVO_DudadazHit4}), 1, false);
  const oHandFight* hand = rt::instance_first<oHandFight>();
  RumbleConstant(0.4, hand ? hand->image_xscale : 0, 5);
}

void oDummy::OnAttackStarts() {
  Stop(aVO_DudadazAttack1);
  Stop(aVO_DudadazAttack3);
  rt::audio_play_sound(rt::choose({aVO_DudadazAttack1, aVO_DudadazAttack3}), 1, false);
}

// The dummy has no count of tries and dies the first time its health runs out. As in the base,
// on_step destroys it after this returns.
void oDummy::Removal() {
  const oHandFight* hand = rt::instance_first<oHandFight>();
  Stop(aFightTraining);
  rt::instance_create_layer<oEpicPunchFX>(hand ? hand->x : x, hand ? hand->y : y, "Dark");
  if (oBoutHUD* hud = Bout()) hud->visible = false;
  screenshake(3, 20);
  rt::instance_create_depth<oDummyDies>(x, y, depth);
  Play(aPunchEpic);
}

void oDummyDies::on_create() {
  sprite_index = sDummyDies;
  for (rt::Sound v : {aVO_DudadazAttack1, aVO_DudadazAttack2, aVO_DudadazAttack3, aVO_DudadazHit1,
                      aVO_DudadazHit2, aVO_DudadazHit3, aVO_DudadazHit4})
    Stop(v);
  rt::audio_play_sound(aVO_DudadazDies1, 1, false);
  const oHandFight* hand = rt::instance_first<oHandFight>();
  RumbleEnvelope(0.8, 0.4, hand ? hand->image_xscale : 0, 4, 10, 30, 20);
  alarm[0] = kDiesFadeFrames;
}

void oDummyDies::on_alarm(int n) {
  if (n == 1) {
    rt::audio_play_sound(aExplain, 0, true);
    rt::instance_destroy(this);
    return;
  }
  if (n != 0) return;
  const oSettings* s = Controller();
  const bool replay = s && s->afterFight;
  rm = replay ? "lvWellTrainingRoom1" : "ctsWellTrainingRoom2";
  const rt::Room target = RoomNamed(rm);
  // If the room name is not found, no fade starts, but rm still shows where it should have led.
  if (target != rt::no_room) {
    auto* f = rt::instance_create_depth<oFadeIn>(0, 0, kInFront);
    f->rm = target;
  }
  if (replay) {
    // The well's music starts after the fade has carried us there.
    persistent = true;
    visible = false;
    // When this runs out, the well's sound begins to loop and the object destroys itself. It has
    // to be persistent until then, or the room change would remove it with the alarm still
    // pending.
    alarm[1] = kExplainAfterFrames;
  }
}

// Loops the tail from frame 13. Starting over from 0 would also bring back the veil, which is
// drawn on frames 0 and 1.
void oDummyDies::on_animation_end() { image_index = kDiesLoopFrame; }

void oDummyDies::on_draw() {
  if (image_index < 2) {
    rt::draw_set_colour(rt::c_black);
    // The veil is drawn before draw_self, so it darkens the room behind the dummy but not the
    // dummy. The alpha goes back to 1 because the setting would carry over to later drawing.
    rt::draw_set_alpha(0.8);
    rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
    rt::draw_set_alpha(1);
  }
  draw_self();
}

RT_DEFINE_OBJECT(oBoxer)
RT_DEFINE_OBJECT(oFighter1)
RT_DEFINE_OBJECT(oFighter2)
RT_DEFINE_OBJECT(oFighter3)
RT_DEFINE_OBJECT(oDummy)
RT_DEFINE_OBJECT(oDummyDies)
