/*
 * Runs the capsule machine as a set of named states: on_step reads input and moves from one state
 * to the next, while alarms do the timed work between them. A pull goes from IDLE through
 * GET_FIGURINE, SHAKE, SHOW_CAPSULE and OPEN_CAPSULE to SHOW_FIGURINE, and PullStart, Draw, Pick
 * and Count must run in that order, since each one uses what the one before left in the shared
 * arrays. The accept flag, closed and reopened by Gate, decides when a confirm or cancel counts.
 * Coins and figure counts live in the settings object, which Count saves after the figures are
 * added.
 */
#include "collectibles/oFigurinesMachine.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/figurine_table.h"
#include "collectibles/menu_common.h"
#include "collectibles/oFigurinesMainMenu.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/rumble.h"
#include "core/save_settings.h"
#include "runtime/audio.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oFigurinesMachine)

namespace {

constexpr int kTimerReady = 0, kTimerLeave = 1, kTimerCrank = 2, kTimerDraw = 3, kTimerPick = 4,
              kTimerCount = 5, kTimerArrows = 6;
// In a pull, Draw runs 80 frames after PullStart and Pick 2 frames later, while input stays shut
// for 150. Count runs 5 frames after a capsule starts to open, well inside the 20 or so frames
// OPEN_CAPSULE lasts, so the figures are counted before leaving or pulling again is possible.
constexpr int kReadyFrames = 10, kStepFrames = 5, kBackDownFrames = 10, kPullFrames = 150,
              kShownFrames = 40, kLeaveFrames = 5, kCrankFrames = 20, kDrawFrames = 80,
              kPickFrames = 2, kCountFrames = 5, kArrowFrames = 7;

// CapsuleTier reads entries 1 to 6 as upper limits for a number from 0 to 100, not as shares to be
// added up. Entry 0 is shown in the odds panel but never tested, because tier 0 is what remains
// when no limit is met.
constexpr std::array<double, 7> kRates0{47.4, 35, 13.1, 3, 0, 0, 0.5};
constexpr std::array<double, 7> kRates1{42.4, 35, 13.1, 0, 8, 3, 0.5};

constexpr double kCrankDegPerFrame = 5, kCrankClickDeg = 45, kCrankTurnDeg = 360;
// The overlay darkens in 30 frames (0.6 / 0.02), the same time the capsules take to rise, and
// clears in 6.
constexpr double kOverlayMax = 0.6, kOverlayIn = 0.02, kOverlayOut = 0.1;
constexpr double kCapsuleFromY = 400, kCapsuleToY = 43, kRisePerFrame = 1.0 / 30;
constexpr double kCapsuleFramePerFrame = 0.2, kCapsuleOpensAt = 4, kCapsuleLastFrame = 6;
// Each capsule gets its own speed, so the opening lasts from about 30 frames (9 / 0.3) to about 90
// (9 / 0.1) and the three don't move in step.
constexpr double kOpenSpeedMin = 0.1, kOpenSpeedMax = 0.3, kOpenLastFrame = 9;
// The flash starts at 2 and is clamped to 1 when drawn, so it covers the figure fully for 10
// frames and fades over the next 10, ending as the figure reaches full size at frame 20.
constexpr double kGrowPerFrame = 1.0 / 20, kFlashFrom = 2, kFlashPerFrame = 0.1;
// Clamped in the same way: the price stays solid for about 60 frames, then fades over 20.
constexpr double kPriceShown = 4, kPriceFadePerFrame = 0.05;
constexpr double kBannerAlpha = 0.6, kBannerInFrames = 7;
// The range goes past 0 and 1 on purpose of the clamp at drawing: the highlight rests about 10
// frames at each end and takes 10 frames to cross between them.
constexpr double kBlinkLow = -0.5, kBlinkHigh = 1.5, kBlinkStep = 0.1;
constexpr double kAutoHigh = 1.4, kAutoStep = 0.02;
constexpr double kSkipFramePerFrame = 0.05, kSkipFrames = 3;

// Rumbles: (strength, pulses, period in frames), centred.
constexpr double kCrankRumble = 0.1, kPullRumble = 0.4, kOpenRumble = 0.5;
constexpr int kCrankPulses = 2, kCrankPeriod = 10, kPullPulses = 4, kPullPeriod = 30,
              kOpenPulses = 2, kOpenPeriod = 8;

// Layout.
constexpr double kMachineX = 160, kMachineY = 180;
constexpr double kBannerX = 160, kBannerY = 4;
constexpr double kButtonsX = 252, kButtonsY = 110, kCrankX = 196, kCrankY = 140;
constexpr double kCapsuleX = 160, kCapsuleGapPx = 95;
constexpr double kFigureY = 90;
constexpr double kCoinsX = 303, kCoinsTextX = 301, kCoinsY = 3, kPriceY = 14;
constexpr double kArrowLeftX = 30, kArrowRightX = 290, kArrowY = 34;
constexpr double kOddsX = 8, kOddsY = 40, kOddsRowPx = 13, kOddsTextX = 40;
constexpr double kAutoX = 8, kAutoY = 164, kBackX = 4, kBackY = 4;

// Shared by the capsules' rise and the figures' growth. Progress is held within 0..1 before the
// curve is read.
double curve(double t) {
  return rt::animcurve_channel_evaluate(curve1, 0, std::clamp(t, 0.0, 1.0));
}

bool pressed(const char* verb) {
  return rt::verb_check_pressed(verb);
}

// %g drops trailing zeros, so 35 becomes "35%" and 47.4 becomes "47.4%".
std::string rate_text(double r) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%g%%", r);
  return buf;
}

