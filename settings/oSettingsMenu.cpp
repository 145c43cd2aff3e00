/*
 * Acts as the hub of the settings: it builds the rows for the current layout, lets the player walk
 * them, and either changes a value on the spot or opens another screen. accept is false while such
 * a screen is open, and that screen gives the input back when it ends. rows says what a line does
 * and option what it reads; ApplyRoomRule renews the labels during active steps, so a changed
 * value reaches the text without further calls. Leave saves and starts the closing, which on_alarm
 * finishes.
 */
#include "settings/oSettingsMenu.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/build_platform.h"
#include "core/globals.h"
#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "core/save_settings.h"
#include "frontend/frontend_common.h"
#include "frontend/oMenu.h"
#include "frontend/oPause.h"
#include "runtime/draw.h"
#include "runtime/object.h"
#include "runtime/runtime.h"
#include "runtime/vibration.h"
#include "settings/settings_common.h"

RT_DEFINE_OBJECT(oSettingsMenu)

namespace {

using Row = oSettingsMenu::Row;

// Index 2 is missing here because it is taken by settings::kHubRearmTimer, through which other
// screens wake this one.
constexpr int kTimerRepeat = 0, kTimerClose = 1, kTimerCentre = 3, kTimerStopRumble = 4,
              kTimerShow = 5;
constexpr int kCloseFrames = 2, kShowFrames = 2;
constexpr int kCentreAfterFullscreenFrames = 10, kCentreAfterSizeFrames = 5;
constexpr int kStopRumbleFrames = 30;
constexpr double kDimAlpha = 0.5;
constexpr double kRowX = 90, kRowStep = 18;

// The rows of the four layouts: desktop builds (this one), builds with motion controls, other
// consoles, and the mobile build.
const std::vector<Row> kLayouts[4] = {
    {Row::Controls, Row::Fullscreen, Row::WindowSize, Row::Vibration, Row::Language,
     Row::Brightness, Row::Volume, Row::Delete, Row::Return},
    {Row::Controls, Row::Motion, Row::Vibration, Row::Language, Row::Brightness, Row::Volume,
     Row::Delete, Row::Return},
    {Row::Controls, Row::Vibration, Row::Language, Row::Brightness, Row::Volume, Row::Delete,
     Row::Return},
    {Row::Language, Row::Brightness, Row::Volume, Row::Delete, Row::Return},
};

// The five window sizes the window-size row walks through.
constexpr int kWindowSizes[5][2] = {{320, 180}, {640, 360}, {960, 540}, {1280, 720}, {1920, 1080}};

std::string on_off(bool on) {
  return Text(on ? "on" : "off");
}

}  // namespace

void oSettingsMenu::on_create() {
  // Neither the pause verb nor "action" may reach a pause menu underneath while this is open.
  const oSettings* opener = Controller();
  // Has to be read before the gate is shut on the next line, since on_alarm later puts this value
  // back.
  pausingBefore = opener && opener->pausing;
  frontend::SetPauseGate(false);
  settings::Play(aOpen);
  visible = false;
  alarm[kTimerShow] = kShowFrames;

  title = settings::Title("settings");
  const oSettings* s = Controller();
  size = s ? std::to_string(s->windowWidth) + "x" + std::to_string(s->windowHeight) : "";
  // A placeholder until the first step, which asks the window itself in layout 0, the one layout
  // with a full-screen row.
  fullscreen = Text("off");
  vibration = on_off(s ? s->vibration : global.vibration);

  settings::RemoveSaveIcon();
  if (oMenu* m = rt::instance_first<oMenu>()) m->visible = false;

  os = SettingsLayout();
  BuildRows();
  menu_index = 0;
  accept = true;
  windowsize = 0;
}

std::string oSettingsMenu::Label(Row r) const {
  switch (r) {
    case Row::Controls: return Text("changeControls");
    case Row::Fullscreen: return Text("fullscreen") + fullscreen;
    case Row::WindowSize: return Text("windowSize") + size;
    case Row::Vibration: return Text("controllerVibration") + vibration;
    case Row::Motion: return "[sSettingsIcons,1] " + Text("mControls") + ": " + on_off(global.motion);
    case Row::Language: return Text("language");
    case Row::Brightness: return Text("brightness");
    case Row::Volume: return "[sSettingsIcons,11] " + Text("textAdjustVolume");
    case Row::Delete: return Text("deleteSaveData");
    case Row::Return: return Text("return");
    case Row::Empty: return "";
  }
  return "";
}

