/*
 * Runs the chapter-1 card: each step reads the current act and play time again, moves among three
 * entries and passes the choice to Continue, Acts or Back. Continue is a timed sequence driven by
 * alarms, with the rings growing after 30 frames, the speed lines removed about 40 later and the
 * fade to the load room after 150. `accept` gates both the choosing and the drawing, so the card
 * is not drawn while the sequence or the locked notice runs. The notice gives control back by
 * setting the card's rearm timer.
 */
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/save_progress.h"
#include "frontend/backdrops.h"
#include "frontend/chapter_select.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/shared/draw_helpers.h"
#include "world/camera/oCamera.h"

RT_DEFINE_OBJECT(oMenuCH1)
RT_DEFINE_OBJECT(oActSelectStop)

namespace {

constexpr int kTimerRepeat = 0, kTimerRearm = 2, kTimerLoad = 4, kTimerGrow = 5, kTimerLines = 6;
constexpr int kRepeatFrames = 10;
constexpr int kGrowFrames = 30, kLoadFrames = 150, kLinesFrames = 40;
constexpr int kLoadFadeFrames = 10;
constexpr double kZoomOut = 1.1, kZoomOutRate = 0.2, kZoomBackRate = 0.1;
constexpr double kLastRingX = 480, kLastRingY = 96;
constexpr double kLinesDrift = 0.2, kLinesSpeed = 1;
constexpr int kPolish = 7, kRussian = 9;
constexpr double kEntryX = 10, kEntryY = 140, kEntryDx = 80, kEntryDy = 15;
constexpr rt::Colour kEntryGrey = 11882359;
constexpr rt::Colour kEntryOutline = 15728790;
constexpr int kNoticeAcceptFrames = 20, kShakeFrames = 10;

// Indexed by the act number, with 0 and 1 sharing the first act's row. The background changes
// every second act: 2 and 3 use frame 1, 4 and 5 use frame 2, and act 8 alone uses frame 4.
constexpr ActCard kActCards[9] = {{"textCH1Act1", 0}, {"textCH1Act1", 0}, {"textCH1Act2", 1},
                                  {"textCH1Act3", 1}, {"textCH1Act4", 2}, {"textCH1Act5", 2},
                                  {"textCH1Act6", 3}, {"textCH1Act7", 3}, {"textCH1Act8", 4}};

}  // namespace

// Anything outside 0 to 8 falls back to row 0, so a value of 9 or -1 shows the first act and never
// reads past the table.
ActCard ActCardFor(int currentAct) {
  if (currentAct < 0 || currentAct > 8) currentAct = 0;
  return kActCards[currentAct];
}

// --- The chapter-1 card --------------------------------------------------------------------------

void oMenuCH1::on_create() {
  option = {Text("sChapterSelect"), Text("sChapterSelect1"), ""};
  menu_index = 0;
  accept = true;
  depth = frontend::kFrontDepth;
}

void oMenuCH1::on_step() {
  const oSettings* s = Controller();
  // Without a controller the card shows act 0, which is the first act's row.
  const ActCard card = ActCardFor(s ? s->currentAct : 0);
  act = Text(card.nameKey);
  bg = card.bg;
  playtime = frontend::ControllerPlaytime();

  // A negative timer means idle. A held key therefore moves the selection, waits out the ten
  // frames and moves again.
  if (accept && alarm[kTimerRepeat] < 0) {
    if (global.keyRight || global.keyRightPressed) {
      menu_index = (menu_index + 1) % 3;
      frontend::Play(aScrollDown);
      alarm[kTimerRepeat] = kRepeatFrames;
    } else if (global.keyLeft || global.keyLeftPressed) {
      // Adding 2 modulo 3 steps back by one without going negative: 0 becomes 2, and 2 becomes 4 %
      // 3 = 1.
      menu_index = (menu_index + 2) % 3;
      frontend::Play(aScrollUp);
      alarm[kTimerRepeat] = kRepeatFrames;
    }
    // The pause gate opens only on the way into play (with the fade to the continue screen),
    // not on every press of this menu room.
    if (global.keyInteract) {
      if (menu_index == 0)
        Continue();
      else if (menu_index == 1)
        Acts();
      else if (!global.keyLight)
        Back();
    }
    // When interact and keyLight come together on entry 2, the branch above stands aside and Back
    // runs once, from here. Testing `accept` again keeps Back from running in the frame that
    // started Continue or opened the notice.
    if (accept && global.keyLight) Back();
  }
  // Up reaches entry 2 from either of the others, and Down leads from it to entry 0, without
  // waiting for the repeat timer. This comes after the interact check, so the new selection can be
  // chosen from the next step on.
  if (global.keyUpPressed && menu_index != 2) menu_index = 2;
  if (global.keyDownPressed && menu_index == 2) menu_index = 0;
}

