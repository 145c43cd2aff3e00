/*
 * Takes a document through two states: on_step turns a press of interact into an opening or a
 * closing, OnOpen and OnClose let a member add its own effects, and on_draw or on_draw_gui paints
 * the result, the first in the room's view and the second on the screen. After a switch by
 * interact, accept stays false until alarm 0 fires, so presses in quick succession do not flip the
 * document back and forth. oPageSmall replaces the step and both draw methods with its own show
 * flag, but still uses the inherited alarm, accept and slide_.
 */
#include "collectibles/documents.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/menu_common.h"
#include "collectibles/oCluesIcon.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "cursor/oMouseQmr.h"
#include "dialogue/actors/props.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

RT_DEFINE_OBJECT(oClueDocument)
RT_DEFINE_OBJECT(oZizHiddenPage)
RT_DEFINE_OBJECT(oZizPage)
RT_DEFINE_OBJECT(oZizPhoto)
RT_DEFINE_OBJECT(oZizPhoto1)
RT_DEFINE_OBJECT(oBoxersPage)
RT_DEFINE_OBJECT(oCPage)
RT_DEFINE_OBJECT(oPageSmall)

namespace {

constexpr int kTimerAccept = 0;
constexpr int kAcceptFrames = 20;  // neither closed nor reopened within a third of a second
constexpr double kVeilAlpha = 0.5;
constexpr int kRussian = 9, kEnglish = 0, kJapanese = 5, kKorean = 6;
constexpr double kSlidePerFrame = 0.1, kSlideFromPx = -20;
constexpr double kCloseX = 2, kCloseY = 2;
constexpr double kTextInsetX = 10, kTextInsetY = 12, kLinePx = 15;
constexpr double kZizWrap = 140, kBoxersWrap = 150, kPageWrap = 140;
constexpr double kPageNumberY = 6, kPageTextY = 24;
constexpr double kPageDepth = 10;
constexpr int kFlowerPotLookFrames = 30;
constexpr double kScreenW = 320, kScreenH = 180;

oMousePlayer* hand() {
  return rt::instance_first<oMousePlayer>();
}

bool hand_touches(const rt::Instance& self) {
  return rt::place_meeting<oMousePlayer>(self, self.x, self.y);
}

}  // namespace

// --- The shared overlay ---------------------------------------------------------------------------

void oClueDocument::on_create() {
  // The choice is made once, so a change of language shows only in documents created later. A
  // member whose PictureRU() is not valid keeps the common picture in Russian too.
  sprite = global.locale == kRussian && PictureRU().valid() ? PictureRU() : Picture();
}

bool oClueDocument::OpenTest() {
  rt::Instance* m = rt::resolve(marker);
  if (!m) {
    // The nearest oColQuestion is kept in marker, so later tests use the same one until its handle
    // no longer resolves. With none to be found, m stays null and the test fails.
    if (rt::Instance* near = rt::instance_nearest<oColQuestion>(x, y)) marker = near->handle();
    m = rt::resolve(marker);
  }
  // The marker "meets" while the Hand overlaps it.
  return m && hand_touches(*m);
}

void oClueDocument::Opened() {
  slide_ = slides_ ? 0 : 1;
  wasShown_ = true;
  OnOpen();
}

void oClueDocument::on_step() {
  // Another object may open it by its state (the tunnel screen's cursor zone opens its page).
  if (state == "SHOW" && !wasShown_) Opened();
  const bool interact = rt::verb_check_pressed("interact");
  if (state == "IDLE") {
    oMousePlayer* h = hand();
    // A Hand that is already idle is held by something else, and the document must not take it
    // over: closing sets idle to false without knowing who set it.
    if (accept && interact && h && !h->idle && OpenTest()) {
      h->idle = true;
      collect::Play(aOpen);
      accept = false;
      alarm[kTimerAccept] = kAcceptFrames;
      state = "SHOW";
      Opened();
    }
  } else if (state == "SHOW" && interact && accept) {
    if (CloseBeforeGrant()) collect::Play(aClose);
    GrantClue(Clue(), x, y);
    if (!CloseBeforeGrant()) collect::Play(aClose);
    if (oMousePlayer* h = hand()) h->idle = false;
    accept = false;
    alarm[kTimerAccept] = kAcceptFrames;
    state = "IDLE";
    OnClose();
  }
  // From 0 this takes about ten steps. The opening step already counts, so a sliding button is
  // first drawn at 0.1.
  if (state == "SHOW") slide_ = std::min(1.0, slide_ + kSlidePerFrame);
  // Taken after the switches above, so a SHOW set from outside between two steps is seen at the
  // next one as an opening not yet handled.
  wasShown_ = state == "SHOW";
  if (InRoom()) depth = state == "SHOW" ? DepthOpen() : DepthClosed();
}

