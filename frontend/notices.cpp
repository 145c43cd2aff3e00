#include "frontend/notices.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "frontend/frontend_common.h"
#include "runtime/draw.h"
#include "settings/oControlMoveChange.h"
#include "world/avatar/oMousePlayer.h"
#include "world/transitions/oFadeIn.h"

RT_DEFINE_OBJECT(oNoticeToast)
RT_DEFINE_OBJECT(oWarningCantEditKey)
RT_DEFINE_OBJECT(oWarningCantUseKey)
RT_DEFINE_OBJECT(oWarningCursorSpeed)
RT_DEFINE_OBJECT(oWarningExit)
RT_DEFINE_OBJECT(oWarningFileDamaged)
RT_DEFINE_OBJECT(oWarningHeadphones)
RT_DEFINE_OBJECT(oWarningMouse)
RT_DEFINE_OBJECT(oWarningNightmareDraw)
RT_DEFINE_OBJECT(oWarningQuest)
RT_DEFINE_OBJECT(oWarningUnderwaterSurvive)
RT_DEFINE_OBJECT(oAutoSave)
RT_DEFINE_OBJECT(oComingSoon)

namespace {

constexpr int kTimerHold = 0, kTimerStep = 1;
constexpr int kStepUpFrames = 2;
constexpr double kRisePerFrame = 0.02, kFallPerFrame = 0.02;
constexpr double kStepUpAlpha = 0.6;
constexpr double kLineSep = 12, kWrap = 270;
constexpr double kScreenH = 180, kFootMarginPx = 2;

using Course = ToastRow::Course;

const ToastRow kCantEditKey{"cantEditKey", true, 236, 80, 200, Course::StepUp, true, -1};
// The can't-use notice draws no line of its own: the rebinding dialog under it says why.
const ToastRow kCantUseKey{nullptr, false, 160, 160, 200, Course::Steady, true, -1};
const ToastRow kCursorSpeed{"textWarningCursorSpeed", true, 160, 160, 200, Course::Rise, false, 100};
const ToastRow kExit{"Press the Exit button to close this screen.", false, 160, 164, 200,
                     Course::Rise, false, -1};
const ToastRow kHeadphones{"textHeadphonesRecommended", true, 160, 160, 200, Course::Rise, false, -1};
const ToastRow kMouse{"textWarningMouse", true, 160, 160, 200, Course::Rise, false, -1};
const ToastRow kNightmareDraw{"Use the cursor to draw the BUNNY correctly.", false, 160, 160, 350,
                              Course::Rise, false, -1};
const ToastRow kQuest{"Quests are available in this area.", false, 160, 160, 180, Course::Rise,
                      false, -1};
const ToastRow kUnderwaterSurvive{"Survive until time runs out!", false, 160, 160, 200,
                                  Course::Rise, false, -1};
// Long enough to read three lines twice over; it rises from nothing, so it is drawn from the start.
const ToastRow kFileDamaged{nullptr, false, 160, 150, 360, Course::Rise, false, -1};

// Autosave notice.
constexpr int kAutoSaveFrames = 200;
constexpr const char* kAutoSaveLine =
    "This game automatically saves your progress. Please do not close the game when you see this "
    "icon";
constexpr double kAutoSaveTop = 94, kAutoSaveWrap = 240;
constexpr double kAutoSaveGrey = 128;

constexpr int kSpanish = 1, kBrazilian = 2;

}  // namespace

// --- The toast family --------------------------------------------------------------------------

const ToastRow& oNoticeToast::Row() const {
  return kQuest;
}

std::string oNoticeToast::Line() const {
  const ToastRow& r = Row();
  if (!r.line) return text;
  return r.key ? Text(r.line) : std::string(r.line);
}

void oNoticeToast::on_create() {
  const ToastRow& r = Row();
  a = r.course == Course::Steady ? kStepUpAlpha : 0;
  start = true;
  alarm[kTimerHold] = r.holdFrames;
  if (r.course == Course::StepUp) alarm[kTimerStep] = kStepUpFrames;
  if (r.stopSound && !frontend::Playing(aStop)) frontend::Play(aStop);
}

void oNoticeToast::on_alarm(int n) {
  switch (n) {
    case kTimerHold:
      start = false;
      if (Row().course != Course::StepUp) a = 1;
      break;
    case kTimerStep:
      if (start) a = kStepUpAlpha;
      break;
    default:
      break;
  }
}

