/*
 * Runs a timing game in which the animation frame of a ring, at the moment of the right key press,
 * decides between a hit and a miss. The button creates an oNice or an oFail, and those objects,
 * not the button, change the coins and the meter as they are created. During the tutorial coins
 * stay untouched, and oNice moves the prompts along and brings in the next practice button.
 */
#include "minigames/oButton.h"

#include <algorithm>
#include <array>

#include "assets/names.h"
#include "core/globals.h"
#include "dialogue/oText.h"
#include "minigames/minigame_util.h"
#include "minigames/oCTSGardening.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oShovel.h"
#include "minigames/oTutorialTry.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"

namespace {

constexpr double kSpeedMin = 0.8, kSpeedMax = 1.6;
constexpr double kHitStrongRumble = 0.4, kHitSoftRumble = 0.1;
constexpr int kShovelHitRumbleFrames = 5, kOtherHitRumbleFrames = 20;
constexpr double kMissRumble = 0.3;
constexpr int kMissPulses = 2, kMissRumbleFrames = 15;
constexpr double kFailShake = 6;
constexpr int kFailShakeFrames = 10;
constexpr double kVignetteStart = 0.5, kVignettePerFrame = 0.03;
constexpr int kHintHiddenFrames = 10;
constexpr double kHintAlpha = 0.3;
constexpr double kTutorialButtonX = 162, kTutorialButtonY = 120;

constexpr std::array<rt::Sprite, 10> kNice{sNice,    sNice_ES, sNice_BR, sNice_FR, sNice_IT,
                                           sNice_JP, sNice_KO, sNice_FR, sNice_SW, sNice_RU};
constexpr std::array<rt::Sprite, 10> kFail{sFail,    sFail_ES, sFail_BR, sFail_FR, sFail_IT,
                                           sFail_JP, sFail_KO, sFail_PO, sFail_SW, sFail_RU};

void Miss(oButton& b) {
  rt::instance_destroy(&b);
  minigames::RumblePulse(kMissRumble, kMissPulses, kMissRumbleFrames);
  rt::instance_create_layer<oFail>(b.x, b.y, "Text");
  b.done = 1;
}

}  // namespace

rt::Sprite NiceSprite() {
  return minigames::ByLocale(kNice);
}
rt::Sprite FailSprite() {
  return minigames::ByLocale(kFail);
}

// State 1 wants up, state 2 wants down, and any other value wants "interact"; RingSprite picks its
// picture by the same numbers, so the two must change together.
bool ButtonKeyPressed(int state) {
  switch (state) {
    case 1:
      return global.keyUpPressed;
    case 2:
      return global.keyDownPressed;
    default:
      return rt::verb_check_pressed("interact");
  }
}

rt::Sprite RingSprite(int state) {
  switch (state) {
    case 1:
      return sButtonUp;
    case 2:
      return sButtonDown;
    default:
      return sButton;
  }
}

void oButton::on_create() {
  sprite = sButton;
  sprite_index = sButton;
  image_index = 0;
  // The random speed makes the hit window come sooner or later and last a different time on each
  // button.
  speed = rt::random_range(kSpeedMin, kSpeedMax);
  image_speed = speed;
  key = ButtonKeyPressed(state);
}

void oButton::on_step() {
  // The later test wins when several tools exist: the watering can over the hands, and the hands
  // over the shovel.
  if (rt::instance_exists<oShovel>()) state = 1;
  if (rt::instance_exists<oHands>()) state = 0;
  if (rt::instance_exists<oWateringCan>()) state = 2;
  if (done == 2) return;
  // The picture follows the key one frame late, so a button that wants up or down tests nothing
  // in its first frame.
  sprite_index = sprite;
  sprite = RingSprite(state);
  key = ButtonKeyPressed(state);
  // With a shovel, the first step still shows sButton while sprite becomes sButtonUp, so a press
  // is ignored; from the second step both agree and presses count.
  if (sprite_index != sprite || !key) return;
  const double pos = image_index;
  // Both bounds are exclusive. A press that fits neither this test nor the miss test below, such
  // as one exactly at kRingHitFrom, does nothing and the ring runs on.
  if (pos > kRingHitFrom && pos < kRingHitTo) {
    sprite_index = sButtonFlash;
    image_index = 0;
    rt::instance_create_layer<oNice>(x, y, "Text");
    const double strength = global.motion != 0 ? kHitStrongRumble : kHitSoftRumble;
    minigames::RumbleConstant(strength,
                              state == 1 ? kShovelHitRumbleFrames : kOtherHitRumbleFrames);
    // From here the step returns early, so the flash keeps its picture and no second press is
    // judged; the end of the flash animation removes the button.
    done = 2;
  } else if (pos > kRingLateFrom || pos < kRingHitFrom) {
    Miss(*this);
  }
}

