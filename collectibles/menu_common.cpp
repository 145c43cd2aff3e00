/*
 * Holds the behaviour the collection screens have in common but keeps no state of its own: scroll
 * offsets, page flags, timers and the typist belong to the calling screen. A screen passes its
 * offset through Scrolled and gives the result to DrawScrolling. CardKeys only changes the flags
 * it is handed and reports that the screen should leave; card::Leave starts the countdown for
 * that. Several card draw helpers change the global font and alignment, so the order they are
 * called in matters.
 */
#include "collectibles/menu_common.h"

#include "assets/names.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "dialogue/oText.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"
#include "world/shared/draw_helpers.h"

namespace collect {

namespace {

constexpr double kScreenW = 320;
// Where the glint may start: over the picture of the book and of the shelf.
constexpr double kGlintLeft = 74, kGlintRight = 265, kGlintTop = 87, kGlintBottom = 163;
constexpr double kGlintRiseMin = 0.05, kGlintRiseMax = 0.3;
constexpr double kGlintFadeMin = 0.007, kGlintFadeMax = 0.06;

}  // namespace

void StemTo(rt::Sound s, double gain) {
  if (s.valid()) rt::audio_sound_gain(s, gain, kStemFadeMs);
}

// The second copy fills the gap the first leaves on the left: at offset 100 the copies start at
// 100 and -220, so with a 320 px wide frame the screen stays covered.
void DrawScrolling(rt::Sprite s, double frame, double offset) {
  rt::draw_sprite(s, frame, offset, 0);
  rt::draw_sprite(s, frame, offset - kScreenW, 0);
}

// One subtraction is enough because a step is far smaller than the screen: 319.9 becomes 320.2 and
// wraps to 0.2. Keeping the remainder avoids a jump at the wrap.
double Scrolled(double offset) {
  offset += kBackdropPxPerFrame;
  return offset >= kScreenW ? offset - kScreenW : offset;
}

void DrawSilhouette(rt::Sprite s, double frame, double x, double y, double scale) {
  rt::draw_sprite_ext(s, frame, x, y, scale, scale, 0, rt::c_black, 1);
}

// The default alpha of -1 makes the first step pick a random start, so a new Glint needs no setup.
// At these fade rates a glint lasts roughly 17 to 143 steps.
void Glint::step() {
  y -= rise;
  alpha -= fade;
  if (alpha < 0) {
    x = rt::random_range(kGlintLeft, kGlintRight);
    y = rt::random_range(kGlintTop, kGlintBottom);
    rise = rt::random_range(kGlintRiseMin, kGlintRiseMax);
    fade = rt::random_range(kGlintFadeMin, kGlintFadeMax);
    alpha = 1;
  }
}

void Glint::draw() const {
  rt::draw_sprite_ext(sWhiteSmall, 0, x, y, 1, 1, 0, rt::c_white, alpha);
}

bool CardKeys(int& descTop, bool& back, bool locked, const std::string& desc,
              std::unique_ptr<rt::RichText>& typist, double wrap, double line_height) {
  if (rt::verb_check_pressed("up")) back = true;
  if (rt::verb_check_pressed("down")) back = false;
  const bool interact = rt::verb_check_pressed("interact");
  // Tested after up and down, so up and interact in the same frame already count as a press on the
  // back button. Returning here keeps that press from toggling the description too.
  if (back && interact) return true;
  if (interact) {
    if (!locked) {
      descTop = descTop == 0 ? 1 : 0;
      Play(descTop == 1 ? aZoomOut : aZoomIn);
      if (descTop == 1) {
        // A new typist on each opening makes the text type out from its start. Closing leaves the
        // old one in place, so descTop, not the pointer, tells whether a description is open.
        typist = dialogue::MakeTypist(1);
        dialogue::AddTick(*typist);
        typist->set_font(global.fontMain);
        typist->set_wrap(wrap);
        typist->set_line_height(line_height);
        typist->restart(desc);
      }
    } else {
      PlayUnlessPlaying(aStop);
      descTop = 0;
    }
  }
  return rt::verb_check_pressed("action");
}

namespace card {

namespace {
constexpr double kTurnRumble = 0.1;
constexpr int kTurnRumbleFrames = 3;
constexpr double kBandX = 160, kNameY = 6;
constexpr double kPanelX = 160, kPanelClosedY = 151, kPanelOpenY = 25;
constexpr double kDescX = 48, kDescY = 40;
constexpr double kBackX = 4, kBackY = 4;
}  // namespace

void TurnFeedback(double pan) {
  Play(aClickOff);
  Play(aClickOff);
  RumbleConstant(kTurnRumble, pan, kTurnRumbleFrames);
}

void Leave(rt::Instance& screen, int timer, bool& accept) {
  // A running countdown is left alone; re-arming it on a repeated call would put off the exit.
  if (screen.alarm[static_cast<size_t>(timer)] > 0) return;
  accept = false;
  screen.alarm[static_cast<size_t>(timer)] = kLeaveFrames;
}

void DrawNameBand(double band, const std::string& name) {
  rt::draw_sprite(sCluesMenuBGTop, 0, kBandX, band);
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_text(kBandX, band + kNameY, name);
}

// Sets only the vertical alignment. The horizontal alignment and the font are whatever the
// previous draw call left.
void DrawLockedLine(double x, double y, const std::string& text) {
  rt::draw_set_valign(rt::VAlign::Middle);
  draw_text_outline(x, y, text, 1, rt::c_black, 8);
  rt::draw_set_valign(rt::VAlign::Top);
}

void DrawNumberPanel(bool open, const std::string& number, rt::Font font) {
  const double y = open ? kPanelOpenY : kPanelClosedY;
  rt::draw_sprite(sCluesMenuBGTop1, 0, kPanelX, y);
  rt::draw_set_font(font);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Middle);
  rt::draw_text(kPanelX, y, number);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
}

// Typing advances here, once per call, so drawing twice in a frame would type at double speed.
void DrawDescription(rt::RichText& typist) {
  typist.tick();
  typist.draw(kDescX, kDescY);
}

void DrawBack(bool on_back) {
  rt::draw_sprite(sCollectiblesBack, on_back ? 1 : 0, kBackX, kBackY);
}

}  // namespace card

}  // namespace collect
