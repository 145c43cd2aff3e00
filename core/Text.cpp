#include "core/Text.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/globals.h"
#include "core/languages.h"
#include "runtime/assets.h"
#include "runtime/codec.h"
#include "runtime/log.h"

namespace {

constexpr const char* kLocaleFile = "locale.csv";

struct TranslationTable {
  rt::CsvGrid rows;                               // the whole file, heading row included
  std::unordered_map<std::string, size_t> index;  // key -> first row holding it
  std::array<size_t, kLanguageCount> column{};    // locale -> its column, found by its heading
  size_t width = 0;                               // cells of the heading row
  std::vector<std::string> problems;              // short rows, missing headings
};

TranslationTable& table() {
  static TranslationTable t;
  return t;
}

const std::vector<std::string>* row_of(std::string_view key) {
  const TranslationTable& t = table();
  auto it = t.index.find(std::string(key));
  return it == t.index.end() ? nullptr : &t.rows[it->second];
}

size_t column_of(int locale) {
  const int l = locale < 0 || locale >= kLanguageCount ? 0 : locale;
  return table().column[static_cast<size_t>(l)];
}

// A row shorter than the language's column shows the English line rather than nothing, so a
// half-translated row is still readable. (A short row is reported when the table is built: which
// of its cells is missing cannot be told from the row.)
const std::string& cell_for_locale(const std::vector<std::string>& row, int locale) {
  static const std::string empty;
  const size_t col = column_of(locale);
  if (col < row.size()) return row[col];
  if (const size_t english = column_of(0); english < row.size()) return row[english];
  if (row.size() > 1) return row[1];
  return empty;
}

// Columns are found by the language names of the heading row, so a file whose columns were moved
// (or a row of an editor that added one) still gives each language its own line. A language the
// heading lacks keeps its place in locale order.
void find_columns(TranslationTable& t, const std::string& file) {
  const std::vector<std::string> none;
  const std::vector<std::string>& heading = t.rows.empty() ? none : t.rows[0];
  t.width = heading.size();
  for (const LanguageRow& lang : LanguageTable()) {
    const size_t fallback = 1 + static_cast<size_t>(lang.locale);
    size_t col = fallback;
    bool found = false;
    for (size_t c = 1; c < heading.size(); ++c)
      if (heading[c] == lang.name) {
        col = c;
        found = true;
        break;
      }
    if (!found)
      t.problems.push_back(file + ": no column headed \"" + std::string(lang.name) +
                           "\"; column " + std::to_string(fallback) + " is used");
    t.column[static_cast<size_t>(lang.locale)] = col;
  }
  // Short rows are one line however many there are: a column lost in every row would otherwise
  // be hundreds.
  constexpr size_t kRowsNamed = 3;
  size_t short_rows = 0;
  std::string first;
  for (size_t r = 1; r < t.rows.size(); ++r) {
    const std::vector<std::string>& row = t.rows[r];
    if (row.empty() || row.size() >= t.width) continue;
    if (++short_rows <= kRowsNamed)
      first += std::string(first.empty() ? "" : ", ") + "the row of \"" + row[0] + "\" (row " +
               std::to_string(r + 1) + ") has " + std::to_string(row.size()) + " cells";
  }
  if (short_rows > 0)
    t.problems.push_back(file + ": " + std::to_string(short_rows) + " rows are shorter than the " +
                         "heading of " + std::to_string(t.width) + " cells (" + first +
                         (short_rows > kRowsNamed ? ", ..." : "") +
                         "); their languages past the end show English");
}

// The rest of a file whose quoted cell never closes, read from the line after the one where the
// quote opened: each row gives only its key and English, since which of its cells the stray quote
// shifted cannot be told. Appended to the rows; returns how many rows it added.
size_t read_past_fault(TranslationTable& t, const std::filesystem::path& file, int fault_line) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = 0;
  for (int line = 1; line <= fault_line && at != std::string::npos; ++line) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  if (at == std::string::npos || at >= text.size()) return 0;
  const size_t english = t.column[0];
  size_t added = 0;
  // Every further fault skips one more line, so this ends.
  for (std::string_view rest = std::string_view(text).substr(at); !rest.empty();) {
    rt::CsvResult more = rt::csv_parse(rest);
    for (std::vector<std::string>& row : more.rows) {
      if (row.empty()) continue;
      if (row.size() > english + 1) row.resize(english + 1);
      t.index.try_emplace(row[0], t.rows.size());
      t.rows.push_back(std::move(row));
      ++added;
    }
    if (more) break;
    size_t skip = 0;
    for (int line = 1; line <= more.error_line && skip != std::string_view::npos; ++line) {
      skip = rest.find('\n', skip);
      if (skip != std::string_view::npos) ++skip;
    }
    rest = skip == std::string_view::npos ? std::string_view{} : rest.substr(skip);
  }
  return added;
}

}  // namespace

