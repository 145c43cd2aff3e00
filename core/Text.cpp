#include "core/Text.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/codec.h"
#include "runtime/log.h"

namespace {

constexpr const char* kLocaleFile = "locale.csv";

struct TranslationTable {
  rt::CsvGrid rows;                               // the whole file, heading row included
  std::unordered_map<std::string, size_t> index;  // key -> first row holding it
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

// A row shorter than the language's column shows the English line rather than nothing, so a
// half-translated row is still readable.
const std::string& cell_for_locale(const std::vector<std::string>& row, int locale) {
  static const std::string empty;
  const size_t col = 1 + static_cast<size_t>(locale < 0 ? 0 : locale);
  if (col < row.size()) return row[col];
  if (row.size() > 1) return row[1];
  return empty;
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
  if (!csv) {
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
  const size_t col = 1 + static_cast<size_t>(locale);
  if (!row || col >= row->size()) return {};
  return (*row)[col];
}
