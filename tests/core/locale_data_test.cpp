// Data check: every translation key the game's code quotes, and the keys the game relies on, has
// a line in all ten languages in the shipped locale.csv.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/Text.h"
#include "core/languages.h"
#include "core_fixture.h"
#include "runtime/assets.h"
#include "runtime/codec.h"
#include "runtime/richtext.h"

namespace coretest {
namespace {

namespace fs = std::filesystem;

// Keys the game looks up that are built at run time rather than quoted whole.
const char* const kRequiredKeys[] = {"colTextGardenSign_0", "colTextGardenSign_1", "nameRida"};

std::set<std::string> quoted_keys() {
  const std::regex call(R"re(\bText\(\s*"([^"\\]+)")re");
  std::set<std::string> keys;
  for (const char* folder : {"core", "world", "dialogue", "frontend", "cursor", "minigames",
                             "chases", "collectibles", "settings", "flashlight"}) {
    const fs::path dir = fs::path(GAME_SOURCE_DIR) / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string text = ss.str();
      for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
        keys.insert((*it)[1]);
    }
  }
  for (const char* k : kRequiredKeys) keys.insert(k);
  return keys;
}

class LocaleData : public CoreTest {};

TEST_F(LocaleData, EveryQuotedKeyHasALineInAllTenLanguages) {
  InitTranslations();
  ASSERT_GT(TranslationRowCount(), 1) << "locale.csv did not load";
  for (const std::string& key : quoted_keys()) {
    ASSERT_TRUE(TranslationHasKey(key)) << key << " is not in locale.csv";
    for (int locale = 0; locale < kLanguageCount; ++locale)
      EXPECT_FALSE(TranslationCell(key, locale).empty()) << key << " lacks locale " << locale;
  }
}

// A row with a cell too few would show the wrong language, or English, somewhere: every row holds
// exactly as many cells as the heading, and the table finds every language's heading.
TEST_F(LocaleData, EveryRowHasACellForEveryColumn) {
  const rt::CsvResult table = rt::csv_load(fs::path(GAME_ASSET_DIR) / "locale.csv");
  ASSERT_TRUE(table.ok);
  ASSERT_FALSE(table.rows.empty());
  const size_t width = table.rows[0].size();
  EXPECT_EQ(width, static_cast<size_t>(1 + kLanguageCount));
  for (size_t r = 1; r < table.rows.size(); ++r)
    EXPECT_EQ(table.rows[r].size(), width)
        << "row " << r + 1 << " (" << (table.rows[r].empty() ? "" : table.rows[r][0]) << ")";
  InitTranslations();
  for (const std::string& p : TranslationProblems()) ADD_FAILURE() << p;
}

TEST_F(LocaleData, HeadingNamesTheTenLanguagesInLocaleOrder) {
  InitTranslations();
  for (const LanguageRow& row : LanguageTable())
    EXPECT_EQ(TranslationCell("key", row.locale), row.name);
}

// The README tells a reader which languages the table holds: each heading, in locale order.
TEST_F(LocaleData, TheReadmeNamesTheTenLanguagesInLocaleOrder) {
  std::ifstream in(fs::path(GAME_SOURCE_DIR) / "README.md");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  InitTranslations();
  size_t last = 0;
  for (const LanguageRow& row : LanguageTable()) {
    const std::string name = TranslationCell("key", row.locale);
    const size_t at = readme.find(name, last);
    EXPECT_NE(at, std::string::npos) << name << ", after the one before it";
    if (at != std::string::npos) last = at;
  }
}

}  // namespace
}  // namespace coretest

namespace coretest {
namespace {

// Every line of the table can be drawn: each character is covered by the fonts of its language
// (the main, menu and second menu font, with their fallbacks).
TEST_F(LocaleData, EveryLineIsCoveredByTheFontsOfItsLanguage) {
  load_asset_manifests();
  const rt::CsvResult table = rt::csv_load(fs::path(GAME_ASSET_DIR) / "locale.csv");
  ASSERT_TRUE(table.ok);
  for (size_t r = 1; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    for (int locale = 0; locale < kLanguageCount && locale + 1 < static_cast<int>(row.size());
         ++locale) {
      const LanguageRow& lang = LanguageTable()[static_cast<size_t>(locale)];
      for (std::string_view font : {lang.fontMain, lang.fontMenu, lang.fontMenu1}) {
        const rt::Font f = rt::font_find(font);
        ASSERT_TRUE(f.valid()) << font;
        const std::vector<char32_t> missing = rt::font_covers(f, row[locale + 1]);
        std::string list;
        for (char32_t c : missing) list += " U+" + std::to_string(static_cast<unsigned>(c));
        EXPECT_TRUE(missing.empty())
            << row[0] << " in " << lang.name << " (" << font << ") lacks" << list;
      }
    }
  }
}

}  // namespace
}  // namespace coretest
