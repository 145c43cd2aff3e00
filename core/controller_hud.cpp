// The controller's overlays. In the world: Rida's and the Hand's pop-ups and stamina rings, the
// grass tint over the Hand, the darkened lamp posts and trees, and the pieces of other objects
// that must lie in front of everything. On the screen: the battle HP bar, the quitting overlay,
// the carried-item icons, the warp fade, the save icon, the brightness bar, the touch controls
// and the screen bars.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "collectibles/oBunBun.h"
#include "minigames/lake/oLakeFish_Bunbuns.h"
#include "core/globals.h"
#include "core/hand_view.h"
#include "core/oGamma.h"
#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "dialogue/oText.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oGhabitt.h"
#include "flashlight/oHUDButton.h"
#include "flashlight/oPlayer.h"
#include "minigames/oGoodJob.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/light/lights.h"
#include "world/scenery/trees.h"
#include "world/shared/draw_helpers.h"
#include "world/transitions/oTransition.h"
#include "world/transitions/oWarpRoom.h"

namespace {

constexpr double kGuiDepth = -90000;
constexpr double kPopUpFramesPerDraw = 0.1;
constexpr double kPopUpFrameWrap = 99;

// Stamina of the Hand.
constexpr double kStaminaMax = 200;
constexpr double kUsePerFrame = 0.6;
constexpr double kRefillPerFrame = 1.5;
constexpr int kRunPressDelayFrames = 2;
constexpr int kWaitFrames = 40;
constexpr double kFadePerFrame = 0.06;
constexpr double kPulsePerFrame = 0.01;
constexpr double kShowAbove = 0.01;
constexpr double kRingSideOffset = 17, kRingUpOffset = 15;
constexpr double kRingRadius = 7;

constexpr rt::Colour kFull = 16777215;
constexpr rt::Colour kRefillHand = 4862993;
constexpr rt::Colour kRefillRida = 8612159;
constexpr rt::Colour kRunning = 6619025;
constexpr rt::Colour kExhausted = 1250223;

// Rida's ring sits beside her picture, not on her feet like the Hand's; she spends and refills a
// whole point a frame.
constexpr double kRidaRingDx = 25, kRidaRingDy = -27;
constexpr double kRidaStaminaPerFrame = 1;
constexpr double kRidaChimeAt = 199;  // one point short of full: the refill is about to end

// Pictures drawn over the world.
constexpr double kHandPopUpBelowPx = 17;
constexpr rt::Colour kGrassTint = 16711680;
constexpr double kGrassTintAlpha = 0.3;
constexpr double kLampShadeAlpha = 0.6;
constexpr rt::Colour kTreeNightLight = 5910055;
constexpr rt::Colour kTreeShadeNight = 5910055, kTreeShadeDefault = 9467766;
constexpr double kTreeShadeAlpha = 0.9;
constexpr double kItemIconsX = 0, kItemIconsY = 180;

// The purse shown after a coin bag: icon, gold total and the gain line, lower in the lake rooms.
constexpr double kCoinIconX = 303, kCoinTextX = 301, kCoinTopY = 1, kCoinGainY = 11;
constexpr double kCoinLakeDropPx = 32;
constexpr rt::Colour kCoinGold = 2862832;

// The fear vignette while a flashlight exists: towards half in "BROKEN", up to full in "SCARED",
// away in "NORMAL".
constexpr double kVignetteBroken = 0.5;
constexpr double kVignetteBrokenStep = 0.02;
constexpr double kVignetteScaredStep = 0.04;
constexpr double kVignetteCalmStep = 0.02;

// Brightness bar.
constexpr double kBarX1 = 147, kBarY1 = 3, kBarX2 = 237, kBarY2 = 7;
constexpr double kBarOffsetPercent = 55;
constexpr rt::Colour kBarEmpty = 4210752;

HandViewProvider& provider() {
  static HandViewProvider p;
  return p;
}

HandViewProvider& default_provider() {
  static HandViewProvider p;
  return p;
}

// Green holds the ring fully visible; red makes it pulse faintly between 0 and maxa.
void RingAlphaFollowsColour(oSettings& s) {
  if (s.circolor == kRunning) s.a = 1;
  if (s.circolor == kExhausted) {
    s.a += s.clockwise ? -kPulsePerFrame : kPulsePerFrame;
    s.a = std::clamp(s.a, 0.0, kStaminaMax);
    if (s.clockwise && s.a <= 0)
      s.clockwise = false;
    else if (!s.clockwise && s.a >= s.maxa)
      s.clockwise = true;
  }
}

void RidaPopUps(const oSettings& s, const oPlayer& rida) {
  const bool no_dialogue = !DialogueOpen();
  if (rida.text && no_dialogue) rt::draw_sprite(rt::sprite_find("sTextPopUp"), s.ii, s.x, s.y);
  if (rida.question && no_dialogue && rt::room_get_name(rt::room()) != "lvStreet2")
    rt::draw_sprite(rt::sprite_find("sQuestionPopUp"), s.ii, s.x, s.y);
}

// Rida's ring: simpler than the Hand's, with no waiting before the refill and no pie.
void RidaStamina(oSettings& s) {
  const bool runHeld = global.keyRun;
  if (!runHeld && !s.hit0) {
    if (s.stamina >= s.maxstamina) {
      s.circolor = kFull;
      s.a = std::max(0.0, s.a - kFadePerFrame);
    } else {
      s.circolor = kRefillRida;
    }
    if (s.stamina == kRidaChimeAt) rt::audio_play_sound(rt::sound_find("aStamina"), 0, false);
  }
  const double rx = s.x + kRidaRingDx, ry = s.y + kRidaRingDy;
  rt::draw_sprite_ext(rt::sprite_find("sStaminaBG"), 0, rx, ry, 1, 1, 0, rt::c_white, s.a);
  rt::draw_sprite_ext(rt::sprite_find("sStamina"), 0, rx, ry, 1, 1, 0, rt::c_white, s.a);
  if (s.stamina <= 0 && !s.hit0) {
    s.circolor = kExhausted;
    s.a = -1;
    s.hit0 = true;
  }
  if (global.keyRunPressed) s.alarm[kTimerRunPress] = kRunPressDelayFrames;
  if (runHeld && !s.hit0) {
    s.circolor = kRunning;
    s.stamina -= kRidaStaminaPerFrame;
  } else {
    s.stamina += kRidaStaminaPerFrame;
  }
  s.stamina = std::clamp(s.stamina, 0.0, kStaminaMax);
  if (s.stamina >= s.maxstamina) s.hit0 = false;
  RingAlphaFollowsColour(s);
}

void GrassTint(const HandView& hand) {
  if (!hand.grass) return;
  rt::draw_sprite_ext(hand.sprite, hand.frame, hand.x, hand.y, hand.xscale, 1, 0, kGrassTint,
                      kGrassTintAlpha);
}

// Lamp heads and tree tops are drawn a second time here so they lie over the Hand and Rida when
// they walk behind them, shaded so the night still reads.
void ShadedTwice(rt::Instance& inst, rt::Sprite spr, rt::Colour shade, double shade_alpha) {
  rt::draw_sprite_ext(spr, 1, inst.x, inst.y, 1, 1, 0, rt::c_white, 1);
  rt::draw_sprite_ext(spr, 1, inst.x, inst.y, 1, 1, 0, shade, shade_alpha);
}

void LampPosts() {
  const rt::Sprite side = rt::sprite_find("sLamppostSide");
  rt::with<oLamppostSide>(
      [&](oLamppostSide& l) { ShadedTwice(l, side, rt::c_black, kLampShadeAlpha); });
  const rt::Sprite post = rt::sprite_find("sLamppost");
  rt::with<oLamppost>([&](oLamppost& l) { ShadedTwice(l, post, rt::c_black, kLampShadeAlpha); });
}

void Trees() {
  const rt::Sprite tree = rt::sprite_find("sTree");
  const rt::Colour shade = global.color == kTreeNightLight ? kTreeShadeNight : kTreeShadeDefault;
  rt::with<oTree>([&](oTree& t) { ShadedTwice(t, tree, shade, kTreeShadeAlpha); });
}

// The transitions draw nothing in the world themselves; here they come at the controller's depth.
void Transitions() {
  rt::with<oTransition>(
      [](oTransition& t) { rt::draw_sprite(t.sprite_index, t.image_index, t.x, t.y); });
}

void GhabittMasks() {
  const rt::Sprite creep = rt::sprite_find("sGhabittDownCreep");
  const rt::Sprite mask = rt::sprite_find("sGhabittMask");
  rt::with<oGhabittDown>([&](oGhabittDown& g) {
    if (g.sprite_index == creep) rt::draw_sprite(mask, g.image_index, g.x, g.y);
  });
}

// The Hand draws these itself; repeated here they stay in front of whatever stands over it.
void HandPopUps(const HandView& hand) {
  const double py = hand.y + kHandPopUpBelowPx;
  if (hand.question) rt::draw_sprite(rt::sprite_find("sQuestionPopUp"), hand.i, hand.x, py);
  if (hand.talk && !DialogueOpen())
    rt::draw_sprite(rt::sprite_find("sTextPopUp"), hand.i, hand.x, py);
}

void ItemIcons(const oSettings& s) {
  const std::optional<HandView> hand = CurrentHand();
  if (!hand || hand->idle || hand->state != "MOVE") return;
  const rt::Sprite item = rt::sprite_find("sItem");
  const rt::Sprite items = rt::sprite_find("sItems_Chapter1");
  if (s.handShovel == 1) {
    rt::draw_sprite(item, 0, kItemIconsX, kItemIconsY);
    rt::draw_sprite(items, 0, kItemIconsX, kItemIconsY);
  }
  if (hand->lantern) {
    rt::draw_sprite(item, 0, kItemIconsX, kItemIconsY);
    rt::draw_sprite(items, 1, kItemIconsX, kItemIconsY);
  }
}

// Each bag taken shows the purse and its own gain while it fades; two bags draw at one place.
void CoinCounter(const oSettings& s) {
  const std::string room = rt::room_get_name(rt::room());
  const bool lake = room == "lvGardenLakeBelow" || room == "lvGardenLakeBelow1";
  rt::draw_set_font(rt::font_find("fntMenu1"));
  const rt::Sprite icon = rt::sprite_find("sBunBunIcon");
  rt::draw_set_halign(rt::HAlign::Right);
  auto floater = [&](auto& bag) {
    bag.yy = lake ? kCoinLakeDropPx : 0;
    rt::draw_set_alpha(bag.a);
    rt::draw_sprite_ext(icon, 0, kCoinIconX, kCoinTopY + bag.yy, 1, 1, 0, rt::c_white, bag.a);
    rt::draw_set_colour(kCoinGold);
    rt::draw_text(kCoinTextX, kCoinTopY + bag.yy, std::to_string(s.coins));
    rt::draw_set_alpha(bag.a1);
    rt::draw_set_colour(rt::c_white);
    rt::draw_text(kCoinTextX, kCoinGainY + bag.yy, "+" + std::to_string(bag.coinsGain));
  };
  rt::with<oBunBun_Bag>(floater);
  // A caught contest fish's coins show the same way.
  rt::with<oLakeFish_Bunbuns>(floater);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
}

void FearVignette(oSettings& s) {
  const oFlashlight* light = rt::instance_first<oFlashlight>();
  if (!light) return;
  static double frame = 0;
  frame += 1;
  if (light->state == "BROKEN") {
    if (s.vA < kVignetteBroken)
      s.vA = std::min(kVignetteBroken, s.vA + kVignetteBrokenStep);
    else
      s.vA = std::max(kVignetteBroken, s.vA - kVignetteBrokenStep);
  } else if (light->state == "SCARED") {
    if (s.vA < 1) s.vA += kVignetteScaredStep;
  } else if (s.vA > 0) {
    s.vA -= kVignetteCalmStep;
  }
  rt::draw_sprite_ext(rt::sprite_find("sVignetteScared"), frame, 0, 0, 1, 1, 0, rt::c_white, s.vA);
}

void WarpFade() {
  rt::with<oWarpRoom>([](oWarpRoom& w) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(w.aa);
    rt::draw_rectangle(0, 0, 320, 180, false);
  });
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
}

}  // namespace

