/*
 * Keeps a fixed table of languages and copies the chosen row into the shared globals.
 * LanguageApply finds its row through LanguageFind, then sets the locale and turns the font names
 * into font handles.
 */
#include "core/languages.h"

#include <string>

#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/log.h"

namespace {

// The size is fixed by kLanguageCount: one row too many fails to compile, while one too few leaves
// a blank last row that LanguageFind would match for an empty name.
constexpr std::array<LanguageRow, kLanguageCount> kLanguages{{
    {"English", 0, "fntMain", "fntMenu", "fntMenu1", "Changed language to English"},
    {"Español", 1, "fntMain", "fntMenu", "fntMenu1", "Changed language to Español"},
    {"Português Brasileiro", 2, "fntMain", "fntMenu", "fntMenu1",
     "Changed language to Brazilian Portuguese"},
    {"French", 3, "fntMain", "fntMenu", "fntMenu1", "Changed language to French"},
    {"Italian", 4, "fntMain", "fntMenu", "fntMenu1", "Changed language to Italian"},
    // Japanese dialogue and large menu text share one font with room for the kanji.
    {"Japanese", 5, "fntMainJP", "fntMenuJP", "fntMainJP", "Changed language to Japanese"},
    {"Korean", 6, "fntMainKR", "fntMenuKR", "fntMenuKR", "Changed language to Korean"},
    {"Polish", 7, "fntMain", "fntMenuPL", "fntMenuPL", "Changed language to Polish"},
    {"Swedish", 8, "fntMain", "fntMenu", "fntMenu1", "Changed language to Swedish"},
    {"Русский", 9, "fntMainRU", "fntMenuRU", "fntMenu1RU", ""},
}};

constexpr std::string_view kRussian = "Русский";
constexpr const char* kHandwriting = "fntHandwriting";
constexpr const char* kHandwritingCyrillic = "fntHandwritingRU";

}  // namespace

const std::array<LanguageRow, kLanguageCount>& LanguageTable() {
  return kLanguages;
}

// The comparison is exact, byte for byte, so "english" does not find "English".
const LanguageRow* LanguageFind(std::string_view name) {
  for (const LanguageRow& row : kLanguages)
    if (row.name == name) return &row;
  return nullptr;
}

bool LanguageApply(std::string_view name, bool log) {
  const LanguageRow* row = LanguageFind(name);
  if (!row) return false;
  global.locale = row->locale;
  global.fontMain = rt::font_find(row->fontMain);
  global.fontMenu = rt::font_find(row->fontMenu);
  global.fontMenu1 = rt::font_find(row->fontMenu1);
  // This font is chosen by name, not by a table column: "Русский" gets fntHandwritingRU, "Polish"
  // gets fntHandwriting.
  global.fontHandWriting = rt::font_find(name == kRussian ? kHandwritingCyrillic : kHandwriting);
  // Russian has an empty line, so applying it logs nothing.
  if (log && !row->logLine.empty()) rt::log(std::string(row->logLine));
  return true;
}
