/*
 * Each step turns the selection into a screen picture, one visible backdrop layer and a camera
 * anchor, then reads input only while `accept` is set and the move timer is not running. Choosing
 * clears `accept`. It comes back at once when nothing could be opened, or through the rearm timer
 * once the opened instance is gone. The notice behind the icon runs on two timers of its own, one
 * that ends the shake and one that lets a press close it.
 */
#include "frontend/oMenu11.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/oCollectiblesMenu.h"
#include "core/Text.h"
#include "core/globals.h"
#include "frontend/oMenu.h"
#include "frontend/oVardelMenu.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/richtext.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"

RT_DEFINE_OBJECT(oMenu11)
RT_DEFINE_OBJECT(oAllChaptersDLC)

namespace {

// Older menu.
constexpr int kTimerMove = 0, kTimerCollections = 1, kTimerRearm = 2;
constexpr int kMoveFrames = 10;
constexpr int kCollectionsWipeFrames = 30;
constexpr int kRearmFrames = 10;
constexpr int kEntries = 5, kMakerEntry = 4, kIconEntry = -1;
constexpr int kPlayFadeFrames = 10;
constexpr int kEnglish = 0, kSpanish = 1, kBrazilian = 2;

// One row per `menu_index`, so the table must keep the order of the entries. Entry 3, for example,
// shows RED and puts the anchor at y 226.
struct EntryLook {
  const char* layer;  // nullptr: none of the coloured backdrops
  double anchorY;
};
constexpr EntryLook kEntryLooks[kEntries] = {
    {"PINK", 202}, {"BLUE", 210}, {"GREEN", 218}, {"RED", 226}, {nullptr, 375}};

// The glyphs of the older menu's sprite font, in the picture's frame order.
constexpr char32_t kWeirdGlyphs[] = U" ABCDEFGHIJKLMNOPQRSTUVWXYZ\"'.,!?:";

// All-chapters notice.
constexpr int kTimerShake = 0, kTimerAccept = 1;
constexpr int kShakeFrames = 10, kAcceptFrames = 60;
constexpr double kVeilAlpha = 0.6;
constexpr double kLineSep = 12, kWrap = 270;
constexpr double kGrey = 128;
constexpr int kMenuRearmTimer = 2, kMenuRearmFrames = 10;

// A room may lack one of these layers, so the name is checked before the setter is called.
void show(const char* layer, bool shown) {
  if (rt::layer_exists(layer)) rt::layer_set_visible(layer, shown);
}

}  // namespace

// --- Older menu --------------------------------------------------------------------------------

void oMenu11::on_create() {
  // One font per run, found again by the name the runtime gives it (the dialogue may have made it).
  font = rt::font_find("sWeirdFont font");
  // If the sprite is missing too, `font` stays invalid and the current draw font is left alone.
  if (!font.valid())
    if (const rt::Sprite s = rt::sprite_find("sWeirdFont"); s.valid())
      font = rt::font_add_sprite(s, kWeirdGlyphs, false, 0);
  if (font.valid()) rt::draw_set_font(font);
}

void oMenu11::on_step() {
  // Any locale other than these three keeps the picture already set.
  if (global.locale == kEnglish || global.locale == kBrazilian)
    sprite_index = sMenuScreen;
  else if (global.locale == kSpanish)
    sprite_index = sMenuScreen_ES;
  oPoint* point = rt::instance_first<oPoint>();
  // The camera follows this point, so moving the point further down is what pans the view to the
  // selected entry.
  if (oCamera* cam = rt::instance_first<oCamera>(); cam && point) cam->follow = point;
  frontend::SetPauseGate(false);

  // The icon (-1) has no row and must not index the table. With `look` null all four backdrops are
  // hidden and the anchor stays where the last entry put it.
  const EntryLook* look = menu_index >= 0 ? &kEntryLooks[menu_index] : nullptr;
  // The names are compared as pointers, not as text. This holds because `look` points into the
  // same table; a copied row or a name from elsewhere would need a string comparison.
  for (const EntryLook& e : kEntryLooks)
    if (e.layer) show(e.layer, look && look->layer == e.layer);
  if (look && point) point->y = look->anchorY;

  // Whatever it opened hands back to the main menu, which is not here: once that screen is gone
  // this menu listens again.
  if (!accept && !child_.is_none() && !rt::resolve(child_)) {
    // Clearing the handle makes this run once. Otherwise the timer would be set back to 10 on
    // every step while `accept` is false, and would never fire.
    child_ = rt::noone;
    visible = true;
    alarm[kTimerRearm] = kRearmFrames;
  }

  // The ten frames after a move skip the choice as well as further moves.
  if (!accept || alarm[kTimerMove] > 0) return;
  const bool down = global.keyDown || rt::mouse_wheel() < 0;
  const bool up = global.keyUp || rt::mouse_wheel() > 0;
  const bool moved = down || up || global.keyLeft;
  if (down) {
    // Wraps from 4 to 0. From the icon, -1 + 1 also lands on 0.
    menu_index = menu_index >= kEntries - 1 ? 0 : menu_index + 1;
    frontend::Play(menu_index == kMakerEntry ? aWindStrong : aScrollDown);
  } else if (up) {
    // Both 0 and the icon's -1 go to the last entry, 4.
    menu_index = menu_index <= 0 ? kEntries - 1 : menu_index - 1;
    frontend::Play(menu_index == kMakerEntry ? aWindStrong : aScrollUp);
  } else if (global.keyLeft) {
    menu_index = kIconEntry;
  }
  if (moved) alarm[kTimerMove] = kMoveFrames;
  // A press in the same frame as a move chooses the entry just moved to.
  if (rt::verb_check_pressed("interact")) Choose();
}