void oMenuCH1::Back() {
  frontend::Play(aClose);
  accept = false;
  frontend::FadeTo("MENU");
  rt::layer_set_visible("Titles", true);
  rt::instance_destroy(this);
}

// Clearing `accept` hides the card and shuts off its choices for the whole sequence; nothing in it
// sets the flag again.
void oMenuCH1::Continue() {
  accept = false;
  // The handle is kept because the lines timer has to destroy these later.
  speedLines = frontend::MakeSpeedLines(kLinesDrift, kLinesSpeed);
  if (oCamera* cam = rt::instance_first<oCamera>()) {
    cam->zoom_level = kZoomOut;
    cam->zoomRate = kZoomOutRate;
  }
  rt::with<oRingBG>([](oRingBG& r) { r.light = true; });
  alarm[kTimerGrow] = kGrowFrames;
  alarm[kTimerLoad] = kLoadFrames;
  frontend::Stop(aMenu);
  frontend::Play(aPortalOpenShort);
  frontend::RumbleEnvelope(0.25, 0.2, 0, 0, 30, 60, 200);
  // Loading happens now, while the fade to LOADCH1 waits for the 150-frame timer.
  LoadGame();
}

// `beta` is tested first and opens the test menu whether or not the chapter is beaten. A missing
// controller ends in the last branch, the locked notice. If a room cannot be found the card stays
// as it is, still accepting input.
void oMenuCH1::Acts() {
  oSettings* s = Controller();
  if (s && s->beta) {
    if (const rt::Room r = frontend::RoomOrLog("TESTMENU"); r.valid()) {
      rt::room_goto(r);
      frontend::Stop(aMenu);
    }
  } else if (s && s->beatChapter1) {
    if (const rt::Room r = frontend::RoomOrLog("SELECTCH1"); r.valid()) {
      frontend::Play(aOpen);
      rt::room_goto(r);
    }
  } else {
    // Nothing in this class starts the rearm timer, so the card stays hidden until the notice does
    // it on closing.
    accept = false;
    frontend::Play(aStop);
    rt::instance_create_depth<oActSelectStop>(0, 0, frontend::kFrontDepth);
  }
}

void oMenuCH1::on_alarm(int n) {
  switch (n) {
    case kTimerRearm:
      accept = true;
      break;
    case kTimerGrow: {
      // Ends up as the depth of the last ring visited, or 0 if there are none, so the extra ring
      // is created level with the existing ones.
      double ring_depth = 0;
      rt::with<oRingBG>([&](oRingBG& r) {
        r.grow = true;
        ring_depth = r.depth;
      });
      oRingBG* last = rt::instance_create_depth<oRingBG>(kLastRingX, kLastRingY, ring_depth);
      last->sprite_index = sRingBG;
      // Starts at zero scale so that it grows from nothing while the others grow from their
      // present size.
      last->image_xscale = last->image_yscale = 0;
      last->light = last->grow = true;
      alarm[kTimerLines] = kLinesFrames;
      if (oCamera* cam = rt::instance_first<oCamera>()) {
        // Brings the zoom target back from 1.1 to 1, at half the rate used on the way out.
        cam->zoom_level = 1;
        cam->zoomRate = kZoomBackRate;
      }
      break;
    }
    case kTimerLines:
      // The handle is none if no lines were made, and then there is nothing to destroy.
      if (!speedLines.is_none()) rt::instance_destroy(speedLines);
      break;
    case kTimerLoad:
      frontend::SetPauseGate(true);
      frontend::FadeTo("LOADCH1", kLoadFadeFrames);
      break;
    default:
      break;
  }
}

