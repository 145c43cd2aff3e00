// Translations: every line the player reads, looked up by key in locale.csv.
//
// locale.csv: the key in the first column, then one column per language in locale order
// (English, Español, Português Brasileiro, French, Italian, Japanese, Korean, Polish, Swedish,
// Русский). The heading row is loaded like any row; when a key stands in several rows the first
// one wins. Each language's column is the one its name heads.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Builds the table from the game's locale.csv, replacing any table built before.
void InitTranslations();
/// Builds the table from a given CSV file (tests and tools); a missing or broken file leaves an
/// empty table, so every lookup shows its key.
void InitTranslations(const std::filesystem::path& file);
/// The key's line in the current language with every "{a}" removed; the key itself when the
/// table lacks it.
std::string Text(std::string_view key);
/// The key's line with every "{a}" replaced by a (the inserted text is not scanned again).
std::string Text(std::string_view key, std::string_view a);
/// The line with every "{a}" replaced by a (the inserted text is not scanned again).
std::string TextSubstitute(std::string_view line, std::string_view a);
/// Number of rows loaded (heading row included).
int TranslationRowCount();
/// True when the table holds the key.
bool TranslationHasKey(std::string_view key);
/// The cell of a row for a locale 0..9 as the file holds it ("" when the row is short).
std::string TranslationCell(std::string_view key, int locale);
/// What the last build found wrong with the file (logged too): a language without its heading,
/// a row with fewer cells than the heading. The data check wants none.
const std::vector<std::string>& TranslationProblems();