void oSettingsMenu::BuildRows() {
  // An os outside 0 to 3 gets the last layout, which has no window or controller rows. rows is a
  // copy, so ApplyRoomRule can overwrite its end while the table stays as it is.
  rows = kLayouts[os >= 0 && os < 4 ? os : 3];
  maxMenu = static_cast<int>(rows.size()) - 1;
  ApplyRoomRule();
}

void oSettingsMenu::ApplyRoomRule() {
  // Deleting the saved data is offered only from the main menu: elsewhere its row becomes the
  // return row and the last row is an empty one that cannot be selected.
  const bool menu = settings::InMenuRoom();
  // Relies on every layout ending in Delete and Return, as any other row in those two places would
  // be lost. Layout 0 has nine rows, so maxMenu is 8 and rows 7 and 8 are written. Both are set in
  // either case, so the rule can be applied again and again.
  rows[static_cast<size_t>(maxMenu - 1)] = menu ? Row::Delete : Row::Return;
  rows[static_cast<size_t>(maxMenu)] = menu ? Row::Return : Row::Empty;
  option.resize(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) option[i] = Label(rows[i]);
}

void oSettingsMenu::on_step() {
  if (os == 0) fullscreen = on_off(rt::window_get_fullscreen());
  vibration = on_off(global.vibration);
  if (!accept) return;
  // Runs before navigation, so the row confirmed below is the one that belongs to the current
  // room.
  ApplyRoomRule();
  if (alarm[kTimerRepeat] >= 0) return;

  const bool menu = settings::InMenuRoom();
  const settings::NavPress nav = settings::ReadNav();
  if (nav.down) {
    if (++menu_index > maxMenu) menu_index = 0;
    // Skips the empty row outside the main menu. With maxMenu 8, down from 7 gives 8 and is sent
    // on to 0; up from 0 wraps to 8 and is put back to 7.
    if (!menu && menu_index == maxMenu) menu_index = 0;
    settings::Play(aScrollDown);
    alarm[kTimerRepeat] = settings::kRepeatFrames;
  }
  if (nav.up) {
    if (--menu_index < 0) menu_index = maxMenu;
    if (!menu && menu_index == maxMenu) menu_index = maxMenu - 1;
    settings::Play(aScrollUp);
    alarm[kTimerRepeat] = settings::kRepeatFrames;
  }
  const bool back = settings::BackPressed();
  if (settings::ConfirmPressed()) Confirm(back);
  // accept is tested again because Confirm may have opened a screen or left already; the back
  // press must not then close the hub a second time or from under that screen.
  if (accept && back) Leave();
}

void oSettingsMenu::Confirm(bool back_too) {
  const auto open = [this](const char* screen) {
    // Goes deaf before the screen is created and wakes again at once if it could not be opened;
    // otherwise the player would be stuck in a menu that reads nothing.
    accept = false;
    if (!frontend::OpenScreen(screen, settings::kScreenDepth)) accept = true;
  };
  oSettings* s = Controller();
  switch (rows[static_cast<size_t>(menu_index)]) {
    case Row::Language: open("oLanguageMenu"); break;
    case Row::Brightness: open("oBrightnessMenu"); break;
    case Row::Volume: open("oAudioSettingsMenu"); break;
    case Row::Delete: open("oDeleteSaveMenu"); break;
    case Row::Return:
      if (!back_too) Leave();  // with back pressed too, the back press leaves, once
      break;
    case Row::Empty: break;
    case Row::Controls:
      accept = false;
      // The remapping screen lies under its sub-menu, which hands the input back.
      if (frontend::OpenScreen("oControlsMenu", settings::kScreenDepth + 1)) {
        frontend::OpenScreen("oControlsQuit", settings::kScreenDepth);
        settings::Play(aOpen);
      } else {
        accept = true;
      }
      break;
    case Row::Fullscreen:
      settings::Play(aKeyboardClick);
      if (rt::window_get_fullscreen()) {
        if (s) s->fullscreen = false;
        rt::window_set_fullscreen(false);
        // Leaving full screen goes back to the stored window size, which the full-screen switch
        // itself does not touch.
        if (s) rt::window_set_size(s->windowWidth, s->windowHeight);
        // Centring waits 10 frames, since a window can need a moment to take its new size.
        alarm[kTimerCentre] = kCentreAfterFullscreenFrames;
      } else {
        if (s) s->fullscreen = true;
        rt::window_set_fullscreen(true);
      }
      break;
    case Row::WindowSize:
      settings::Play(aKeyboardClick);
      // A full-screen window keeps its size, so the press is refused and windowsize stays where it
      // is.
      if (rt::window_get_fullscreen()) {
        settings::Play(aStop);
        break;
      }
      // windowsize starts at 0 when the menu opens, so the first press gives 640x360 whatever the
      // window's size was. After 1920x1080, (4 + 1) % 5 = 0 leads back to 320x180.
      windowsize = (windowsize + 1) % 5;
      rt::window_set_size(kWindowSizes[windowsize][0], kWindowSizes[windowsize][1]);
      if (s) {
        s->windowWidth = kWindowSizes[windowsize][0];
        s->windowHeight = kWindowSizes[windowsize][1];
      }
      alarm[kTimerCentre] = kCentreAfterSizeFrames;
      // Read back from the window instead of the table, so the label shows the size the window
      // reports.
      size = std::to_string(rt::window_get_width()) + "x" + std::to_string(rt::window_get_height());
      break;
    case Row::Vibration:
      if (global.vibration) {
        // The setting is held twice, in global.vibration, which the step reads for the label, and
        // in the controller, which on_create reads first; both must change together.
        global.vibration = false;
        if (s) s->vibration = false;
      } else {
        // The test rumble starts as vibration is switched on.
        rt::vibration_envelope(1, 0.4, 0, 0, 10, 20, 40);
        // The timer sets the motors to 0 after 30 frames, which puts an end to the test rumble.
        alarm[kTimerStopRumble] = kStopRumbleFrames;
        global.vibration = true;
        if (s) s->vibration = true;
      }
      settings::Play(aKeyboardClick);
      vibration = on_off(global.vibration);
      break;
    case Row::Motion:
      global.motion = global.motion ? 0 : 1;
      settings::Play(aKeyboardClick);
      break;
  }
}

