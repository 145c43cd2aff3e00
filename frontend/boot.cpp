/*
 * Runs the two boot screens as small alarm-driven sequences. The logo waits out a start delay,
 * plays its intro and end sprites, holds one frame and fades onward; a key press shortens both
 * wait and fade, while debug mode counts down to the menu instead. The warning grows its backdrop,
 * accepts input after a delay and fades onward on a press. On both, the controller's startGame
 * picks the next room.
 */
#include "frontend/boot.h"

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/transitions/oFadeIn.h"

RT_DEFINE_OBJECT(oLogoIntro)
RT_DEFINE_OBJECT(oWarning)

namespace {

// Logo.
constexpr int kTimerStart = 0, kTimerEndAnim = 1, kTimerWait = 2;
constexpr int kStartFrames = 60;
constexpr int kEndAnimFrames = 10;
constexpr int kHoldFrame = 10;
constexpr int kHeldWaitFrames = 200;
constexpr int kSkipWaitFrames = 10;
constexpr int kFadeFrames = 70, kSkipFadeFrames = 30;

// Warning.
constexpr int kTimerAccept = 0;
constexpr int kAcceptFrames = 100;
constexpr double kGrowPerFrame = 1.0 / 30;
constexpr double kPromptGrey = 128;
constexpr int kJapanese = 5;

struct WarningLayout {
  double titleX, titleY;
  double bodyX, bodyTop;
  rt::HAlign bodyAlign;
  double bodyWrap, bodyLine;
  double promptTop;
  double backdropY;
};
// The centred body spans 160 - 135 to 160 + 135, so 25 to 295; the Japanese one starts at its left
// edge, 10, and wraps at 310.
constexpr WarningLayout kLayout{162, 68, 160, 94, rt::HAlign::Center, 270, 11, 145, 218};
constexpr WarningLayout kLayoutJapanese{160, 59, 10, 80, rt::HAlign::Left, 300, 15, 153, 211};
constexpr double kBackdropX = 480;

const WarningLayout& layout() {
  return global.locale == kJapanese ? kLayoutJapanese : kLayout;
}

bool fade_exists() {
  return rt::instance_exists<oFadeIn>();
}

// False without a controller too, which sends the logo to LANGUAGESETUP and the warning to PCWALK.
bool start_game() {
  const oSettings* s = Controller();
  return s && s->startGame;
}

}  // namespace

// --- Logo --------------------------------------------------------------------------------------

void oLogoIntro::on_create() {
  sprite_index = sLogoIntro;
  image_index = 0;
  alarm[kTimerStart] = kStartFrames;
}

void oLogoIntro::on_step() {
  oSettings* s = Controller();
  if (s) s->pausing = false;

  if (s && s->debug) {
    // With the start alarm cancelled before its 60 frames run out, `start` stays false and the
    // logo is neither drawn nor heard. The counter reaches 0 on the 120th step, and the move then
    // waits for any running fade.
    alarm[kTimerStart] = -1;
    if (--debugCounter <= 0 && !fade_exists()) {
      s->pausing = true;
      if (const rt::Room menu = frontend::RoomOrLog("MENU"); menu.valid()) rt::room_goto(menu);
    }
    return;
  }

  // Until a fade exists, each step that sees one of these keys sets the wait back to 10 frames.
  if (start && !fade_exists() &&
      (global.keyInteract || global.keyLight || global.keyPause || global.keyRun)) {
    skip = true;
    alarm[kTimerWait] = kSkipWaitFrames;
    frontend::Stop(aVardelIntro);
  }
}

void oLogoIntro::on_alarm(int n) {
  switch (n) {
    case kTimerStart:
      start = true;
      frontend::Play(aVardelIntro);
      break;
    case kTimerEndAnim:
      endAnim = true;
      break;
    // One alarm serves both ways out, 200 frames after the hold or 10 after a skip, so arming one
    // replaces the other.
    case kTimerWait:
      // The room is read now, long after the controller has loaded settings.txt.
      if (!fade_exists())
        frontend::FadeTo(start_game() ? "WARNING" : "LANGUAGESETUP",
                         skip ? kSkipFadeFrames : kFadeFrames);
      break;
    default:
      break;
  }
}