// Capsule n's place across the screen: the first in the middle, the second right, the third left.
double capsule_x(int n) {
  // Gives x = 160, 255 and 65 for capsules 0, 1 and 2. A single pull uses only capsule 0, so it
  // stands in the middle.
  return kCapsuleX + (n == 1 ? kCapsuleGapPx : n == 2 ? -kCapsuleGapPx : 0);
}

}  // namespace

std::array<double, 7> BannerRates(int banner) {
  return banner == 1 ? kRates1 : kRates0;
}

// With banner 0, the number 10 passes 35 and 13.1 but not 3, giving tier 2; 0.3 also passes 3 and
// 0.5, giving tier 6; 50 passes none and stays at tier 0. The order of the rates matters, because
// the last passing test decides.
int CapsuleTier(double number, const std::array<double, 7>& rates) {
  int t = 0;
  for (int k = 1; k < 7; ++k)
    if (number <= rates[static_cast<size_t>(k)]) t = k;
  return t;
}

void oFigurinesMachine::on_create() {
  sprite_index = sFigurinesMachine;
  image_speed = 0;
  alarm[kTimerReady] = kReadyFrames;
  starRate = BannerRates(banner);
}

// Shuts confirm and cancel for the given number of frames. All gates share one alarm, so a new
// call replaces the time left from an earlier one.
void oFigurinesMachine::Gate(int frames) {
  accept = false;
  alarm[kTimerReady] = frames;
}

// Only starts the exit; the alarm opens the page and destroys this object. Until then on_step
// returns early, so nothing can start a pull or a second exit even if the ready alarm sets accept
// again.
void oFigurinesMachine::Leave() {
  accept = false;
  alarm[kTimerLeave] = kLeaveFrames;
}

void oFigurinesMachine::Highlight(int button) {
  capsuleI = button;
  blink = kBlinkLow;
  blinkDir = 1;
}

// capsuleI is kNoButton during a pull, so the highlight comes back from capsulePreviousI, and the
// price must be worked out after that.
void oFigurinesMachine::BackToIdle() {
  state = "IDLE";
  Highlight(capsulePreviousI);
  price = capsuleI == kTriple ? kTriplePrice : kSinglePrice;
  showAuto = false;
  showBack = true;
}

// Starts a paid pull, either when the crank has gone round or straight from SHOW_FIGURINE in auto
// mode, which skips the crank. price and capsuleAmount still hold the choice made in IDLE.
void oFigurinesMachine::PullStart() {
  oSettings* s = Controller();
  // The purse is tested again when the coins are taken: a pull is never given for nothing.
  if (!s || s->coins < price) {
    autoMode = false;
    collect::Play(aStop);
    BackToIdle();
    Gate(kStepFrames);
    return;
  }
  RumblePulse(kPullRumble, 0, kPullPulses, kPullPeriod);
  rot = 0;
  thingyMove = false;
  sprite_index = sFigurinesMachineShake;
  image_index = 0;
  image_speed = 1;
  state = "SHAKE";
  alarm[kTimerDraw] = kDrawFrames;
  // Input returns about 70 frames after Draw, once the 30-frame rise is over, so a capsule can't
  // be opened while still on its way up.
  Gate(kPullFrames);
  collect::Stop(aFigureMachine_Crank);
  collect::Play(aFigureMachine_CrankEnd);
  // The coins come off in memory here; this class writes them out in Count, together with the
  // figures they paid for.
  s->coins -= price;
  priceA = kPriceShown;
}

