/*
 * Lists the languages and answers a confirm with either a refusal sound or the oLanguageChoose
 * box. accept switches the whole list: while it is false the step returns early and nothing is
 * drawn, which leaves the screen to the box. It comes back through kTimerBack after a "no",
 * whereas leaving goes through kTimerClose, which wakes the hub and destroys the list.
 */
#include "settings/oLanguageMenu.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/languages.h"
#include "core/oSaveGame.h"
#include "core/save_settings.h"
#include "frontend/frontend_common.h"
#include "runtime/draw.h"
#include "settings/oLanguageChoose.h"
#include "settings/settings_common.h"

RT_DEFINE_OBJECT(oLanguageMenu)

namespace {
constexpr int kTimerRepeat = 0, kTimerClose = 1, kTimerShow = 5;
constexpr int kCloseFrames = 2, kShowFrames = 2;
constexpr double kColumnX[2] = {110, 210};
constexpr double kFirstRowY = 42, kRowStep = 20;
}  // namespace

void oLanguageMenu::on_create() {
  frontend::SetPauseGate(false);
  settings::Play(aOpen);
  visible = false;
  alarm[kTimerShow] = kShowFrames;
  title = settings::Title("languageSet");
  // One loop fills both columns, so each must have kColumnRows entries.
  for (int r = 0; r < settings::kColumnRows; ++r) {
    option[static_cast<size_t>(r)] = std::string(settings::LanguageAt(0, r).label);
    option1[static_cast<size_t>(r)] = std::string(settings::LanguageAt(1, r).label);
  }
  cursor = settings::LanguageCursor{};
  accept = true;
}

void oLanguageMenu::on_step() {
  if (!accept || alarm[kTimerRepeat] >= 0) return;
  // The last argument turns on the exception for Italiano that the first-run screen does without.
  settings::LanguageNavigate(cursor, alarm[kTimerRepeat], true);

  if (settings::ConfirmPressed()) {
    const settings::LanguageChoice& choice = cursor.Selected();
    const LanguageRow* row = LanguageFind(choice.stored);
    // Compared by locale, not by name. A language that LanguageFind does not know is not taken for
    // the current one and goes on to the box.
    if (row && row->locale == global.locale) {
      settings::Play(aStop);
    } else {
      accept = false;
      // A smaller depth is drawn in front, so the box lies above the list.
      auto* box = rt::instance_create_depth<oLanguageChoose>(0, 0, depth - 1);
      box->language = std::string(choice.shown);
      // Without this return, a back press in the same step would close the list underneath the new
      // box.
      return;
    }
  }
  if (settings::BackPressed()) {
    settings::Play(aClose);
    SaveSettings();
    SaveIconShow();
    // The list goes deaf now but the hub wakes two frames later, so this back press does not close
    // the hub as well.
    accept = false;
    alarm[kTimerClose] = kCloseFrames;
  }
}

void oLanguageMenu::on_alarm(int n) {
  switch (n) {
    case kTimerClose:
      settings::HubAcceptNow();
      rt::instance_destroy(this);
      break;
    case kTimerBack:
      accept = true;
      break;
    case kTimerShow:
      visible = true;
      break;
    default:
      break;
  }
}

void oLanguageMenu::on_draw_gui() {
  if (!accept) return;
  settings::DrawTitle(title);
  // Untagged names are drawn in the fixed Latin font, whatever the current language.
  for (int column = 0; column < 2; ++column) {
    const auto& labels = column == 0 ? option : option1;
    for (int r = 0; r < settings::kColumnRows; ++r) {
      // Both columns can be on the same row number, so the column has to match too; otherwise two
      // names would light up.
      const bool selected = cursor.menu == column && cursor.Row() == r;
      settings::DrawRich(kColumnX[column], kFirstRowY + kRowStep * r, labels[static_cast<size_t>(r)],
                         fntMain, selected ? settings::kRowWhite : settings::kRowGrey,
                         rt::HAlign::Center, rt::VAlign::Top);
    }
  }
  rt::draw_set_colour(rt::c_white);
}

void oLanguageMenu::dump_fields(nlohmann::json& out) const {
  out["menu"] = cursor.menu;
  out["menu_index"] = cursor.menu_index;
  out["menu_index1"] = cursor.menu_index1;
  out["previousMenu_index"] = cursor.previousMenu_index;
  out["accept"] = accept;
}
