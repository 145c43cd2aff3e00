/*
 * Runs the clue book as a loop of turn, refill, keys and animation, with drawing working from the
 * fields that loop leaves behind. CluesMenu rebuilds the current page every step from the
 * controller's flags and the clue table, so a flag that changes shows on the next step. Two alarms
 * act through on_alarm: the first allows closing by pause or action, the last hands control back
 * to the hub and destroys the viewer. While that last one counts down, on_step does nothing, so
 * the page stands still.
 */
#include "collectibles/oTextCollectibles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/clue_table.h"
#include "collectibles/oCollectiblesMenu.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "runtime/audio.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oTextCollectibles)

namespace {

constexpr int kTimerCoolDown = 0;  // counts down only: turns wait while it runs
constexpr int kTimerReady = 2;
constexpr int kTimerLeave = 4;
constexpr int kRussian = 9;

// Layout.
constexpr double kPictureStartX = -80, kPictureX = 160, kPictureY = 118;

// Clamped because the curve is meant for progress from 0 to 1 only; a percent of 1.2 would be read
// as 1.
double slide(double percent) {
  return rt::animcurve_channel_evaluate(curve1, 0, std::clamp(percent, 0.0, 1.0));
}

}  // namespace

using namespace collect::card;

void CluesMenu(oTextCollectibles& v) {
  if (v.page < 0 || v.page >= kCluesInPlay) return;
  const oSettings* s = Controller();
  // Without settings every clue counts as locked. A locked page leaves name and desc from the last
  // found clue in place, so code that shows them has to test locked first.
  v.locked = !s || s->c[static_cast<size_t>(v.page)] == 0;
  if (!v.locked) {
    v.name = Text(ClueNameKey(v.page));
    v.desc = Text(ClueDescKey(v.page));
  }
  v.figure = sCluesCH1;
  v.number = ClueNumber(v.page);
  // The picture frame comes from the table row, so it need not equal the page number.
  v.ii = ClueTable()[static_cast<size_t>(v.page)].viewerFrame;
}

void oTextCollectibles::on_create() {
  // Looked up once per opening, unlike name and desc, which CluesMenu looks up again each step.
  locktext = Text("textCollectibleLocked");
  alarm[kTimerCoolDown] = kFirstTurnFrames;
  alarm[kTimerReady] = kReadyFrames;
  glint.step();
}

void oTextCollectibles::Leave() { collect::card::Leave(*this, kTimerLeave, accept); }

void oTextCollectibles::on_alarm(int n) {
  if (n == kTimerReady) {
    accept = true;
    cancel = true;
  } else if (n == kTimerLeave) {
    MenuHandBack(aCollectiblesClues);
    rt::instance_destroy(this);
  }
}

void oTextCollectibles::on_step() {
  if (alarm[kTimerLeave] > 0) return;
  auto turn = [this](int by, double pan) {
    page += by;
    TurnFeedback(pan);
    alarm[kTimerCoolDown] = kTurnFrames;
  };
  if (alarm[kTimerCoolDown] <= 0 &&
      (global.keyRight || global.keyRightPressed ||
       rt::gamepad_button_check_pressed(0, rt::PadButton::DpadRight)))
    turn(1, kTurnPan);
  // Reads the timer afresh: a right turn just above has already set it to kTurnFrames, which keeps
  // a left turn out of the same step when both keys are held.
  if (alarm[kTimerCoolDown] <= 0 &&
      (global.keyLeft || global.keyLeftPressed ||
       rt::gamepad_button_check_pressed(0, rt::PadButton::DpadLeft)))
    turn(-1, -kTurnPan);

  // Turning past either end wraps; the page is filled after the wrap so a turn never shows a
  // page outside the book.
  if (page > pageMax) page = 0;
  if (page < 0) page = pageMax;
  CluesMenu(*this);

  if (collect::CardKeys(descTop, back, locked, desc, typist_, kDescWrap, kDescLine)) Leave();
  const bool action = rt::verb_check_pressed("action");
  if (cancel && accept && (rt::verb_check_pressed("pause") || action)) Leave();

  percent = std::min(1.0, percent + kSlidePerFrame);
  scroll = collect::Scrolled(scroll);
  glint.step();
}

void oTextCollectibles::on_draw_gui() {
  collect::DrawScrolling(sCluesMenuBG, 0, scroll);
  for (int f : {4, 1, 2}) rt::draw_sprite(sCluesMenuBG, f, 0, 0);
  if (!locked) glint.draw();

  const double px = kPictureStartX + (kPictureX - kPictureStartX) * slide(percent);
  if (locked) {
    collect::DrawSilhouette(figure, ii, px, kPictureY);
  } else {
    rt::draw_sprite(figure, ii, px, kPictureY);
    // The Russian sheet goes over the base picture with the same frame and position, so its frames
    // must keep the same order as sCluesCH1.
    if (global.locale == kRussian) rt::draw_sprite(sCluesCH1_RU, ii, px, kPictureY);
  }

  const double band = -kBandDropPx + kBandDropPx * slide(percent);
  DrawNameBand(band, locked ? "???" : name);
  if (locked) DrawLockedLine(px, kPictureY, locktext);
  rt::draw_set_halign(rt::HAlign::Left);

  DrawBack(back);
  DrawNumberPanel(descTop == 1, number, fntBattle1);

  // Drawing also changes state here: a description still open on a locked page is closed instead
  // of drawn, since desc may belong to another clue.
  if (descTop == 1) {
    if (locked)
      descTop = 0;
    else if (typist_)
      DrawDescription(*typist_);
  }
  // Drawn last so the page cannot cover the touch controls; the bars come after them and lie on
  // top.
  drawTouchControls_Mobile();
  drawBlackBars_Mobile();
}

void oTextCollectibles::dump_fields(nlohmann::json& out) const {
  out["page"] = page;
  out["locked"] = locked;
  out["name"] = name;
  out["ii"] = ii;
  out["number"] = number;
  out["descTop"] = descTop;
  out["back"] = back;
  out["accept"] = accept;
}
