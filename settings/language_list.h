// The languages as the language screens list them: two columns of five native names, each with
// the name the confirmation shows and the name the settings file stores (whose locale column and
// fonts come from the controller's language table).
#pragma once

#include <array>
#include <string_view>

namespace settings {

struct LanguageChoice {
  std::string_view label;    // in the list, rich text carrying its own font where it needs one
  std::string_view shown;    // passed to the confirmation, drawn in its own script
  std::string_view stored;   // oSettings.language and settings.txt
};

inline constexpr int kColumnRows = 5;

/// Column 0 (left) and 1 (right), rows 0 to 4.
const LanguageChoice& LanguageAt(int column, int row);
/// The choice whose confirmation name is `shown`, or null.
const LanguageChoice* LanguageByShown(std::string_view shown);
/// The row labels of the first-run screen, every one carrying its font tag.
std::string_view StartLabel(int column, int row);

/// Stores the language: oSettings.language, global.locale and the four fonts; false (nothing
/// changed) for a name the controller's table lacks.
bool LanguageStore(std::string_view stored);

}  // namespace settings

namespace settings {

/// The two-column cursor of the language screens: `menu` the active column, `menu_index` and
/// `menu_index1` the rows of the left and right column (-1 in the inactive one), `remembered`
/// the row the last up or down move selected.
struct LanguageCursor {
  int menu = 0;
  int menu_index = 0;
  int menu_index1 = -1;
  int previousMenu_index = 0;

  int Column() const { return menu; }
  int Row() const { return menu == 0 ? menu_index : menu_index1; }
  const LanguageChoice& Selected() const { return LanguageAt(menu, Row()); }
};

/// Reads up, down, left and right for the cursor (the caller checks its repeat timer first) and
/// arms that timer after an up or down move. `italiano_to_polski`: "right" from the left column's
/// last row selects the right column's fourth row, as the settings' list does.
void LanguageNavigate(LanguageCursor& c, int& repeat_timer, bool italiano_to_polski);

}  // namespace settings
