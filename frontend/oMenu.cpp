/*
 * Runs the main menu: five tiles, one of them selected by the name in menu, and the choice that
 * leads on to another room or screen. accept gates the tiles: while it is false the step reads no
 * moves or choices and nothing is drawn. It starts false, a timer raises it shortly after
 * creation, and choosing a tile drops it again unless what was chosen fails to open. A step counts
 * the cheat press first, then advances the tile frames, then tests input for the tile selected
 * when it began.
 */
#include "frontend/oMenu.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/oCollectiblesMenu.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "frontend/frontend_common.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/shared/draw_helpers.h"
#include "world/transitions/oFadeIn.h"

RT_DEFINE_OBJECT(oMenu)

const char* const kCheatWatched[5] = {"up", "down", "left", "right", "action"};
// The menu's own moves alone would let a player wandering about the tiles fire it; its last press
// is "action", which means nothing in the main menu.
const char* const kCheatSequence[8] = {"up",   "up",    "down", "down",
                                       "left", "right", "left", "action"};

namespace {

constexpr int kTimerScroll = 0, kTimerCollections = 1, kTimerRearm = 2;
constexpr int kRearmFrames = 5;
constexpr int kCollectionsWipeFrames = 30;
constexpr double kFadeInPerFrame = 0.1;
constexpr double kTilePerFrame = 0.4;
constexpr double kTileHeldFrame = 4;
constexpr int kPlayFadeFrames = 10;
constexpr int kKorean = 6;
constexpr const char* kVersion = "V 1.8.3";

// Where the tiles stand in the room: PLAY large on the left, the others in a column beside it.
constexpr double kPlayX = 24, kPlayY = 34;
constexpr double kColumnX = 156;
constexpr double kCollectionsY = 24, kSettingsY = 80, kBottomY = 134;
constexpr double kExitX = 204;

struct LabelStyle {
  rt::Colour selected, unselected;
  int samples;
};
constexpr LabelStyle kPlayLabel{15728790, 9704035, 22};
constexpr LabelStyle kCollectionsLabel{16738315, 12073741, 30};
constexpr LabelStyle kSettingsLabel{5344555, 3630107, 30};

// Any name not listed, PLAY included, gives 0. EXIT is 3 and VARDEL 4 here, the reverse of the
// order of the frames array in on_step, so the two numberings must not be mixed.
int index_of(const std::string& menu) {
  if (menu == "COLLECTIONS") return 1;
  if (menu == "SETTINGS") return 2;
  if (menu == "EXIT") return 3;
  if (menu == "VARDEL") return 4;
  return 0;
}

// Null hides all four layers; the null test has to come first, because building a std::string from
// a null pointer is undefined.
void show_only(const char* layer) {
  for (const char* l : {"PINK", "BLUE", "GREEN", "RED"})
    rt::layer_set_visible(l, layer != nullptr && std::string(l) == layer);
}

// The coloured pair is drawn before the black pair, so the black lies over it. Each pair is drawn
// again 2 pixels higher.
void draw_label(double x, double y, const std::string& text, bool selected, const LabelStyle& s) {
  const rt::Colour outline = selected ? s.selected : s.unselected;
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(x, y, text, 5, outline, s.samples);
  draw_text_outline(x, y - 2, text, 5, outline, s.samples);
  draw_text_outline(x, y, text, 3, rt::c_black, s.samples);
  draw_text_outline(x, y - 2, text, 3, rt::c_black, s.samples);
}

}  // namespace

