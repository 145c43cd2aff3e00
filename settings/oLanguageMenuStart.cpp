#include "settings/oLanguageMenuStart.h"

#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/build_platform.h"
#include "core/globals.h"
#include "core/save_settings.h"
#include "frontend/frontend_common.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "settings/language_list.h"
#include "settings/settings_common.h"

namespace {
constexpr int kTimerRepeat = 0, kTimerMoveOn = 3, kTimerShow = 5;
constexpr int kShowFrames = 2;
constexpr int kLoadFrames = 40;
constexpr int kWarningFadeFrames = 70;
constexpr double kColumnX[2] = {110, 210};
constexpr double kFirstRowY = 42, kRowStep = 20;
}  // namespace

RT_DEFINE_OBJECT(oLanguageMenuStart)

void oLanguageMenuStart::on_create() {
  frontend::SetPauseGate(false);
  settings::Play(aOpen);
  visible = false;
  alarm[kTimerShow] = kShowFrames;
  loadTime = kLoadFrames;
  cursor = settings::LanguageCursor{};
  accept = true;
}

void oLanguageMenuStart::on_step() {
  if (!accept || alarm[kTimerRepeat] >= 0) return;
  // This screen has no exception for Italiano: "right" keeps the remembered row.
  settings::LanguageNavigate(cursor, alarm[kTimerRepeat], false);
  const bool confirm = settings::ConfirmPressed() || rt::keyboard_check_pressed(rt::Key::Space) ||
                       rt::keyboard_check_pressed(rt::Key::Enter);
  // There is no back on this screen.
  if (!confirm) return;
  const settings::LanguageChoice& c = cursor.Selected();
  accept = false;
  settings::LanguageStore(c.stored);
  alarm[kTimerMoveOn] = loadTime;
  rt::log("You chose ''" + std::string(c.stored) + "'' as your language.");
  // Saved now rather than at the first checkpoint, so that a player who quits before it is not
  // asked again, in English.
  SaveSettings();
}

void oLanguageMenuStart::on_alarm(int n) {
  if (n == kTimerShow) {
    visible = true;
  } else if (n == kTimerMoveOn) {
    // The mobile build goes from the language straight to the warning; the others set up the
    // controls and the cursor first.
    if (!FirstRunHasControlsSetup()) {
      settings::Play(aClose);
      frontend::FadeTo("WARNING", kWarningFadeFrames);
    } else if (const rt::Room r = frontend::RoomOrLog("CONTROLSETUP"); r.valid()) {
      rt::room_goto(r);
    }
  }
}

void oLanguageMenuStart::on_draw_gui() {
  if (!accept) return;
  for (int column = 0; column < 2; ++column) {
    for (int r = 0; r < settings::kColumnRows; ++r) {
      const bool selected = cursor.menu == column && cursor.Row() == r;
      settings::DrawRich(kColumnX[column], kFirstRowY + kRowStep * r,
                         settings::StartLabel(column, r), global.fontMain,
                         selected ? settings::kRowWhite : settings::kRowGrey,
                         rt::HAlign::Center, rt::VAlign::Top);
    }
  }
  rt::draw_set_colour(rt::c_white);
}

void oLanguageMenuStart::dump_fields(nlohmann::json& out) const {
  out["menu"] = cursor.menu;
  out["menu_index"] = cursor.menu_index;
  out["menu_index1"] = cursor.menu_index1;
  out["previousMenu_index"] = cursor.previousMenu_index;
  out["accept"] = accept;
  out["loadTime"] = loadTime;
}
