// Text codecs for save files and data tables: Base64, CSV and a non-throwing JSON parse.
//
// These functions log nothing: a bad input is reported in the result and the caller, which knows
// which file it came from, writes the log line.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// --- Base64 (RFC 4648, standard alphabet, with padding, no line breaks) --------------------------

/// Encodes bytes as Base64 text.
std::string base64_encode(std::string_view bytes);
/// Decodes Base64 text; nullopt for a length that is not a multiple of 4, a character outside the
/// alphabet, misplaced padding or non-zero padding bits. Line breaks are not accepted either.
std::optional<std::string> base64_decode(std::string_view text);
/// Decodes as much of damaged Base64 text as can be told: a character outside the alphabet (or
/// padding before the end) stands for zero bits in its place, so the bytes around it still decode
/// where they were, and a cut final quartet gives the bytes it holds. `damaged`, when given, counts
/// the characters that were not Base64. Trailing line breaks and spaces are passed over.
std::string base64_decode_lenient(std::string_view text, size_t* damaged = nullptr);

// --- CSV -----------------------------------------------------------------------------------------

/// Rows of UTF-8 cells, each row as long as the file's line made it (rows may differ in length).
using CsvGrid = std::vector<std::vector<std::string>>;

/// Result of reading CSV: the whole grid, or an error and no grid at all.
struct CsvResult {
  CsvGrid rows;  // empty when !ok
  bool ok = false;
  int error_line =
      0;  // 1-based line of the file where the fault starts (0: no line, e.g. unreadable)
  std::string error;  // what is wrong, for the caller's log line
  explicit operator bool() const { return ok; }
};

/// Parses CSV text: cells separated by commas, rows by LF or CRLF; a cell in double quotes may hold
/// commas, line breaks (kept as "\n") and doubled quotes (one quote). A leading UTF-8 byte order
/// mark is skipped and a final line break does not start a row. An unterminated quote is an error.
CsvResult csv_parse(std::string_view text);
/// Reads and parses a CSV file: an absolute path as it is (asset files, via rt::asset_path), a
/// relative name inside the save area. A missing file is an error result.
CsvResult csv_load(const std::filesystem::path& name_or_path);

// --- JSON (nlohmann-json) ------------------------------------------------------------------------

/// Result of parsing JSON: the value, or the parser's message.
struct JsonResult {
  std::optional<nlohmann::json> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

/// Parses JSON text without throwing; trailing text after the value, or nesting deeper than 512
/// levels (printing such a value would overflow the stack), is an error.
JsonResult json_parse(std::string_view text);
/// Serialises JSON on one line; invalid UTF-8 in strings is replaced rather than thrown on.
std::string json_stringify(const nlohmann::json& value);

}  // namespace rt
