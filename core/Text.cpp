#include "core/Text.h"

#include <algorithm>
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

// Line starts of text: the offset where line n (1-based) begins, or npos past the end.
size_t line_start(std::string_view text, int n) {
  size_t at = 0;
  for (int line = 1; line < n && at != std::string_view::npos; ++line) {
    at = text.find('\n', at);
    if (at != std::string_view::npos) ++at;
  }
  return at;
}

// A file whose quoted cell never closes: the rows before the line where the quote opened are read
// whole; each row after it gives only its key and English, since which of its cells the stray
// quote shifted cannot be told. Returns the table's rows and how many came after the fault.
rt::CsvGrid read_around_fault(const std::filesystem::path& file, int fault_line, size_t& after) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string_view all(text);
  rt::CsvResult before = rt::csv_parse(all.substr(0, line_start(all, fault_line)));
  rt::CsvGrid rows = before ? std::move(before.rows) : rt::CsvGrid{};
  after = 0;
  const size_t start = line_start(all, fault_line + 1);
  size_t from = start == std::string_view::npos ? all.size() : start;
  // Every further fault skips its line, so this ends.
  while (!rows.empty() && from < all.size()) {
    const std::string_view rest = all.substr(from);
    rt::CsvResult more = rt::csv_parse(rest);
    int fault = 0;
    if (!more) {
      fault = more.error_line;
      more = rt::csv_parse(rest.substr(0, line_start(rest, fault)));
    }
    for (std::vector<std::string>& row : more.rows) {
      if (row.empty()) continue;
      rows.push_back(std::move(row));
      ++after;
    }
    if (fault == 0) break;
    const size_t next = line_start(rest, fault + 1);
    if (next == std::string_view::npos) break;
    from += next;
  }
  return rows;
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

namespace {

// Placeholder sprites write captions given as "@key" in the current language; they are made
// again when the language or the table changes.
int& table_builds() {
  static int n = 0;
  return n;
}

void LookUpPlaceholderCaptions() {
  rt::sprite_caption_lookup_set([](std::string_view key) { return Text(key); },
                                [] { return table_builds() * kLanguageCount + global.locale; });
}

}  // namespace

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
  size_t after_fault = 0;
  if (!csv && csv.error_line > 0)
    csv.rows = read_around_fault(file, csv.error_line, after_fault);
  if (!csv && csv.rows.empty()) {
    rt::warn("translations: cannot read " + file.string() + " (line " +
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
    // Past the fault only the key and English are kept: the other languages show English.
    const size_t english = fresh.column[0];
    for (size_t r = fresh.rows.size() - after_fault; r < fresh.rows.size(); ++r)
      if (fresh.rows[r].size() > english + 1) fresh.rows[r].resize(english + 1);
    fresh.problems.push_back(file.string() + ": " + csv.error + "; the " +
                             std::to_string(fresh.rows.size() - 1 - after_fault) +
                             " rows before it are read whole, the " + std::to_string(after_fault) +
                             " after it in English only");
  }
  // A damaged table is a shipped file gone wrong: the first of its problems is a warning (on
  // stderr too, once for the file), the rest are in the log.
  for (size_t i = 0; i < fresh.problems.size(); ++i) {
    const std::string line = "translations: " + fresh.problems[i];
    if (i == 0)
      rt::warn(line + (fresh.problems.size() > 1
                           ? " (and " + std::to_string(fresh.problems.size() - 1) +
                                 " more problems in the log)"
                           : ""));
    else
      rt::log(line);
  }
  table() = std::move(fresh);
  ++table_builds();
  LookUpPlaceholderCaptions();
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