void oMenuCH1::on_draw() {
  if (!accept) return;
  const double vx = rt::view_x(), vy = rt::view_y(), vw = rt::view_w();
  rt::draw_sprite(sMenuCH1BG, bg, vx, vy);
  // The Russian picture goes over the base one with the same frame number, and both lie under the
  // top picture.
  if (global.locale == kRussian) rt::draw_sprite(sMenuCH1BG_RU, bg, vx, vy);
  rt::draw_sprite(sMenuCH1BGTop, 0, vx, vy);

  const oSettings* s = Controller();
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_font(global.fontMain);
  rt::draw_text(vx + vw - 6, vy + 6, act);
  rt::draw_set_font(fntMain);
  rt::draw_text(vx + vw - 18, vy + 22, playtime);
  rt::draw_sprite(sClock, 0, vx + vw - 6, vy + 23);
  rt::draw_sprite(sStar, s && s->beatChapter1 ? 1 : 0, vx + vw - 6, vy + 38);

  rt::draw_set_halign(rt::HAlign::Left);
  // Polish takes a fixed font here; every other locale uses the one in `global.fontMenu1`.
  rt::draw_set_font(global.locale == kPolish ? fntMenu1 : global.fontMenu1);
  for (int k = 0; k < 3; ++k) {
    // Entries step down to the right: offsets (10, 140), (90, 155) and (170, 170) from the view's
    // corner.
    const double ex = vx + kEntryX + kEntryDx * k, ey = vy + kEntryY + kEntryDy * k;
    rt::draw_set_colour(k == menu_index ? rt::c_white : kEntryGrey);
    const std::string& t = option[static_cast<size_t>(k)];
    // The coloured passes come first so that the black ones land on top of them. Each pair is
    // drawn one pixel below and one above the entry's position.
    draw_text_outline(ex, ey + 1, t, 4, kEntryOutline, 30);
    draw_text_outline(ex, ey - 1, t, 4, kEntryOutline, 30);
    draw_text_outline(ex, ey + 1, t, 2, rt::c_black, 30);
    draw_text_outline(ex, ey - 1, t, 2, rt::c_black, 30);
  }
  rt::draw_set_colour(rt::c_white);
  // Entry 2 is marked by this sprite in the top corner, which switches to frame 1 while selected.
  rt::draw_sprite(sCollectiblesBack, menu_index == 2 ? 1 : 0, vx + 2, vy + 2);
}

void oMenuCH1::dump_fields(nlohmann::json& out) const {
  out["menu_index"] = menu_index;
  out["accept"] = accept;
  out["act"] = act;
}

// --- The locked notice ---------------------------------------------------------------------------

void oActSelectStop::on_create() {
  chapter = Text("textTheThistlecombe");
  rt::layer_set_visible("Shake", true);
  alarm[0] = kShakeFrames;
  // The 20-frame wait keeps the press that opened the notice from closing it as well.
  alarm[1] = kNoticeAcceptFrames;
}

void oActSelectStop::on_alarm(int n) {
  if (n == 0) rt::layer_set_visible("Shake", false);
  if (n == 1) {
    accept = true;
    pulse.Start();
  }
}

void oActSelectStop::on_step() {
  pulse.Step();
  if (!accept) return;
  if (global.keyInteract || global.keyLight || global.keyPause || global.keyRun) {
    // The ten-frame delay keeps the closing press from being read by the card as a new choice. If
    // the card is gone, only the notice is removed.
    if (oMenuCH1* card = rt::instance_first<oMenuCH1>()) card->alarm[kTimerRearm] = 10;
    rt::instance_destroy(this);
  }
}

void oActSelectStop::on_draw_gui() {
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text_ext(160, 76, Text("textbeatChapter1", chapter), 12, 270);
  // 8421504 is 128 in each of the three colour channels, a middle grey.
  rt::draw_set_colour(8421504);
  rt::draw_set_alpha(pulse.Alpha());
  rt::draw_text_ext(160, 145, Text("pressAnyKeyBack"), 12, 270);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}