// Rolls a tier for each capsule and clears the last pull's figures and animation. The figures
// themselves are chosen by Pick, two frames later.
void oFigurinesMachine::Draw() {
  for (int n = 0; n < 3; ++n) {
    capsuleChance[static_cast<size_t>(n)] = rt::random(100);
    tier[static_cast<size_t>(n)] = CapsuleTier(capsuleChance[static_cast<size_t>(n)], starRate);
  }
  // capsuleAmount is a flag, not a count: 0 means one capsule and 1 means three. A tier of -1
  // makes Pick and the drawing code skip the slot.
  if (capsuleAmount == 0) tier[1] = tier[2] = -1;
  for (int n = 0; n < 3; ++n) {
    const int t = tier[static_cast<size_t>(n)];
    capsule[static_cast<size_t>(n)] = t < 0 ? rt::Sprite{} : TierArtOf(t).capsule;
    capsuleOpen[static_cast<size_t>(n)] = t < 0 ? rt::Sprite{} : TierArtOf(t).opening;
    figurine[static_cast<size_t>(n)] = rt::Sprite{};
    openFrame[static_cast<size_t>(n)] = 0;
    openSpeed[static_cast<size_t>(n)] = 0;
  }
  yy = kCapsuleFromY;
  rise = 0;
  ii = 0;
  a = 0;
  state = "SHOW_CAPSULE";
  alarm[kTimerPick] = kPickFrames;
}

// Chooses evenly among the figures of each capsule's tier. Capsules are drawn independently, so a
// triple pull can hold the same figure twice.
void oFigurinesMachine::Pick() {
  for (int n = 0; n < 3; ++n) {
    int t = tier[static_cast<size_t>(n)];
    if (t < 0) continue;
    std::span<const int> pool = FigurinePool(banner, t);
    if (pool.empty()) {
      // The rates never reach a tier the banner lacks; should they, the capsule holds a common
      // figure rather than nothing.
      rt::log("oFigurinesMachine: banner " + std::to_string(banner) + " has no tier " +
              std::to_string(t) + "; drawing from the common pool");
      pool = FigurinePool(banner, 0);
    }
    const int slot = pool[static_cast<size_t>(rt::irandom(static_cast<long>(pool.size()) - 1))];
    for (const FigureRow& f : FigurineTable())
      if (f.slot == slot) figurine[static_cast<size_t>(n)] = f.machineSprite;
  }
}

// Finds each figure again through the machine sprite that Pick stored, so that sprite must
// identify one row. A slot without a matching row adds nothing, and a repeated figure adds one for
// each capsule.
void oFigurinesMachine::Count() {
  oSettings* s = Controller();
  if (!s) return;
  for (int n = 0; n < 3; ++n) {
    if (const FigureRow* f = FigureByMachineSprite(figurine[static_cast<size_t>(n)]))
      ++s->f[static_cast<size_t>(f->slot)];
  }
  // Saved after every draw, not only on leaving: a pull's coins and figures survive the app
  // being closed in the middle of a long session at the machine.
  SaveSettings();
}

void oFigurinesMachine::on_alarm(int n) {
  switch (n) {
    case kTimerReady:
      accept = true;
      break;
    case kTimerLeave:
      OpenFigurinesPage(1);
      SaveSettings();
      rt::instance_destroy(this);
      break;
    case kTimerCrank:
      thingyMove = false;
      break;
    case kTimerDraw:
      Draw();
      break;
    case kTimerPick:
      Pick();
      break;
    case kTimerCount:
      Count();
      break;
    case kTimerArrows:
      arrowLeft = arrowRight = 1;
      break;
    default:
      break;
  }
}

// The shake plays once and returns to the still sprite. The state doesn't depend on it: the draw
// alarm ends SHAKE.
void oFigurinesMachine::on_animation_end() {
  if (sprite_index == sFigurinesMachineShake) {
    sprite_index = sFigurinesMachine;
    image_index = 0;
    image_speed = 0;
  }
}