void oNoticeToast::on_step() {
  if (GoesNow()) {
    rt::instance_destroy(this);
    return;
  }
  if (start) {
    if (Row().course == Course::Rise) a += kRisePerFrame;
    return;
  }
  // The frame the hold ends is the first of the fade.
  ++fadeFrames_;
  a -= kFallPerFrame;
  const int gone = Row().goneAfterHoldFrames;
  if (gone >= 0 ? fadeFrames_ >= gone : a < 0) rt::instance_destroy(this);
}

void oNoticeToast::on_draw_gui() {
  const ToastRow& r = Row();
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(std::clamp(a, 0.0, 1.0));
  // A line that wraps past the screen's foot lifts the whole block, so its last line shows.
  const std::string line = Line();
  const double foot = kScreenH - kFootMarginPx - rt::string_height_ext(line, kLineSep, kWrap);
  rt::draw_text_ext(r.x, std::min(r.y, foot), line, kLineSep, kWrap);
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oNoticeToast::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["start"] = start;
  out["text"] = Line();
}

void oWarningCantEditKey::on_create() {
  text = Text("cantEditKey");
  super::on_create();
}

const ToastRow& oWarningCantEditKey::Row() const {
  // The line is the field: the controls menu may put another one in.
  static const ToastRow own = [] {
    ToastRow r = kCantEditKey;
    r.line = nullptr;
    return r;
  }();
  return own;
}

bool oWarningCantEditKey::GoesNow() const {
  return rt::instance_exists<oControlMoveChange>();
}

const ToastRow& oWarningCantUseKey::Row() const { return kCantUseKey; }
const ToastRow& oWarningCursorSpeed::Row() const { return kCursorSpeed; }
const ToastRow& oWarningExit::Row() const { return kExit; }
const ToastRow& oWarningHeadphones::Row() const { return kHeadphones; }
const ToastRow& oWarningMouse::Row() const { return kMouse; }
const ToastRow& oWarningNightmareDraw::Row() const { return kNightmareDraw; }
const ToastRow& oWarningQuest::Row() const { return kQuest; }
const ToastRow& oWarningUnderwaterSurvive::Row() const { return kUnderwaterSurvive; }

void oWarningFileDamaged::on_create() {
  // Made while the logos play or on the way into a continued game: it must outlive the room.
  persistent = true;
  super::on_create();
}

void oWarningFileDamaged::Compose() {
  text.clear();
  for (const std::string& k : keys) text += (text.empty() ? "" : "\n") + Text(k);
}

void oWarningFileDamaged::on_step() {
  // Looked up every frame, as keyed rows are, so a language chosen meanwhile shows.
  Compose();
  super::on_step();
}

const ToastRow& oWarningFileDamaged::Row() const { return kFileDamaged; }

void NoticeFileDamaged(const char* key) {
  oWarningFileDamaged* n = rt::instance_first<oWarningFileDamaged>();
  if (!n) {
    n = rt::instance_create_depth<oWarningFileDamaged>(0, 0, 0);
    if (!n) return;
  } else {
    // The second file's line gets the whole hold too.
    n->start = true;
    n->alarm[kTimerHold] = kFileDamaged.holdFrames;
  }
  n->keys.emplace_back(key);
  n->Compose();
}

bool oWarningUnderwaterSurvive::GoesNow() const {
  // The contest freezes the Hand at its end: the call to survive is over.
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  return hand && hand->idle;
}

// --- Cards -------------------------------------------------------------------------------------

void oAutoSave::on_create() {
  alarm[0] = kAutoSaveFrames;
}

void oAutoSave::on_alarm(int n) {
  if (n != 0) return;
  oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, 0);
  if (f && !f->refused) f->next = true;
}

void oAutoSave::on_draw() {
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::make_colour_rgb(kAutoSaveGrey, kAutoSaveGrey, kAutoSaveGrey));
  rt::draw_text_ext(160, kAutoSaveTop, kAutoSaveLine, kLineSep, kAutoSaveWrap);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oComingSoon::on_create() {
  // Languages without a card of their own keep the one the room placed.
  if (global.locale == kSpanish)
    sprite_index = sComingSoon_ES;
  else if (global.locale == 0 || global.locale == kBrazilian)
    sprite_index = sComingSoon;
}
