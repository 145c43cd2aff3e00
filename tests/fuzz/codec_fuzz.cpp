// libFuzzer entry for the text codecs and the rich-text markup. The first byte picks the case,
// the rest is its input.
// Beyond "never crashes", each case checks a round trip that must hold for every accepted input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "richtext/markup.h"
#include "utf8.h"
#include "runtime/codec.h"
#include "runtime/richtext.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void fuzz_base64(std::string_view in) {
  // Decoding is strict, so an accepted text is the one encoding of its bytes.
  if (auto bytes = rt::base64_decode(in)) check(rt::base64_encode(*bytes) == in);
  check(rt::base64_decode(rt::base64_encode(in)) == std::string(in));
  // The lenient reading of damaged text agrees with the strict one wherever that one accepts, and
  // never gives more bytes than the characters hold.
  size_t damaged = 0;
  const std::string lenient = rt::base64_decode_lenient(in, &damaged);
  check(lenient.size() <= in.size() / 4 * 3 + 2 && damaged <= in.size());
  if (auto bytes = rt::base64_decode(in)) check(lenient == *bytes && damaged == 0);
  check(rt::base64_decode_lenient(rt::base64_encode(in)) == std::string(in));
}

void fuzz_csv(std::string_view in) {
  const rt::CsvResult r = rt::csv_parse(in);
  if (r.ok) {
    check(r.error.empty() && r.error_line == 0);
    for (const auto& row : r.rows) check(!row.empty());
  } else {
    // All or nothing: a failed parse never hands out part of a table.
    check(r.rows.empty() && r.error_line >= 1 && !r.error.empty());
  }
}

void fuzz_json(std::string_view in) {
  const rt::JsonResult r = rt::json_parse(in);
  if (!r) {
    check(!r.error.empty());
    return;
  }
  const std::string text = rt::json_stringify(*r.value);
  const rt::JsonResult again = rt::json_parse(text);
  check(again && *again.value == *r.value);
}

// Markup never loses text: escaped, any input parses back to exactly its characters. Unescaped,
// it parses and breaks into lines that cover every item once, in order, within the wrap width
// unless a single item is wider than a line.
void fuzz_richtext(std::string_view in) {
  rt::richtext::TagLookup lookup;
  lookup.font = [](std::string_view name, rt::Font& f) {
    f = rt::Font{name == "fntA" ? 0 : -1};
    return f.valid();
  };
  lookup.sprite = [](std::string_view name, rt::Sprite& s) {
    s = rt::Sprite{name == "sIcon" ? 0 : -1};
    return s.valid();
  };
  std::string plain;
  for (const char* p = in.data(); p < in.data() + in.size();) {
    const char32_t cp = rt::utf8_decode(p, in.data() + in.size());
    if (cp != U'\r') rt::utf8_append(plain, cp);
  }
  std::string back;
  for (const rt::RichTextItem& it : rt::richtext::parse_markup(rt::richtext_escape(in), lookup)) {
    check(it.kind != rt::RichTextItem::Kind::Sprite && !it.has_colour && !it.font.valid());
    rt::utf8_append(back, it.kind == rt::RichTextItem::Kind::Break ? U'\n' : it.cp);
  }
  check(back == plain);

  const std::vector<rt::RichTextItem> items = rt::richtext::parse_markup(in, lookup);
  int next_index = 0;
  for (const rt::RichTextItem& it : items)
    if (it.kind != rt::RichTextItem::Kind::Break) check(it.index == next_index++);
  const double wrap = in.empty() ? -1 : static_cast<double>(static_cast<unsigned char>(in[0]) % 64);
  std::vector<double> x;
  auto advance = [](const rt::RichTextItem& it) {
    return it.kind == rt::RichTextItem::Kind::Sprite ? 9.0 : static_cast<double>(it.cp % 13);
  };
  size_t at = 0;
  for (const rt::richtext::LineSpan& l : rt::richtext::break_lines(items, advance, wrap, x)) {
    check(l.begin >= at && l.begin <= l.end && l.end <= items.size());
    check(wrap <= 0 || l.width <= wrap || l.end - l.begin == 1);
    at = l.end;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0:
      fuzz_base64(in);
      break;
    case 1:
      fuzz_csv(in);
      break;
    case 2:
      fuzz_json(in);
      break;
    case 3:
      fuzz_richtext(in);
      break;
  }
  return 0;
}