void oButton::on_animation_end() {
  if (done == 2) {
    rt::instance_destroy(this);
    return;
  }
  // A ring that ends without a judged press simply starts again, so waiting costs nothing.
  sprite_index = sprite;
  image_index = 0;
}

void oButton::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      color, image_alpha);
}

void oNice::on_create() {
  sprite_index = NiceSprite();
  image_index = 0;
  image_speed = 1;
  if (oTutorialTry* tut = rt::instance_first<oTutorialTry>()) {
    // Returns before the coins, so practice hits earn nothing.
    tut->AdvancePrompt();
    return;
  }
  if (oCTSGardening* c = GardeningController()) {
    c->coins += c->coinsGain;
    if (oMeterHUD* hud = rt::instance_first<oMeterHUD>()) {
      hud->a1 = 2;
      hud->a2 = 0;
    }
  }
}

void oNice::on_step() {
  // Picked again on each step, so a change of language shows while the word is still on screen.
  sprite_index = NiceSprite();
}

void oNice::on_animation_end() {
  rt::instance_destroy(this);
}

void oNice::on_destroy() {
  const oTutorialTry* tut = rt::instance_first<oTutorialTry>();
  // The next practice button waits until this word is gone, and comes only while the prompt is 2
  // or lower and no other one exists.
  if (tut && tut->prompt() <= 2 && !rt::instance_exists<oButtonTutorial>())
    rt::instance_create_layer<oButtonTutorial>(kTutorialButtonX, kTutorialButtonY, "Text");
}

void oFail::on_create() {
  sprite_index = FailSprite();
  image_index = 0;
  if (!rt::instance_exists<oTutorialTry>()) {
    if (oCTSGardening* c = GardeningController()) {
      // Coins stop at zero: losing 5 from 3 leaves 0, not -2.
      c->coins = std::max(0, c->coins - c->coinsLose);
      if (oMeterHUD* hud = rt::instance_first<oMeterHUD>()) {
        hud->a2 = 2;
        hud->a1 = 0;
      }
    }
  }
  // Outside the tutorial test above, so a miss in practice lowers this too.
  if (oMeterHUD* hud = rt::instance_first<oMeterHUD>()) hud->hp -= 1.1;
  screenshake(kFailShake, kFailShakeFrames);
  minigames::Play(aRPCHurt);
  a = kVignetteStart;
}

void oFail::on_step() {
  sprite_index = FailSprite();
}

void oFail::on_animation_end() {
  rt::instance_destroy(this);
}

void oFail::on_draw_gui() {
  rt::draw_sprite_ext(sVignetteGame, 0, 0, 0, 1, 1, 0, rt::c_white, std::max(0.0, a));
  // The fade advances per draw, from 0.5 to nothing in 17 draws. The value then goes on below zero
  // until the animation ends, hence the floor when drawing.
  a -= kVignettePerFrame;
}

void oButtonPress::on_create() {
  sprite_index = sButtonPress;
  visible = false;
  image_alpha = kHintAlpha;
  // A button or dialogue that appears within these ten frames removes the hint before it has ever
  // been seen.
  alarm[0] = kHintHiddenFrames;
}

void oButtonPress::on_step() {
  if (DialogueOpen() || rt::instance_exists<oButton>()) rt::instance_destroy(this);
}

void oButtonPress::on_alarm(int n) {
  if (n == 0) visible = true;
}

RT_DEFINE_OBJECT(oButton)
RT_DEFINE_OBJECT(oNice)
RT_DEFINE_OBJECT(oFail)
RT_DEFINE_OBJECT(oButtonPress)
