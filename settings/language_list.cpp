/*
 * Serves the language screens from two constant tables that hold the same languages in the same
 * order, so one column and row pair fits both. Lookups clamp their indices, while the cursor keeps
 * one remembered row for its two columns and moves by sounds, wrap and repeat timer. Storing a
 * language applies it first and writes the controller's field only when that succeeded.
 */
#include "settings/language_list.h"

#include <string>

#include "core/languages.h"
#include "core/oSettings.h"

namespace settings {

namespace {

// The Japanese, Korean and Russian names need the fonts that carry their scripts.
constexpr std::array<std::array<LanguageChoice, kColumnRows>, 2> kColumns{{
    {{
        {"English", "[fntMain]English[/f]", "English"},
        {"Español", "[fntMain]Español[/f]", "Español"},
        {"Português Brasileiro", "[fntMain]Português Brasileiro[/f]", "Português Brasileiro"},
        {"Français", "[fntMain]Français[/f]", "French"},
        {"Italiano", "[fntMain]Italiano[/f]", "Italian"},
    }},
    {{
        {"[fntMainJP]日本語 [/f]", "[fntMainJP]日本語[/f]", "Japanese"},
        {"[fntMainKR]한국어[/f]", "[fntMainKR]한국어[/f]", "Korean"},
        {"[fntMainRU]Русский[/f]", "[fntMainRU]Русский[/f]", "Русский"},
        {"[fntMain]Polski[/f]", "[fntMain]Polski[/f]", "Polish"},
        {"Svenska", "[fntMain]Svenska[/f]", "Swedish"},
    }},
}};

// The first-run screen tags every name, so each is drawn in its own font whatever the language.
constexpr std::array<std::array<std::string_view, kColumnRows>, 2> kStartLabels{{
    {"[fntMain]English[/f]", "[fntMain]Español[/f]", "[fntMain]Português Brasileiro[/f]",
     "[fntMain]Français[/f]", "[fntMain]Italiano[/f]"},
    {"[fntMainJP]日本語 [/f]", "[fntMainKR]한국어[/f]", "[fntMainRU]Русский[/f]",
     "[fntMain]Polski[/f]", "[fntMain]Svenska[/f]"},
}};

// Pulls an index into 0 to n - 1, so the -1 an inactive column holds reads row 0: (-1, 5) gives 0
// and (7, 5) gives 4.
int clamp_index(int v, int n) {
  return v < 0 ? 0 : (v >= n ? n - 1 : v);
}

}  // namespace

const LanguageChoice& LanguageAt(int column, int row) {
  return kColumns[static_cast<size_t>(clamp_index(column, 2))]
                 [static_cast<size_t>(clamp_index(row, kColumnRows))];
}

// The match is exact and includes the font tags: plain "English" finds nothing,
// "[fntMain]English[/f]" does. The pointer leads into the constant table, so it stays valid and is
// not to be freed.
const LanguageChoice* LanguageByShown(std::string_view shown) {
  for (const auto& column : kColumns)
    for (const LanguageChoice& c : column)
      if (c.shown == shown) return &c;
  return nullptr;
}

std::string_view StartLabel(int column, int row) {
  return kStartLabels[static_cast<size_t>(clamp_index(column, 2))]
                     [static_cast<size_t>(clamp_index(row, kColumnRows))];
}

// Without a controller the field is skipped and the result is still true.
bool LanguageStore(std::string_view stored) {
  if (!LanguageApply(stored, false)) return false;
  if (oSettings* s = Controller()) s->language = std::string(stored);
  return true;
}

}  // namespace settings

#include "assets/names.h"
#include "core/globals.h"
#include "settings/settings_common.h"

namespace settings {

// Up and down act on the active column before left and right are read, so a diagonal press carries
// the new row across.
void LanguageNavigate(LanguageCursor& c, int& repeat_timer, bool italiano_to_polski) {
  const NavPress nav = ReadNav();
  int& row = c.menu == 0 ? c.menu_index : c.menu_index1;
  if (nav.down) {
    row = (row + 1) % kColumnRows;
    c.previousMenu_index = row;
    Play(aScrollDown);
    repeat_timer = kRepeatFrames;
  }
  if (nav.up) {
    // Adding 4 instead of subtracting 1 keeps the dividend from going negative: row 0 gives 4, row
    // 3 gives 7 % 5 = 2.
    row = (row + kColumnRows - 1) % kColumnRows;
    c.previousMenu_index = row;
    Play(aScrollUp);
    repeat_timer = kRepeatFrames;
  }
  // Changing column sets no repeat and sounds even when the column is already the active one.
  if (global.keyLeftPressed) {
    Play(aScrollUp);
    c.menu = 0;
    c.menu_index = c.previousMenu_index;
    c.menu_index1 = -1;
  }
  if (global.keyRightPressed) {
    Play(aScrollDown);
    // Read before menu and menu_index are overwritten below. The jump to row 3 leaves
    // previousMenu_index at 4, so left returns to row 4.
    const bool from_italiano = c.menu == 0 && c.menu_index == kColumnRows - 1;
    c.menu = 1;
    c.menu_index1 = italiano_to_polski && from_italiano ? 3 : c.previousMenu_index;
    c.menu_index = -1;
  }
}

}  // namespace settings