void SetHandViewProvider(HandViewProvider p) {
  provider() = std::move(p);
}

void SetDefaultHandViewProvider(HandViewProvider p) {
  default_provider() = std::move(p);
}

std::optional<HandView> CurrentHand() {
  const HandViewProvider& p = provider() ? provider() : default_provider();
  if (!p) return std::nullopt;
  return p();
}

int BrightnessBarPercent() {
  const double amount = std::round(global.gamma / global.gammaMax * 100 - kBarOffsetPercent);
  return static_cast<int>(std::clamp(amount, 0.0, 100.0));
}

void oSettings::staminaMousePlayer(const HandView& hand) {
  if (hand.idle || hand.state != "MOVE") return;
  const bool runHeld = global.keyRun;
  if ((!runHeld || !hand.move) && !hit0) {
    if (stamina >= maxstamina) {
      circolor = kFull;
      a = std::max(0.0, a - kFadePerFrame);
    } else {
      circolor = kRefillHand;
    }
  }
  double side = 0;
  switch (hand.face) {
    case 90:
    case 135:
    case 180:
    case 225:
      side = kRingSideOffset;
      break;
    case 270:
    case 315:
    case 0:
    case 45:
      side = -kRingSideOffset;
      break;
    default:
      break;
  }
  const double rx = std::round(hand.x + side), ry = std::round(hand.y - kRingUpOffset);
  if (showstamina) {
    rt::draw_sprite_ext(rt::sprite_find("sStaminaBG"), 0, rx, ry, 1, 1, 0, rt::c_white, a);
    draw_pie(rx, ry, stamina, maxstamina, circolor, kRingRadius, a);
    rt::draw_sprite_ext(rt::sprite_find("sStamina"), 0, rx, ry, 1, 1, 0, rt::c_white, a);
  }
  if (stamina <= 0 && !hit0) {
    circolor = kExhausted;
    a = -1;
    hit0 = true;
  }
  if (global.keyRunPressed && hand.move) alarm[kTimerRunPress] = kRunPressDelayFrames;
  showstamina = a > kShowAbove;
  const bool running = runHeld && !hit0 && hand.move;
  if (staminaState == "FILL_UP") {
    stamina = std::min(kStaminaMax, stamina + kRefillPerFrame);
    if (running) staminaState = "USE";
  } else if (staminaState == "USE") {
    if (running) {
      circolor = kRunning;
      stamina = std::max(0.0, stamina - kUsePerFrame);
    } else {
      alarm[kTimerStaminaWait] = kWaitFrames;
      staminaState = "WAIT";
    }
  } else if (staminaState == "WAIT") {
    if (runHeld && hand.move) staminaState = "USE";
  }
  if (stamina >= maxstamina) hit0 = false;
  RingAlphaFollowsColour(*this);
}