// The first half of closing. The menu stays alive but deaf for two more frames, so the press that
// closed it is not also read by the menu underneath; the kTimerClose branch of on_alarm does the
// rest.
void oSettingsMenu::Leave() {
  if (oMenu* m = rt::instance_first<oMenu>()) m->visible = true;
  settings::Play(aClose);
  SaveSettings();
  SaveIconShow();
  accept = false;
  alarm[kTimerClose] = kCloseFrames;
}

void oSettingsMenu::on_alarm(int n) {
  switch (n) {
    case kTimerClose:
      // The opener may be the main menu or the pause menu, so whichever exists gets its input
      // back.
      if (oMenu* m = rt::instance_first<oMenu>()) m->accept = true;
      if (oPause* p = rt::instance_first<oPause>()) p->accept = true;
      // The gate goes back as the opener had it: open over the pause menu, shut in the main
      // menu, and shut on the title too, whose room keeps the pause menu out.
      if (!settings::InMenuRoom()) frontend::SetPauseGate(pausingBefore);
      rt::instance_destroy(this);
      break;
    case settings::kHubRearmTimer:
      accept = true;
      break;
    case kTimerCentre:
      rt::window_centre();
      break;
    case kTimerStopRumble:
      rt::vibration_set_motors(0, 0, 0);
      break;
    case kTimerShow:
      visible = true;
      break;
    default:
      break;
  }
}

void oSettingsMenu::on_draw_gui() {
  rt::draw_set_font(global.fontMain);
  rt::draw_set_alpha(1);
  // The remapping screen draws its own picture; everything else shows over a dimmed one.
  const rt::ObjectType* remap = rt::object_find("oControlsMenu");
  // An instance count of 0 means that the type is known but its screen is not open, so the picture
  // is still dimmed.
  if (!remap || rt::instance_number(*remap) == 0) {
    rt::draw_set_alpha(kDimAlpha);
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, 320, 180, false);
    rt::draw_set_alpha(1);
  }
  // Comes after the dimming, so a screen opened from here keeps its dark background while the
  // hub's own rows are hidden.
  if (!accept) return;
  settings::DrawTitle(title);
  // The start height depends on the room, like the rows themselves; from there each row lies 18
  // pixels lower, the third one 36 below the first.
  const double firstRowY = SettingsFirstRowY(settings::InMenuRoom());
  for (size_t i = 0; i < option.size(); ++i) {
    const rt::Colour c =
        static_cast<int>(i) == menu_index ? settings::kRowWhite : settings::kRowGrey;
    settings::DrawRich(kRowX, firstRowY + kRowStep * static_cast<double>(i), option[i],
                       global.fontMain, c);
  }
  rt::draw_set_colour(rt::c_white);
}

void oSettingsMenu::dump_fields(nlohmann::json& out) const {
  out["os"] = os;
  out["option"] = option;
  out["maxMenu"] = maxMenu;
  out["menu_index"] = menu_index;
  out["accept"] = accept;
  out["title"] = title;
}
