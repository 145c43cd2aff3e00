/*
 * Runs a three-page figurine card on three alarms: one spaces out page turns, one enables closing
 * by pause or action, one ends the screen. Each step turns the page first, then has FigureMenu
 * refill the fields from the controller's counts, and only then runs the card keys, so they act on
 * the page just reached. Leave hands over the leave alarm's index, and when that alarm fires
 * on_alarm opens the figurines page and destroys this object.
 */
#include "collectibles/oFigurinesMenuT.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/oFigurinesMainMenu.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oFigurinesMenuT)

namespace {

constexpr int kTimerTurn = 0, kTimerReady = 1, kTimerLeave = 2;
constexpr int kFillerLetters = 24;

// slot indexes the counts in oSettings::f. The table needs one row for each page from 0 to
// pageMax.
struct ShopPage {
  int slot;
  int price;
};
constexpr ShopPage kPages[3] = {{0, 250}, {1, 250}, {2, 500}};

constexpr double kFigureX = 160, kFigureY = 100, kFigureFromX = -80;

std::string filler_line() {
  std::string s;
  for (int n = 0; n < kFillerLetters; ++n) s += static_cast<char>('a' + rt::irandom(25));
  return s;
}

}  // namespace

using namespace collect::card;

void FigureMenu(oFigurinesMenuT& m) {
  if (m.page < 0 || m.page > oFigurinesMenuT::pageMax) return;
  const ShopPage& p = kPages[m.page];
  const oSettings* s = Controller();
  const int count = s ? s->f[static_cast<size_t>(p.slot)] : 0;
  // Page 0 is open whatever its count. Without settings the count is 0, so pages 1 and 2 are
  // locked.
  m.locked = m.page != 0 && count <= 0;
  m.figure = sFigureGardener;
  m.number = "0" + std::to_string(m.page);
  m.ii = 0;
  if (m.locked) {
    m.price = p.price;
  } else if (m.page == 0) {
    m.name = "Gardener Rida";
    m.desc = Text("clueDesc_0");
  } else {
    m.name = "Figure " + m.number;
    m.desc = m.page == 1 ? m.filler1 : m.filler2;
  }
}

void oFigurinesMenuT::on_create() {
  alarm[kTimerTurn] = kFirstTurnFrames;
  alarm[kTimerReady] = kReadyFrames;
  filler1 = filler_line();
  filler2 = filler_line();
  sparkle.step();
}

void oFigurinesMenuT::Leave() { collect::card::Leave(*this, kTimerLeave, accept); }

void oFigurinesMenuT::on_alarm(int n) {
  if (n == kTimerReady) {
    accept = true;
    cancel = true;
  } else if (n == kTimerLeave) {
    OpenFigurinesPage(0);
    rt::instance_destroy(this);
  }
}

void oFigurinesMenuT::on_step() {
  scroll = collect::Scrolled(scroll);
  percent = std::min(1.0, percent + kSlidePerFrame);
  sparkle.step();
  // The background, slide and sparkle above keep moving during the exit; turns and keys stop here.
  if (state != "IDLE" || alarm[kTimerLeave] > 0) return;

  auto turn = [this](int by, double pan) {
    page += by;
    // Wraps before FigureMenu indexes kPages: 2 + 1 = 3 becomes 0, and 0 - 1 = -1 becomes 2.
    if (page > pageMax) page = 0;
    if (page < 0) page = pageMax;
    TurnFeedback(pan);
    alarm[kTimerTurn] = kTurnFrames;
  };
  if (alarm[kTimerTurn] <= 0) {
    if (rt::verb_check("right") || rt::verb_check_pressed("right") ||
        rt::gamepad_button_check_pressed(0, rt::PadButton::DpadRight))
      turn(1, kTurnPan);
    else if (rt::verb_check("left") || rt::verb_check_pressed("left") ||
             rt::gamepad_button_check_pressed(0, rt::PadButton::DpadLeft))
      turn(-1, -kTurnPan);
  }
  FigureMenu(*this);
  if (locked) descTop = 0;

  if (collect::CardKeys(descTop, back, locked, desc, typist_, kDescWrap, kDescLine)) Leave();
  const bool action = rt::verb_check_pressed("action");
  if (accept && cancel && (rt::verb_check_pressed("pause") || action)) Leave();
}

void oFigurinesMenuT::on_draw_gui() {
  collect::DrawScrolling(sFigurinesMenuBG, 0, 320 - scroll);
  for (int f : {1, 2, 3}) rt::draw_sprite(sFigurinesMenuBG, f, 0, 0);
  const double eased = rt::animcurve_channel_evaluate(curve1, 0, percent);
  const double band = -kBandDropPx + kBandDropPx * eased;
  DrawNameBand(band, locked ? "???" : name);
  // Halfway along the curve (eased 0.5) the figure is at -80 + 240 * 0.5 = 40; it rests at 160.
  const double fx = kFigureFromX + (kFigureX - kFigureFromX) * eased;
  if (locked) {
    collect::DrawSilhouette(figure, ii, fx, kFigureY);
    DrawLockedLine(fx, kFigureY, Text("textCollectibleLocked"));
  } else {
    rt::draw_sprite(figure, ii, fx, kFigureY);
    sparkle.draw();
  }
  DrawNumberPanel(descTop == 1, number, global.fontMain);
  if (descTop == 1 && typist_) DrawDescription(*typist_);
  DrawBack(back);
}

void oFigurinesMenuT::dump_fields(nlohmann::json& out) const {
  out["page"] = page;
  out["locked"] = locked;
  out["price"] = price;
  out["descTop"] = descTop;
}