void oSettings::on_draw() {
  rt::draw_set_halign(rt::HAlign::Center);
  ii += kPopUpFramesPerDraw;
  if (ii > kPopUpFrameWrap) ii = 0;
  if (oPlayer* rida = rt::instance_first<oPlayer>()) {
    RidaPopUps(*this, *rida);
    if (!rida->idle) RidaStamina(*this);
  }
  const std::optional<HandView> hand = CurrentHand();
  if (hand) {
    staminaMousePlayer(*hand);
    GrassTint(*hand);
  }
  // Fish markers come here once the fishing games are in.
  LampPosts();
  Trees();
  Transitions();
  GhabittMasks();
  if (hand) HandPopUps(*hand);
  if (hud == 1 && !rt::instance_exists<oHUDButton>())
    rt::instance_create_layer<oHUDButton>(x, y, "Text");
}

void oSettings::on_draw_gui() {
  depth = kGuiDepth;
  if (rt::room_get_name(rt::room()) == "lvBattle") {
    rt::draw_sprite(rt::sprite_find("sHPBG"), 0, hpX, hpY);
    const double fill = maxhp > 0 ? static_cast<double>(hp) / maxhp : 0;
    rt::draw_sprite_stretched_ext(rt::sprite_find("sHP"), 0, hpX, hpY, fill * hpWidth, hpHeight,
                                  rt::c_white, 1);
  }
  FearVignette(*this);
  if (exiting)
    rt::draw_sprite_ext(rt::sprite_find("sQuitting"), ii, 0, 0, 1, 1, 0, rt::c_white, pause);
  DrawGoodJobOverlay();
  CoinCounter(*this);
  ItemIcons(*this);
  WarpFade();
  rt::with<oSaveGame>([](oSaveGame& icon) {
    rt::draw_sprite_ext(icon.sprite_index, icon.image_index, 320, 180, 1, 1, 0, rt::c_white,
                        std::min(1.0, icon.image_alpha));
  });
  if (const oGamma* g = rt::instance_first<oGamma>()) {
    const double alpha = std::clamp(g->a, 0.0, 1.0);
    rt::draw_sprite_ext(rt::sprite_find("sBrightness"), g->image_index, 160, 0, 1, 1, 0,
                        rt::c_white, alpha);
    rt::draw_set_alpha(alpha);
    rt::draw_healthbar(kBarX1, kBarY1, kBarX2, kBarY2, BrightnessBarPercent(), rt::c_black,
                       kBarEmpty, rt::c_white, false);
  }
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  drawTouchControls_Mobile();
  drawBlackBars_Mobile();
}
