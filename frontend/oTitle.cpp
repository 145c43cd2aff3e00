/*
 * Runs the title screen and an older set of title buttons worked with the cursor. The title
 * accepts input after 60 frames and then leaves in one of two ways: a counted press starts the
 * closing animation and a delayed fade to MENU, while the end of the main theme leads to the intro
 * room. `fade` marks the first way and `state` the second, and either one stops further input. The
 * buttons pass between ROLL, SELECT and HIDE according to cursor overlap and the end of each
 * animation.
 */
#include "frontend/oTitle.h"

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "cursor/oMouse.h"
#include "frontend/frontend_common.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "world/shared/draw_helpers.h"

RT_DEFINE_OBJECT(oTitle)
RT_DEFINE_OBJECT(oTitleSelect)

namespace {

constexpr int kTimerAccept = 0, kTimerCheck = 1, kTimerBlink = 2, kTimerLeave = 3;
constexpr int kAcceptFrames = 60, kCheckFrames = 10, kBlinkFrames = 160, kLeaveFrames = 200;
constexpr double kBlinkPerFrame = 0.01;
constexpr double kFadePerFrame = 0.01;
constexpr double kBarAlphaOffset = 0.4;
constexpr double kTopBarBottom = 12, kBottomBarTop = 165;
constexpr double kPromptY = 163;
constexpr const char* kVersion = "1.8.3";

}  // namespace

// Decides what counts as "any key": a wide test first, then the exceptions that cancel it.
bool oTitle::CountedPress() {
  const bool pressed =
      frontend::AnyKeyHeld() || global.keyInteract || global.keyLight || global.keyPausePressed;
  if (!pressed) return false;
  // Either key cancels the whole frame, so another key held along with F11 or F12 does not count.
  if (rt::keyboard_check(rt::Key::F11) || rt::keyboard_check(rt::Key::F12)) return false;
  // A held direction also cancels a press of something else, until the direction is released.
  for (const char* v : {"up", "down", "left", "right"})
    if (rt::verb_check(v)) return false;
  return true;
}

void oTitle::on_create() {
  sprite_index = sTitle;
  frontend::Play(aMainTheme);
  alarm[kTimerAccept] = kAcceptFrames;
  alarm[kTimerCheck] = kCheckFrames;
  alarm[kTimerBlink] = kBlinkFrames;
}

void oTitle::on_step() {
  // One 160-frame leg changes `aa` by 1.6 while drawing clamps it to 0 to 1. A leg that starts at
  // 0 ramps for 100 frames and then holds the prompt at full strength for the remaining 60.
  aa += fade1 == 0 ? kBlinkPerFrame : -kBlinkPerFrame;
  if (fade) a -= kFadePerFrame;
  if (state != 0 || !accept || fade) return;

  // `check` is set at frame 10 and `accept` at frame 60, so the theme has had time to start before
  // its silence is taken for its end.
  if (check && !frontend::Playing(aMainTheme)) {
    state = 1;
    accept = false;
    frontend::Stop(aWind);
    frontend::FadeTo("qmrIntro_TITLE");
    return;
  }
  if (!CountedPress()) return;
  sprite_index = sTitleEnd;
  image_index = 0;
  frontend::Play(aTitle);
  frontend::Stop(aMainTheme);
  frontend::Stop(aWind);
  rt::instance_destroy_all<oMouse>();
  frontend::RumbleEnvelope(0.7, 0.2, 0, 0, 30, 60, 200);
  // The fall starts from exactly 1, whatever `a` was before, which fixes the timing of everything
  // drawn from it.
  a = 1;
  fade = true;
  // Long enough for the 100-frame fall of `a` to finish before the room fades.
  alarm[kTimerLeave] = kLeaveFrames;
}

void oTitle::on_alarm(int n) {
  switch (n) {
    case kTimerAccept:
      accept = true;
      break;
    case kTimerCheck:
      check = true;
      break;
    case kTimerBlink:
      // After a counted press the prompt is no longer drawn, so the blink timer is not started
      // again.
      if (!fade) {
        fade1 = 1 - fade1;
        alarm[kTimerBlink] = kBlinkFrames;
      }
      break;
    case kTimerLeave:
      frontend::FadeTo("MENU");
      break;
    default:
      break;
  }
}

void oTitle::on_animation_end() {
  // The waiting picture also reaches its end and must be ignored; only the end of the closing one
  // stops the title from being drawn.
  if (sprite_index == sTitleEnd) {
    title = false;
    image_speed = 0;
  }
}

void oTitle::on_draw() {
  if (title) draw_self();
}