void oLogoIntro::on_animation_end() {
  // Ends of sLogoIntroEnd count only once endAnim is set, 10 frames after the swap; until then the
  // sprite plays round again.
  if (sprite_index == sLogoIntro) {
    sprite_index = sLogoIntroEnd;
    image_index = 0;
    alarm[kTimerEndAnim] = kEndAnimFrames;
  } else if (sprite_index == sLogoIntroEnd && endAnim && image_speed != 0) {
    // Zero speed freezes the picture, and the speed test above then keeps a further animation end
    // from re-arming the wait.
    image_speed = 0;
    image_index = kHoldFrame;
    if (!fade_exists()) alarm[kTimerWait] = kHeldWaitFrames;
  }
}

void oLogoIntro::on_draw() {
  if (start) draw_self();
}

void oLogoIntro::on_draw_gui() {
  const oSettings* s = Controller();
  if (!s || !s->debug) return;
  rt::draw_set_font(fntMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Middle);
  rt::draw_set_colour(rt::c_red);
  rt::draw_text(160, 90, "BETA_BUILD IS ON");
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
}

// --- Warning -----------------------------------------------------------------------------------

void oWarning::on_create() {
  // A language chosen on the screen before is in force from here on.
  InitTranslations();
  frontend::Play(aWarning);
  frontend::Play(aWarning);
  alarm[kTimerAccept] = kAcceptFrames;
  // The fade that brought us here opened the pause gate; this screen takes "pause" as a
  // continue press, so the gate stays closed like on every other boot screen.
  frontend::SetPauseGate(false);
}

void oWarning::on_step() {
  // About 30 steps take percent to 1, long before input is accepted at frame 100; ease_out_back
  // passes 1 on the way, so the backdrop briefly overshoots its full size.
  percent = std::min(1.0, percent + kGrowPerFrame);
  scale = rt::ease_out_back(percent);
  pulse.Step();
  if (!next) return;
  if (frontend::AnyKeyHeld() || global.keyInteract || global.keyLight || global.keyPausePressed) {
    pulse.Stop();
    frontend::Rumble(0.1, 0, 5);
    frontend::Play(aClickOff);
    // `next` drops only when the room exists, so a held key cannot start a second fade, while a
    // missing room leaves input open.
    if (frontend::FadeTo(start_game() ? "TITLE" : "PCWALK")) next = false;
  }
}

void oWarning::on_alarm(int n) {
  if (n != kTimerAccept) return;
  next = true;
  pulse.Start();
}

void oWarning::on_draw() {
  rt::draw_sprite_ext(sWarningBG1, 0, kBackdropX, layout().backdropY, scale, scale, 0, rt::c_white,
                      1);
}

void oWarning::on_draw_gui() {
  const WarningLayout& l = layout();
  title_.set_text(Text("warningTitle"));
  title_.set_font(global.fontMenu1);
  title_.set_colour(rt::c_white);
  title_.set_align(rt::HAlign::Center, rt::VAlign::Top);
  title_.draw(l.titleX, l.titleY);

  body_.set_text(Text("warningText"));
  body_.set_font(global.fontMain);
  body_.set_colour(rt::c_white);
  body_.set_wrap(l.bodyWrap);
  body_.set_line_height(l.bodyLine);
  body_.set_align(l.bodyAlign, rt::VAlign::Top);
  body_.draw(l.bodyX, l.bodyTop);

  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::make_colour_rgb(kPromptGrey, kPromptGrey, kPromptGrey));
  // Alpha() is 0 until on_alarm starts the pulse, so the prompt stays invisible for the first 100
  // frames.
  rt::draw_set_alpha(pulse.Alpha());
  rt::draw_text_ext(160, l.promptTop, Text("pressAnyKey"), 12, 270);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}