void oFigurinesMachine::on_step() {
  CheckKeyImage(keys);
  scroll = collect::Scrolled(scroll);
  // During the 5 frames before leaving, only the key pictures and the backdrop are updated.
  if (alarm[kTimerLeave] > 0) return;
  const bool interact = pressed("interact");
  const bool action = pressed("action");
  const bool run = pressed("run");

  if (state == "SELECT") {
    showBack = true;
    if (pressed("left") || pressed("right")) {
      (pressed("left") ? arrowLeft : arrowRight) = 0;
      // Left and right both step forward and wrap, which with two banners simply swaps 0 and 1.
      banner = banner == bannerMax ? 0 : banner + 1;
      alarm[kTimerArrows] = kArrowFrames;
    }
    if (accept && pressed("up")) {
      state = "BACK";
      back = true;
      Gate(kStepFrames);
    } else if (accept && interact) {
      state = "IDLE";
      Highlight(kSingle);
      Gate(kStepFrames);
    } else if (accept && action) {
      Leave();
    }
  } else if (state == "BACK") {
    a = std::max(0.0, a - kOverlayOut);
    if (accept && interact) {
      Leave();
    } else if (pressed("down")) {
      state = "SELECT";
      back = false;
      Highlight(kNoButton);
      Gate(kBackDownFrames);
    } else if (accept && action) {
      Leave();
    }
  } else if (state == "IDLE") {
    a = std::max(0.0, a - kOverlayOut);
    price = capsuleI == kTriple ? kTriplePrice : kSinglePrice;
    if (accept && capsuleI == kSingle && pressed("down")) {
      Highlight(kTriple);
      Gate(kStepFrames);
    } else if (accept && capsuleI == kTriple && pressed("up")) {
      Highlight(kSingle);
      Gate(kStepFrames);
    } else if (accept && interact) {
      price = capsuleI == kTriple ? kTriplePrice : kSinglePrice;
      const oSettings* s = Controller();
      if (s && s->coins >= price) {
        capsulePreviousI = capsuleI;
        capsuleAmount = capsuleI == kTriple ? 1 : 0;
        collect::Play(aBunBun);
        collect::Play(aFigureMachine_Coin);
        state = "GET_FIGURINE";
      } else {
        collect::Play(aStop);
      }
      Gate(kStepFrames);
    } else if (accept && action) {
      state = "SELECT";
      Highlight(kNoButton);
      Gate(kStepFrames);
    }
  } else if (state == "GET_FIGURINE") {
    // From the choice to the figures there is no way back: the crank must turn, and only then
    // are the coins taken.
    accept = false;
    // Choosing a pull has just set a 5-frame gate; cancelling its alarm keeps accept false until
    // PullStart sets its own gate.
    alarm[kTimerReady] = -1;
    showBack = false;
    capsuleI = kNoButton;
    a = std::max(0.0, a - kOverlayOut);
    if (run) {
      autoMode = !autoMode;
      if (autoMode) showAuto = true;
    }
    const bool pad = rt::input_source() == rt::InputSource::Gamepad;
    const bool turn = pad ? (pressed("left") || pressed("right") || pressed("up") || pressed("down"))
                          : rt::verb_check("right");
    if (turn) {
      thingyMove = true;
      // One push keeps the crank moving for about 20 frames, or 100 degrees, so a gamepad needs
      // about four presses for a full turn. Otherwise, holding right renews the time every frame.
      alarm[kTimerCrank] = kCrankFrames;
    }
    if (thingyMove) {
      rot -= kCrankDegPerFrame;
      const double turned = -rot;
      // The angle moves in steps of 5, so the remainder is exactly 0 at 45, 90 and so on up to
      // 360, giving eight clicks.
      if (turned <= kCrankTurnDeg && static_cast<int>(turned) % static_cast<int>(kCrankClickDeg) == 0) {
        collect::PlayUnlessPlaying(aFigureMachine_Crank);
        RumblePulse(kCrankRumble, 0, kCrankPulses, kCrankPeriod);
      }
      // The test is strict, so the pull starts at 365 degrees, after the click at 360.
      if (rot < -kCrankTurnDeg) PullStart();
    }
  } else if (state == "SHAKE") {
    // Nothing answers while the machine shakes.
  } else if (state == "SHOW_CAPSULE") {
    a = std::min(kOverlayMax, a + kOverlayIn);
    rise = std::min(1.0, rise + kRisePerFrame);
    yy = kCapsuleFromY + (kCapsuleToY - kCapsuleFromY) * curve(rise);
    // Here Auto can only be switched off; SHOW_FIGURINE lets the same button switch it both ways.
    if (run && autoMode) autoMode = false;
    if (accept && (interact || autoMode)) {
      RumblePulse(kOpenRumble, 0, kOpenPulses, kOpenPeriod);
      collect::Play(aCapsuleOpen);
      alarm[kTimerCount] = kCountFrames;
      state = "OPEN_CAPSULE";
    }
  } else if (state == "OPEN_CAPSULE") {
    accept = false;
    if (run && autoMode) autoMode = false;
    ii += kCapsuleFramePerFrame;
    if (ii > kCapsuleOpensAt) {
      for (double& sp : openSpeed) sp = rt::random_range(kOpenSpeedMin, kOpenSpeedMax);
      grow = 0;
      figurineScale = 0;
      figurineA = kFlashFrom;
      Gate(kShownFrames);
      state = "SHOW_FIGURINE";
    }
  } else if (state == "SHOW_FIGURINE") {
    showAuto = true;
    showBack = true;
    if (run) autoMode = !autoMode;
    if (ii < kCapsuleLastFrame + 1) ii += kCapsuleFramePerFrame;
    for (int n = 0; n < 3; ++n)
      if (openFrame[static_cast<size_t>(n)] <= kOpenLastFrame)
        openFrame[static_cast<size_t>(n)] += openSpeed[static_cast<size_t>(n)];
    grow = std::min(1.0, grow + kGrowPerFrame);
    figurineScale = curve(grow);
    figurineA -= kFlashPerFrame;
    if (accept) {
      const oSettings* s = Controller();
      // While Auto is on, confirm and cancel are ignored, so the player must switch it off first
      // to leave. When the coins run out, Auto ends and the buttons come back.
      if (autoMode) {
        if (s && s->coins >= price) {
          PullStart();
        } else {
          autoMode = false;
          collect::Play(aStop);
          BackToIdle();
          Gate(kStepFrames);
        }
      } else if (interact) {
        BackToIdle();
        Gate(kStepFrames);
      } else if (action) {
        Leave();
      }
    }
  }

  if (priceA > 0) priceA -= kPriceFadePerFrame;
  bannerA = std::min(kBannerAlpha, bannerA + kBannerAlpha / kBannerInFrames);
  blink += blinkDir * kBlinkStep;
  if (blink >= kBlinkHigh) blinkDir = -1;
  if (blink <= kBlinkLow) blinkDir = 1;
  if (autoMode) {
    autoA += autoDir * kAutoStep;
    if (autoA >= kAutoHigh) autoDir = -1;
    if (autoA <= 0) autoDir = 1;
  } else {
    // Without Auto the label is held fully visible instead of pulsing.
    autoA = 1;
  }
  if (state == "SHOW_FIGURINE" && accept) {
    skipFrame += kSkipFramePerFrame;
    if (skipFrame >= kSkipFrames) skipFrame = 0;
  }
}