void oClueDocument::on_alarm(int n) {
  if (n == kTimerAccept) accept = true;
}

void oClueDocument::DrawOverlay(double ox, double oy, double w, double h) {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kVeilAlpha);
  rt::draw_rectangle(ox, oy, ox + w, oy + h, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  const double px = ox + w / 2;
  // The picture is placed by its top centre. Unless AtTop() is true, its lower edge meets the
  // bottom of the area: at height 180 a picture 150 high starts 30 px down.
  const double py = AtTop() ? oy : oy + h - rt::sprite_get_height(sprite);
  rt::draw_sprite(sprite, 0, px, py);
  DrawText(px - rt::sprite_get_width(sprite) / 2.0 + kTextInsetX, py + kTextInsetY);
  const double eased = rt::animcurve_channel_evaluate(curve1, 0, slide_);
  // With eased at 0 the button stands at 2 - 20 = -18 px from the left edge, at 0.5 it stands at
  // -8, and at 1 at its resting place, 2.
  rt::draw_sprite(sHUDButton, i, ox + kCloseX + kSlideFromPx * (1 - eased), oy + kCloseY);
}

void oClueDocument::on_draw() {
  // An open document is not drawn in its place in the room. A member that is not InRoom() leaves
  // its overlay to on_draw_gui, so just one of the two passes paints it.
  if (state != "SHOW") {
    DrawClosed();
  } else if (InRoom()) {
    DrawOverlay(rt::view_x(), rt::view_y(), rt::view_w(), rt::view_h());
  }
}

void oClueDocument::on_draw_gui() {
  if (state == "SHOW" && !InRoom()) DrawOverlay(0, 0, kScreenW, kScreenH);
}

void oClueDocument::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["accept"] = accept;
}

// --- The members --------------------------------------------------------------------------------

void oZizHiddenPage::on_create() {
  oClueDocument::on_create();
  i = 1;
}
rt::Sprite oZizHiddenPage::Picture() const { return sZizHiddenPage; }
rt::Sprite oZizHiddenPage::PictureRU() const { return sZizHiddenPage_RU; }

void oZizPage::on_create() {
  oClueDocument::on_create();
  text = Text("textZizPage") + "\n -" + Text("nameZiz");
}
rt::Sprite oZizPage::Picture() const { return sZizPage; }

void oZizPage::DrawText(double px, double py) const {
  // Handwriting where the language has it; English always in the Latin hand, and Japanese and
  // Korean in their main fonts, the handwriting having no such glyphs.
  rt::Font f = global.fontHandWriting;
  if (global.locale == kEnglish) f = fntHandwriting;
  if (global.locale == kJapanese) f = fntMainJP;
  if (global.locale == kKorean) f = fntMainKR;
  rt::draw_set_font(f);
  rt::draw_set_colour(rt::c_black);
  rt::draw_text_ext(px, py, text, kLinePx, kZizWrap);
  rt::draw_set_colour(rt::c_white);
}

rt::Sprite oZizPhoto::Picture() const { return sZizPhoto; }
rt::Sprite oZizPhoto::PictureRU() const { return sZizPhoto_RU; }

void oZizPhoto::OnClose() {
  // Only the first closing makes the flower pots react; a later reading leaves them as they are.
  if (!firstTime) return;
  firstTime = false;
  rt::with<oFlowerPot>([](oFlowerPot& pot) {
    pot.state = "LOOK";
    pot.image_index = 1;
    pot.alarm[0] = kFlowerPotLookFrames;
  });
}

rt::Sprite oZizPhoto1::Picture() const { return sZizPhoto1; }
rt::Sprite oZizPhoto1::PictureRU() const { return sZizPhoto1_RU; }

void oBoxersPage::on_create() {
  // Pinned up in the room as a small sheet; a room may hang another.
  if (!sprite_index.valid()) sprite_index = sBoxersPageSmall;
  oClueDocument::on_create();
  text = Text("textBoxersPage");
}
rt::Sprite oBoxersPage::Picture() const { return sBoxersPage; }
rt::Sprite oBoxersPage::PictureRU() const { return sBoxersPage_RU; }

void oBoxersPage::DrawText(double px, double py) const {
  rt::draw_set_font(global.fontMain);
  rt::draw_set_colour(rt::c_black);
  rt::draw_text_ext(px, py, text, kLinePx, kBoxersWrap);
  rt::draw_set_colour(rt::c_white);
}