void oTitle::on_draw_gui() {
  const double w = rt::kScreenWidth, h = rt::kScreenHeight;
  // With `a` falling from 1 by 0.01 a frame, the bars start at 0.6 and are gone after 60 frames,
  // while the version text lasts for 100.
  const double bars = std::max(0.0, a - kBarAlphaOffset);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(bars);
  rt::draw_rectangle(0, 0, w, kTopBarBottom, false);
  rt::draw_rectangle(0, kBottomBarTop, w, h, false);
  rt::draw_set_alpha(1);
  rt::draw_sprite_ext(sTitleCorner, 0, w, 0, 1, 1, 0, rt::c_white, std::min(1.0, bars));
  if (!fade) {
    rt::draw_set_font(global.fontMain);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Top);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(std::clamp(aa, 0.0, 1.0));
    draw_text_outline(w / 2, kPromptY, Text("pressAnyKey"), 2, rt::c_black, 12);
  }
  rt::draw_set_font(fntMain);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(c);
  // `a` goes on falling below zero until the room changes, so it has to be clamped here.
  rt::draw_set_alpha(std::clamp(a, 0.0, 1.0));
  rt::draw_text(4, 0, kVersion);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

// --- The older title buttons --------------------------------------------------------------------

rt::Sprite oTitleSelect::Roll() const {
  // 1 is settings, 2 is exit and the rest is continue. Select and Hide use the same order, and the
  // three must be changed together.
  return buttonType == 1 ? sSettingsRoll : buttonType == 2 ? sExitRoll : sContinueRoll;
}
rt::Sprite oTitleSelect::Select() const {
  return buttonType == 1 ? sSettingsSelect : buttonType == 2 ? sExitSelect : sContinueSelect;
}
rt::Sprite oTitleSelect::Hide() const {
  return buttonType == 1 ? sSettingsHide : buttonType == 2 ? sExitHide : sContinueHide;
}

void oTitleSelect::on_create() {
  state = "ROLL";
  sprite_index = Roll();
  rt::layer_set_visible("Blur", false);
}

void oTitleSelect::on_step() {
  // With no cursor in the room, `over` keeps its last value.
  if (const oMouse* m = rt::instance_first<oMouse>()) over = rt::instance_overlaps(*this, *m);
  const bool pick = over && global.keyInteract;
  if (state == "ROLL") {
    sprite_index = Roll();
    // A pick on a rolling button only stops the roll and selects it. Act needs another step that
    // sees a pick in SELECT.
    if (pick) {
      frontend::Stop(aBlocksRolling);
      frontend::Stop(aBlocksRolling1);
      state = "SELECT";
      sprite_index = Select();
      image_index = 0;
    }
  } else if (state == "SELECT") {
    if (pick) {
      frontend::Stop(aBlocksRolling);
      frontend::Stop(aBlocksRolling1);
      Act();
    } else if (!over) {
      state = "ROLL";
      sprite_index = Roll();
      // on_animation_end stops the animation in SELECT and HIDE, so the speed has to be restored
      // or the roll would stand still.
      image_speed = 1;
      frontend::Stop(aBlocksRolling1);
      // The second rolling sound starts only when the first is silent, so the two do not overlap.
      if (!frontend::Playing(aBlocksRolling)) frontend::Play(aBlocksRolling1);
    }
  } else if (state == "HIDE") {
    if (over) {
      state = "ROLL";
      sprite_index = Roll();
      image_speed = 1;
      frontend::Stop(aBlocksRolling);
      frontend::Play(aBlocksRolling);
    }
  }
}

void oTitleSelect::on_animation_end() {
  if (state == "ROLL") {
    // The end of a roll settles the state by whether the cursor is over the button. The new
    // animation then plays once and is held on its last frame by the branch below.
    state = over ? "SELECT" : "HIDE";
    sprite_index = over ? Select() : Hide();
    image_index = 0;
  } else {
    image_speed = 0;
    // Frames count from 0, so an animation of 8 frames is held on frame 7.
    image_index = image_number() - 1;
  }
}

void oTitleSelect::Act() {
  switch (buttonType) {
    case 0:
      // The continue screen; the room this layout once aimed at has no start code of its own.
      rt::instance_destroy_all<oMouse>();
      frontend::Stop(aMenu);
      frontend::FadeTo("LOADCH1");
      break;
    case 1:
      rt::instance_destroy_all<oMouse>();
      // The blur goes on only if the screen was created; otherwise it would cover the title with
      // nothing open in front of it.
      if (frontend::OpenScreen("oSettingsMenu")) rt::layer_set_visible("Blur", true);
      break;
    default:
      rt::game_end();
      break;
  }
}