// Runs before the accept test in on_step, so presses count even while the menu takes no input. It
// doesn't consume them: the same press can also move the selection. From PLAY the sequence just
// steps right to COLLECTIONS and back left.
void MenuCheatCode(oMenu& self) {
  const char* pressed = nullptr;
  for (const char* v : kCheatWatched) {
    if (rt::verb_check_pressed(v)) {
      pressed = v;
      break;
    }
  }
  if (!pressed) return;
  // Eight matches bring the state to 8, and the next watched press, whichever it is, fires the
  // cheat. This test must stay ahead of the lookup below, since kCheatSequence ends at index 7.
  if (self.cheatCodeState >= 8) {
    self.accept = false;
    if (oSettings* s = Controller()) {
      s->beatChapter1 = true;
      s->startGame = true;
    }
    frontend::Play(aClick);
    frontend::Stop(aMenu);
    self.cheatCodeState = 0;
    rt::log(std::string("Pressed: ") + pressed + " | New State: 0");
    if (const rt::Room exit = frontend::RoomOrLog("EXIT"); exit.valid()) rt::room_goto(exit);
    return;
  }
  // Compared as strings, not as pointers, since equal literals needn't share an address. A wrong
  // press sets the state to 0 and isn't itself tried as a first press: up, up, up ends at 0, not
  // 1.
  if (std::string(pressed) == kCheatSequence[self.cheatCodeState])
    ++self.cheatCodeState;
  else
    self.cheatCodeState = 0;
  rt::log(std::string("Pressed: ") + pressed +
          " | New State: " + std::to_string(self.cheatCodeState));
}

void oMenu::on_create() {
  menu = "PLAY";
  menu_index = 0;
  accept = false;
  alarm[kTimerRearm] = kRearmFrames;
}

void oMenu::on_step() {
  const oSettings* s = Controller();
  playSprite = s && s->beatChapter1 ? sMenuPlay : sMenuPlay_1;
  MenuCheatCode(*this);
  if (!accept) return;
  if (a < 1) a += kFadeInPerFrame;

  // The selected tile's frame runs and then holds; the others rest.
  double* frames[5] = {&i, &i1, &i2, &i3, &i4};  // PLAY, COLLECTIONS, SETTINGS, VARDEL, EXIT
  const int tile = menu == "COLLECTIONS" ? 1
                   : menu == "SETTINGS"  ? 2
                   : menu == "VARDEL"    ? 3
                   : menu == "EXIT"      ? 4
                                         : 0;
  // A newly selected tile goes 0.4, 0.8 and so on to 3.2 in eight steps; the ninth finds it above
  // 3 and sets 4, where it stays until the selection moves.
  for (int t = 0; t < 5; ++t) {
    double& f = *frames[t];
    if (t != tile) {
      f = 0;
    } else if (f > 3) {
      f = kTileHeldFrame;
    } else {
      f += kTilePerFrame;
    }
  }
  // Set before the moves below, so after a move menu_index, the layers and the tile frames follow
  // on the next step.
  menu_index = index_of(menu);
  show_only(menu == "PLAY"          ? "PINK"
            : menu == "COLLECTIONS" ? "BLUE"
            : menu == "SETTINGS"    ? "GREEN"
            : menu == "EXIT"        ? "RED"
                                    : nullptr);

  // Every test of this step belongs to the tile selected when it began.
  const std::string at = menu;
  // Moves test at but write menu, so one step can't chain through two tiles. If two directions are
  // pressed together, the later call wins, and the shared alarm still gives one sound.
  auto move = [&](const char* verb, const char* to) {
    if (!rt::verb_check_pressed(verb)) return;
    menu = to;
    alarm[kTimerScroll] = 1;
  };
  const bool interact = global.keyInteract;
  if (at == "PLAY") {
    move("right", "COLLECTIONS");
    if (interact) {
      accept = false;
      // A fade that doesn't start gives input back within the same step, so the menu isn't left
      // dead or undrawn.
      if (!frontend::FadeTo("CHAPTERSELECT", kPlayFadeFrames)) accept = true;
    }
  } else if (at == "COLLECTIONS") {
    move("up", "EXIT");
    move("left", "PLAY");
    move("down", "SETTINGS");
    if (interact) {
      frontend::Stop(aMenu);
      accept = false;
      rt::instance_create_depth<oTransitionVertical>(0, 0, frontend::kFrontDepth);
      // The hub opens from the alarm, 30 frames into the wipe; accept stays false meanwhile, so a
      // second press can't start another.
      alarm[kTimerCollections] = kCollectionsWipeFrames;
    }
  } else if (at == "SETTINGS") {
    move("up", "COLLECTIONS");
    move("down", "VARDEL");
    move("left", "PLAY");
    if (interact) {
      accept = false;
      if (!frontend::OpenScreen("oSettingsMenu")) accept = true;
    }
  } else if (at == "VARDEL") {
    move("right", "EXIT");
    move("left", "PLAY");
    move("down", "COLLECTIONS");
    move("up", "SETTINGS");
    if (interact) {
      accept = false;
      if (!frontend::OpenScreen("oVardelMenu")) accept = true;
    }
  } else if (at == "EXIT") {
    move("left", "VARDEL");
    move("down", "COLLECTIONS");
    move("up", "SETTINGS");
    if (interact) {
      accept = false;
      frontend::Stop(aMenu);
      if (!frontend::FadeTo("TITLE")) accept = true;
    }
  }
}

