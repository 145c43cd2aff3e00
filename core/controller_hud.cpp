// The controller's overlays: the Hand's stamina ring in the world draw, and on the screen the
// quitting overlay, the save icon, the brightness bar, the touch controls and the screen bars.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/globals.h"
#include "core/hand_view.h"
#include "core/oGamma.h"
#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "flashlight/oHUDButton.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/room.h"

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
constexpr rt::Colour kRunning = 6619025;
constexpr rt::Colour kExhausted = 1250223;

// Brightness bar.
constexpr double kBarX1 = 147, kBarY1 = 3, kBarX2 = 237, kBarY2 = 7;
constexpr double kBarOffsetPercent = 55;
constexpr rt::Colour kBarEmpty = 4210752;

HandViewProvider& provider() {
  static HandViewProvider p;
  return p;
}

// A filled pie of `part` out of `whole`, from the top, clockwise.
void draw_pie(double x, double y, double part, double whole, rt::Colour colour, double radius,
              double alpha) {
  if (whole <= 0 || part <= 0) return;
  const double frac = std::clamp(part / whole, 0.0, 1.0);
  const int steps = std::max(2, static_cast<int>(std::ceil(frac * 32)));
  rt::draw_primitive_begin(rt::PrimitiveKind::TriangleFan);
  rt::draw_vertex_colour(x, y, colour, alpha);
  for (int i = 0; i <= steps; ++i) {
    const double ang = (90 - 360 * frac * i / steps) * std::numbers::pi / 180;
    rt::draw_vertex_colour(x + radius * std::cos(ang), y - radius * std::sin(ang), colour, alpha);
  }
  rt::draw_primitive_end();
}

}  // namespace

void SetHandViewProvider(HandViewProvider p) {
  provider() = std::move(p);
}

std::optional<HandView> CurrentHand() {
  if (!provider()) return std::nullopt;
  return provider()();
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
    case 90: case 135: case 180: case 225: side = kRingSideOffset; break;
    case 270: case 315: case 0: case 45: side = -kRingSideOffset; break;
    default: break;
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
  if (circolor == kRunning) a = 1;
  if (circolor == kExhausted) {
    a += clockwise ? -kPulsePerFrame : kPulsePerFrame;
    a = std::clamp(a, 0.0, kStaminaMax);
    if (clockwise && a <= 0) clockwise = false;
    else if (!clockwise && a >= maxa) clockwise = true;
  }
}

void oSettings::on_draw() {
  rt::draw_set_halign(rt::HAlign::Center);
  ii += kPopUpFramesPerDraw;
  if (ii > kPopUpFrameWrap) ii = 0;
  if (const std::optional<HandView> hand = CurrentHand()) staminaMousePlayer(*hand);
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
  if (exiting)
    rt::draw_sprite_ext(rt::sprite_find("sQuitting"), ii, 0, 0, 1, 1, 0, rt::c_white, pause);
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