void oCPage::on_create() {
  if (!sprite_index.valid()) sprite_index = sCPage;
  oClueDocument::on_create();
  i = 1;
  slides_ = true;
}

rt::Sprite oCPage::Picture() const { return sCPageFull; }

int oCPage::Clue() const {
  switch (page) {
    case 13: return 17;
    case 14: return 16;
    case 16: return 9;
    default: return -1;  // page 15, the buried one, is clue 0's and was granted by its dig
  }
}

bool oCPage::OpenTest() {
  return hand_touches(*this);
}

void oCPage::on_step() {
  // Set back to 10 in each step. The base step leaves depth alone because this page is not
  // InRoom(); clear depthCheck to give the page another depth.
  if (depthCheck) depth = kPageDepth;
  const std::string key = "textCPage" + std::to_string(page);
  // Looked up in each step, so page can be set after creation. Page 14 reads textCPage14; a page
  // outside 13 to 16 shows its number and no text.
  text = page >= 13 && page <= 16 ? Text(key) : std::string();
  oClueDocument::on_step();
}

void oCPage::OnOpen() {
  // The oMouseQmr instances go when the page opens; OnClose makes a new one in qmrLabyrinthL2
  // only.
  if (const rt::ObjectType* t = rt::object_find("oMouseQmr")) rt::instance_destroy_all(*t);
}

void oCPage::OnClose() {
  if (rt::room_get_name(rt::room()) != "qmrLabyrinthL2") return;
  rt::instance_create_depth<oMouseQmr>(x, y, depth)->detect = true;
}

void oCPage::DrawText(double px, double py) const {
  // DrawOverlay hands over a point already inset by 10 and 12 px. Taking the insets off gives the
  // picture's corner again, from which the centre and the heights 6 and 24 are measured.
  const double cx = px - kTextInsetX + rt::sprite_get_width(sprite) / 2.0;
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_font(fntMonospace);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_text(cx, py - kTextInsetY + kPageNumberY, std::to_string(page));
  // The alignment is drawing state that outlasts the call; left at Center, it would also centre
  // the text below.
  rt::draw_set_halign(rt::HAlign::Left);
  if (!text.empty()) {
    rt::draw_set_font(global.fontMain);
    rt::draw_text_ext(px, py - kTextInsetY + kPageTextY, text, kLinePx, kPageWrap);
  }
  rt::draw_set_colour(rt::c_white);
}

// --- The small page -------------------------------------------------------------------------------

void oPageSmall::on_create() {
  if (!sprite_index.valid()) sprite_index = sPageSmall;
  sprite = sPageHand;
  i = 1;
  slides_ = true;
  accept = false;
}

void oPageSmall::on_step() {
  const oSettings* s = Controller();
  // Without the controller, or with one of the three flags unset, the page is hidden and the step
  // ends early, so it can be neither opened nor closed.
  const bool won = s && s->q[1] && s->q[2] && s->q[3];
  visible = won;
  if (!won) return;
  oMousePlayer* h = hand();
  const bool interact = rt::verb_check_pressed("interact");
  // Open and close exclude each other within a step, so the closing press never reopens it.
  if (!show) {
    if (h && interact && hand_touches(*this)) {
      show = true;
      // It opens even while a scene holds the Hand; closing gives back that hold, not a free Hand.
      handWasIdle_ = h->idle;
      h->idle = true;
      accept = false;
      // This is kTimerAccept, so the inherited on_alarm sets accept again 20 frames later. Only
      // the closing waits for it here.
      alarm[0] = kAcceptFrames;
      collect::Play(aOpen);
      slide_ = 0;
    }
  } else if (accept && (interact || global.keyLight)) {
    show = false;
    accept = false;
    if (h) h->idle = handWasIdle_;
    collect::Play(aClose);
    GrantClue(2, x, y);
  }
  if (show) slide_ = std::min(1.0, slide_ + kSlidePerFrame);
}

void oPageSmall::on_draw() {
  draw_self();
}

void oPageSmall::on_draw_gui() {
  if (!show || !visible) return;
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kVeilAlpha);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_sprite_ext(sPageHand, 4, 0, 0, 1, 1, 0, rt::c_white, image_alpha);
  const double eased = rt::animcurve_channel_evaluate(curve1, 0, slide_);
  rt::draw_sprite(sHUDButton, i, kCloseX + kSlideFromPx * (1 - eased), kCloseY);
}