// Keeps a handle, not the pointer, because the screen destroys itself later and on_step has to
// notice that without touching a dead object.
void oMenu11::Opened(rt::Instance* screen) {
  if (screen)
    child_ = screen->handle();
  else
    accept = true;  // nothing opened: the menu is back as it was
}

// `accept` drops first, so each branch only has to restore it when its fade or screen fails to
// start.
void oMenu11::Choose() {
  accept = false;
  switch (menu_index) {
    case 0:
      if (!frontend::FadeTo("CHAPTERSELECT", kPlayFadeFrames)) accept = true;
      break;
    case 1:
      frontend::Stop(aAmbienceSlow1);
      rt::instance_create_depth<oTransitionVertical>(0, 0, frontend::kFrontDepth);
      // The hub is created by on_alarm 30 frames from now. Until then `child_` is still none, so
      // on_step does not take the wait for a closed screen.
      alarm[kTimerCollections] = kCollectionsWipeFrames;
      break;
    case 2:
      Opened(frontend::OpenScreen("oSettingsMenu"));
      break;
    case 3:
      frontend::Stop(aAmbienceSlow1);
      if (!frontend::FadeTo("TITLE")) accept = true;
      break;
    case kMakerEntry:
      Opened(rt::instance_create_depth<oVardelMenu>(0, 0, frontend::kFrontDepth));
      break;
    default:
      frontend::Play(aStop);
      Opened(rt::instance_create_depth<oAllChaptersDLC>(0, 0, frontend::kFrontDepth));
      break;
  }
}

void oMenu11::on_alarm(int n) {
  if (n == kTimerCollections) {
    oCollectiblesMenu* hub = OpenCollectiblesHub();
    // Hidden only if the hub exists; a null hub goes on to Opened, which gives the input back.
    if (hub) visible = false;
    Opened(hub);
  } else if (n == kTimerRearm) {
    accept = true;
  }
}

void oMenu11::on_draw() {
  // The icon has no picture of its own here and shares frame 4 with the maker's entry.
  if (accept) rt::draw_sprite(sprite_index, menu_index < 0 ? kMakerEntry : menu_index, x, y);
}

void oMenu11::on_draw_gui() {
  rt::draw_sprite(sAllChaptersIcon, menu_index == kIconEntry ? 1 : 0, 0, 0);
}

void oMenu11::on_clean_up() {
  frontend::Stop(aPause);
}

void oMenu11::dump_fields(nlohmann::json& out) const {
  out["menu_index"] = menu_index;
  out["accept"] = accept;
}

// --- All-chapters notice -----------------------------------------------------------------------

void oAllChaptersDLC::on_create() {
  show("Titles", false);
  frontend::Play(aMouseClick);
  rt::with<oMenu>([](oMenu& m) { m.visible = false; });
  alarm[kTimerShake] = kShakeFrames;
  alarm[kTimerAccept] = kAcceptFrames;
}

void oAllChaptersDLC::on_alarm(int n) {
  if (n == kTimerShake) show("Shake", false);
  if (n == kTimerAccept) {
    accept = true;
    // The pulse starts in the same frame in which presses begin to count.
    pulse.Start();
  }
}

void oAllChaptersDLC::on_step() {
  pulse.Step();
  if (!accept) return;
  const bool pressed = frontend::AnyKeyPressed() || global.keyInteract || global.keyLight ||
                       global.keyPause || global.keyRun;
  // While mouse button 1 is down the notice stays, even if a key is pressed as well.
  if (!pressed || rt::mouse_check_button(1)) return;
  frontend::Play(aClose);
  // With no oMenu in the room this is skipped, and the older menu finds out through its handle
  // that the notice has gone.
  if (rt::instance_exists<oMenu>()) {
    rt::with<oMenu>([](oMenu& m) {
      m.visible = true;
      m.alarm[kMenuRearmTimer] = kMenuRearmFrames;
    });
    show("Logo", true);
  }
  show("Titles", true);
  rt::instance_destroy(this);
}

void oAllChaptersDLC::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kVeilAlpha);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text_ext(160, 76, Text("allChaptersNotOut"), kLineSep, kWrap);
  rt::draw_set_colour(rt::make_colour_rgb(kGrey, kGrey, kGrey));
  rt::draw_set_alpha(pulse.Alpha());
  rt::draw_text_ext(160, 145, Text("pressAnyKeyBack"), kLineSep, kWrap);
  // Draw state outlasts this call, so alpha, colour and alignment are put back for whatever draws
  // next.
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oAllChaptersDLC::dump_fields(nlohmann::json& out) const {
  out["state"] = pulse.state;
  out["a"] = pulse.a;
  out["accept"] = accept;
}
