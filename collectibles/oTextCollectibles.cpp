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
#include "core/rumble.h"
#include "runtime/audio.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/verbs.h"
#include "world/shared/draw_helpers.h"

RT_DEFINE_OBJECT(oTextCollectibles)

namespace {

constexpr int kTimerCoolDown = 0;  // counts down only: turns wait while it runs
constexpr int kTimerReady = 2;
constexpr int kTimerLeave = 4;
constexpr int kFirstCoolDownFrames = 10;
constexpr int kTurnCoolDownFrames = 12;  // a fifth of a second
constexpr int kReadyFrames = 5, kLeaveFrames = 5;
constexpr double kSlidePerFrame = 1.0 / 15;
constexpr double kTurnRumble = 0.1, kTurnPan = 0.5;
constexpr int kTurnRumbleFrames = 3;
constexpr int kRussian = 9;

// Layout.
constexpr double kPictureStartX = -80, kPictureX = 160, kPictureY = 118;
constexpr double kBandX = 160, kBandDropPx = 40, kNameY = 6;
constexpr double kNumberX = 160, kNumberClosedY = 151, kNumberOpenY = 25;
constexpr double kDescX = 48, kDescY = 40, kDescWrap = 224, kDescLine = 15;
constexpr double kBackX = 4, kBackY = 4;

double slide(double percent) {
  return rt::animcurve_channel_evaluate(curve1, 0, std::clamp(percent, 0.0, 1.0));
}

}  // namespace

void CluesMenu(oTextCollectibles& v) {
  if (v.page < 0 || v.page >= kCluesInPlay) return;
  const oSettings* s = Controller();
  v.locked = !s || s->c[static_cast<size_t>(v.page)] == 0;
  if (!v.locked) {
    v.name = Text(ClueNameKey(v.page));
    v.desc = Text(ClueDescKey(v.page));
  }
  v.figure = sCluesCH1;
  v.number = ClueNumber(v.page);
  v.ii = ClueTable()[static_cast<size_t>(v.page)].viewerFrame;
}

void oTextCollectibles::on_create() {
  locktext = Text("textCollectibleLocked");
  alarm[kTimerCoolDown] = kFirstCoolDownFrames;
  alarm[kTimerReady] = kReadyFrames;
  glint.step();
}

void oTextCollectibles::Leave() {
  if (alarm[kTimerLeave] > 0) return;
  accept = false;
  alarm[kTimerLeave] = kLeaveFrames;
}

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
    collect::Play(aClickOff);
    collect::Play(aClickOff);
    RumbleConstant(kTurnRumble, pan, kTurnRumbleFrames);
    alarm[kTimerCoolDown] = kTurnCoolDownFrames;
  };
  if (alarm[kTimerCoolDown] <= 0 &&
      (global.keyRight || global.keyRightPressed ||
       rt::gamepad_button_check_pressed(0, rt::PadButton::DpadRight)))
    turn(1, kTurnPan);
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
    if (global.locale == kRussian) rt::draw_sprite(sCluesCH1_RU, ii, px, kPictureY);
  }

  const double band = -kBandDropPx + kBandDropPx * slide(percent);
  rt::draw_sprite(sCluesMenuBGTop, 0, kBandX, band);
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_text(kBandX, band + kNameY, locked ? "???" : name);
  if (locked) {
    rt::draw_set_valign(rt::VAlign::Middle);
    draw_text_outline(px, kPictureY, locktext, 1, rt::c_black, 8);
    rt::draw_set_valign(rt::VAlign::Top);
  }
  rt::draw_set_halign(rt::HAlign::Left);

  rt::draw_sprite(sCollectiblesBack, back ? 1 : 0, kBackX, kBackY);

  const double ny = descTop == 1 ? kNumberOpenY : kNumberClosedY;
  rt::draw_sprite(sCluesMenuBGTop1, 0, kNumberX, ny);
  rt::draw_set_font(fntBattle1);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Middle);
  rt::draw_text(kNumberX, ny, number);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);

  if (descTop == 1) {
    if (locked) {
      descTop = 0;
    } else if (typist_) {
      typist_->tick();
      typist_->draw(kDescX, kDescY);
    }
  }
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
