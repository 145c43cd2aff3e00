// Base64, CSV and JSON text codecs. Pure functions of their input: nothing here touches the
// runtime, so the fuzz target builds this file on its own.
#include "runtime/codec.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rt {

// --- Base64 --------------------------------------------------------------------------------------

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Reverse table: 0..63 for alphabet characters, -1 for everything else ('=' included, which the
// decoder handles by position).
constexpr std::array<std::int8_t, 256> make_reverse() {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i)
    t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return t;
}
constexpr std::array<std::int8_t, 256> kReverse = make_reverse();

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                            (static_cast<std::uint8_t>(bytes[i + 1]) << 8) |
                            static_cast<std::uint8_t>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest == 1) {
    const std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t v = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                            (static_cast<std::uint8_t>(bytes[i + 1]) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding may only close the final quartet: "xx==" or "xxx=".
    int pad = 0;
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    std::uint32_t v = 0;
    for (int k = 0; k < 4 - pad; ++k) {
      const int d = kReverse[static_cast<unsigned char>(text[i + static_cast<size_t>(k)])];
      if (d < 0) return std::nullopt;
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    if (pad == 0) {
      out += static_cast<char>((v >> 16) & 255);
      out += static_cast<char>((v >> 8) & 255);
      out += static_cast<char>(v & 255);
    } else if (pad == 1) {
      // 18 bits carry two bytes; the low 2 bits must be zero, so each byte string has one text.
      if (v & 3) return std::nullopt;
      v >>= 2;
      out += static_cast<char>((v >> 8) & 255);
      out += static_cast<char>(v & 255);
    } else {
      if (v & 15) return std::nullopt;
      v >>= 4;
      out += static_cast<char>(v & 255);
    }
  }
  return out;
}

std::string base64_decode_lenient(std::string_view text, size_t* damaged) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                           text.back() == '\t'))
    text.remove_suffix(1);
  // The padding that closes the text is not data; any other '=' is a damaged character.
  size_t data = text.size();
  for (int k = 0; k < 2 && data > 0 && text[data - 1] == '='; ++k) --data;
  size_t bad = 0;
  std::string out;
  out.reserve(data / 4 * 3 + 2);
  std::uint32_t v = 0;
  int held = 0;  // characters in v
  for (size_t i = 0; i < data; ++i) {
    int d = kReverse[static_cast<unsigned char>(text[i])];
    if (d < 0) {
      ++bad;
      d = 0;
    }
    v = (v << 6) | static_cast<std::uint32_t>(d);
    if (++held == 4) {
      out += static_cast<char>((v >> 16) & 255);
      out += static_cast<char>((v >> 8) & 255);
      out += static_cast<char>(v & 255);
      v = 0;
      held = 0;
    }
  }
  // A last group of 2 or 3 characters holds 1 or 2 bytes; a lone one holds none.
  if (held == 2) {
    out += static_cast<char>((v >> 4) & 255);
  } else if (held == 3) {
    out += static_cast<char>((v >> 10) & 255);
    out += static_cast<char>((v >> 2) & 255);
  }
  if (damaged) *damaged = bad;
  return out;
}

// --- CSV -----------------------------------------------------------------------------------------

CsvResult csv_parse(std::string_view text) {
  CsvResult result;
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  CsvGrid rows;
  std::vector<std::string> row;
  std::string cell;
  int line = 1;
  bool in_quotes = false;
  int quote_line = 0;
  bool row_open = false;  // something of the current row has been read (a final newline ends it)

  auto end_row = [&] {
    row.push_back(std::move(cell));
    cell.clear();
    rows.push_back(std::move(row));
    row.clear();
    row_open = false;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (in_quotes) {
      if (ch == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          in_quotes = false;
        }
      } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        // A line break inside a cell reads the same whichever line ending the file was saved with.
        cell += '\n';
        ++i;
        ++line;
      } else {
        if (ch == '\n') ++line;
        cell += ch;
      }
      continue;
    }
    switch (ch) {
      case '"':
        // A quote opens a quoted section anywhere in a cell; text before or after it is kept, so
        // a sloppy line such as `ab"c,d"` still reads rather than failing the whole table.
        in_quotes = true;
        quote_line = line;
        row_open = true;
        break;
      case ',':
        row.push_back(std::move(cell));
        cell.clear();
        row_open = true;
        break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        end_row();
        ++line;
        break;
      case '\n':
        end_row();
        ++line;
        break;
      default:
        cell += ch;
        row_open = true;
        break;
    }
  }
  if (in_quotes) {
    result.error_line = quote_line;
    result.error = "unterminated quoted cell starting on line " + std::to_string(quote_line);
    return result;
  }
  if (row_open) end_row();
  result.rows = std::move(rows);
  result.ok = true;
  return result;
}

// --- JSON ----------------------------------------------------------------------------------------

namespace {

// nlohmann-json parses any depth, but printing and comparing recurse: a hostile save file of a
// few hundred thousand brackets would parse and then overflow the stack wherever it was used.
constexpr int kMaxJsonDepth = 512;

// Deepest bracket nesting outside strings (a malformed text is left for the parser to report).
int json_depth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

JsonResult json_parse(std::string_view text) {
  JsonResult r;
  if (json_depth(text) > kMaxJsonDepth) {
    r.error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return r;
  }
  try {
    r.value = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    r.value.reset();
    r.error = e.what();
  }
  return r;
}

std::string json_stringify(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rt