void oFigurinesMachine::on_end_step() {
  // Runs after on_step, so the odds panel follows a banner change in the same frame. The banner
  // changes only in SELECT, so the rates stay fixed during a pull.
  starRate = BannerRates(banner);
}

void oFigurinesMachine::on_draw_gui() {
  collect::DrawScrolling(sFigurinesMenuBG, 0, 320 - scroll);
  for (int f : {1, 3, 4}) rt::draw_sprite(sFigurinesMenuBG, f, 0, 0);
  rt::draw_sprite(sprite_index, image_index, kMachineX, kMachineY);
  rt::draw_sprite_ext(sFigureBanner, banner, kBannerX, kBannerY, 1, 1, 0, rt::c_white, bannerA);

  // Frame 2 shows no button chosen. Drawn again over the chosen button with a changing alpha, it
  // makes the highlight blink.
  rt::draw_sprite(sFigurinesMachineSelect, capsuleI, kButtonsX, kButtonsY);
  if (capsuleI != kNoButton)
    rt::draw_sprite_ext(sFigurinesMachineSelect, 2, kButtonsX, kButtonsY, 1, 1, 0, rt::c_white,
                        std::clamp(blink, 0.0, 1.0));
  if (state != "SHAKE") {
    rt::draw_sprite_ext(sFigurinesMachineThingy, 0, kCrankX, kCrankY, 1, 1, rot, rt::c_white, 1);
    if (state == "GET_FIGURINE")
      rt::draw_sprite_ext(sFigurinesMachineThingy, 1, kCrankX, kCrankY, 1, 1, rot, rt::c_white,
                          std::clamp(blink, 0.0, 1.0));
  }

  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(std::clamp(a, 0.0, 1.0));
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);

  const bool capsules = state == "SHOW_CAPSULE" || state == "OPEN_CAPSULE" || state == "SHOW_FIGURINE";
  if (capsules) {
    for (int n = 0; n < 3; ++n) {
      if (tier[static_cast<size_t>(n)] < 0) continue;
      const double cx = capsule_x(n);
      // The closed capsule disappears once its frame passes 6, leaving the opening animation drawn
      // on top of it to finish.
      if (ii <= kCapsuleLastFrame) rt::draw_sprite(capsule[static_cast<size_t>(n)], ii, cx, yy);
      if (state == "SHOW_FIGURINE" && openFrame[static_cast<size_t>(n)] <= kOpenLastFrame)
        rt::draw_sprite(capsuleOpen[static_cast<size_t>(n)], openFrame[static_cast<size_t>(n)], cx, yy);
    }
  }
  if (state == "SHOW_FIGURINE") {
    for (int n = 0; n < 3; ++n) {
      const rt::Sprite f = figurine[static_cast<size_t>(n)];
      if (!f.valid()) continue;
      const double cx = capsule_x(n);
      rt::draw_sprite_ext(f, 0, cx, kFigureY, figurineScale, figurineScale, 0, rt::c_white, 1);
      rt::draw_sprite_ext(f, 1, cx, kFigureY, figurineScale, figurineScale, 0, rt::c_white,
                          std::clamp(figurineA, 0.0, 1.0));
    }
  }
  if (showBack) rt::draw_sprite(sCollectiblesBack, back ? 1 : 0, kBackX, kBackY);

  const oSettings* s = Controller();
  rt::draw_set_font(fntMenu1);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_text(kCoinsTextX, kCoinsY, std::to_string(s ? s->coins : 0));
  rt::draw_sprite(sBunBunIcon, 0, kCoinsX, kCoinsY);
  rt::draw_set_colour(rt::c_red);
  rt::draw_set_alpha(std::clamp(priceA, 0.0, 1.0));
  // Drawn every frame, but seen only while priceA is above 0 after a pull.
  rt::draw_text(kCoinsTextX, kPriceY, "-" + std::to_string(price));
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);

  if (state == "SHOW_FIGURINE" && accept) rt::draw_sprite(sTextboxSkip1, skipFrame, 0, 180);
  if (state == "SELECT") {
    rt::draw_sprite(sArrowLeft, arrowLeft, kArrowLeftX, kArrowY);
    rt::draw_sprite(sArrowRight, arrowRight, kArrowRightX, kArrowY);
    rt::draw_sprite(sFigureHUD_Rarity, 0, kOddsX, kOddsY);
    for (int t = 0; t < 7; ++t)
      rt::draw_text(kOddsTextX, kOddsY + 6 + kOddsRowPx * t, rate_text(starRate[static_cast<size_t>(t)]));
  }
  if (showAuto) {
    const bool pad = KeyPicturesOfPad();
    const double la = std::clamp(autoA, 0.0, 1.0);
    if (global.keyboardControls.valid())
      rt::draw_sprite_ext(global.keyboardControls, pad ? keys.gRunF : keys.runF, kAutoX, kAutoY, 1,
                          1, 0, rt::c_white, la);
    rt::draw_set_font(global.fontMain);
    rt::draw_set_alpha(la);
    rt::draw_text(kAutoX + 18, kAutoY,
                  Text("TextCapsuleMachine_Auto") + ": " + Text(autoMode ? "on" : "off"));
    rt::draw_set_alpha(1);
  }
}

void oFigurinesMachine::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["banner"] = banner;
  out["capsuleI"] = capsuleI;
  out["price"] = price;
  out["auto"] = autoMode;
  out["accept"] = accept;
  out["rot"] = rot;
  out["tier"] = tier;
}