std::string TextSubstitute(std::string_view line, std::string_view a) {
  static constexpr std::string_view kPlaceholder = "{a}";
  std::string out;
  out.reserve(line.size() + a.size());
  size_t pos = 0;
  while (true) {
    const size_t hit = line.find(kPlaceholder, pos);
    if (hit == std::string::npos) break;
    out.append(line, pos, hit - pos);
    out.append(a);
    pos = hit + kPlaceholder.size();
  }
  out.append(line, pos, std::string::npos);
  return out;
}

void InitTranslations() {
  const std::filesystem::path file = rt::asset_path(kLocaleFile);
  if (file.empty()) {
    table() = TranslationTable{};
    rt::log_once("translations: no locale.csv in any asset root; texts show their keys");
    return;
  }
  InitTranslations(file);
}

void InitTranslations(const std::filesystem::path& file) {
  // Swapping in a fresh table releases the old one, so rebuilding does not grow memory.
  TranslationTable fresh;
  rt::CsvResult csv = rt::csv_load(file);
  if (!csv && csv.rows.empty()) {
    rt::log("translations: cannot read " + file.string() + " (line " +
            std::to_string(csv.error_line) + "): " + csv.error + "; texts show their keys");
    table() = std::move(fresh);
    return;
  }
  fresh.rows = std::move(csv.rows);
  for (size_t r = 0; r < fresh.rows.size(); ++r) {
    if (fresh.rows[r].empty()) continue;
    fresh.index.try_emplace(fresh.rows[r][0], r);  // an earlier row of the same key stays
  }
  find_columns(fresh, file.string());
  if (!csv) {
    const size_t whole = fresh.rows.size() - 1;
    const size_t rest = read_past_fault(fresh, file, csv.error_line);
    fresh.problems.push_back(file.string() + ": " + csv.error + "; the " + std::to_string(whole) +
                             " rows before it are read whole, the " + std::to_string(rest) +
                             " after it in English only");
  }
  for (const std::string& p : fresh.problems) rt::log("translations: " + p);
  table() = std::move(fresh);
}

std::string Text(std::string_view key) {
  return Text(key, std::string_view{});
}

std::string Text(std::string_view key, std::string_view a) {
  const std::vector<std::string>* row = row_of(key);
  if (!row) return std::string(key);
  return TextSubstitute(cell_for_locale(*row, global.locale), a);
}

int TranslationRowCount() {
  return static_cast<int>(table().rows.size());
}

bool TranslationHasKey(std::string_view key) {
  return row_of(key) != nullptr;
}

std::string TranslationCell(std::string_view key, int locale) {
  const std::vector<std::string>* row = row_of(key);
  if (!row || locale < 0 || locale >= kLanguageCount) return {};
  const size_t col = column_of(locale);
  if (col >= row->size()) return {};
  return (*row)[col];
}

const std::vector<std::string>& TranslationProblems() {
  return table().problems;
}