void oMenu::on_alarm(int n) {
  switch (n) {
    case kTimerScroll:
      frontend::Rumble(0.1, 0, 3);
      frontend::Play(aScrollDown);
      break;
    case kTimerCollections:
      if (OpenCollectiblesHub()) {
        visible = false;
      } else {
        // Nothing opened: the menu and its music come back as they were.
        accept = true;
        if (!frontend::Playing(aMenu)) frontend::Loop(aMenu);
      }
      break;
    case kTimerRearm:
      accept = true;
      break;
    default:
      break;
  }
}

void oMenu::on_draw() {
  // The whole menu disappears as soon as a choice is taken, not when the next screen arrives.
  if (!accept) return;
  const oSettings* s = Controller();
  rt::draw_set_alpha(1);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_font(fntMain);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text(4, 168, kVersion);
  // The width is measured with the font set above, so this must come before the change to
  // fntMenu1.
  rt::draw_sprite(sMenuDevice, iC, 4 + rt::string_width(kVersion) + 3, 168);

  rt::draw_sprite(sBunBunIcon, 0, 316, 4);
  rt::draw_set_font(fntMenu1);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_text(298, 6, std::to_string(s ? s->coins : 0));

  rt::draw_sprite_ext(playSprite, i, kPlayX, kPlayY, 1, 1, 0, rt::c_white, a);
  rt::draw_sprite_ext(sMenuCollections, i1, kColumnX, kCollectionsY, 1, 1, 0, rt::c_white, a);
  rt::draw_sprite_ext(sMenuSettings, i2, kColumnX, kSettingsY, 1, 1, 0, rt::c_white, a);
  rt::draw_sprite_ext(sMenuVardel, i3, kColumnX, kBottomY, 1, 1, 0, rt::c_white, a);
  rt::draw_sprite_ext(sMenuExit, i4, kExitX, kBottomY, 1, 1, 0, rt::c_white, a);

  // Raises the two column labels, not PLAY's: the COLLECTIONS label moves from y 58 to 48.
  const double lift = global.locale == kKorean ? 10 : 0;
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_font(global.fontMenu);
  draw_label(kPlayX + 6, kPlayY + 100, Text("sMenuScreen"), menu == "PLAY", kPlayLabel);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_font(global.fontMenu1);
  draw_label(kColumnX + 76, kCollectionsY + 34 - lift, Text("sFigurines_0"), menu == "COLLECTIONS",
             kCollectionsLabel);
  draw_label(kColumnX + 76, kSettingsY + 34 - lift, Text("sPauseMenu_1"), menu == "SETTINGS",
             kSettingsLabel);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_colour(rt::c_white);
}

void oMenu::dump_fields(nlohmann::json& out) const {
  out["menu"] = menu;
  out["menu_index"] = menu_index;
  out["accept"] = accept;
  out["cheatCodeState"] = cheatCodeState;
}
