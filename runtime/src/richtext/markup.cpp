// Markup and line breaking. Anything that is not a well-formed tag we know stays visible text:
// a translator's stray bracket must show, never eat the rest of a line.
#include "richtext/markup.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace rt::richtext {

namespace {

// Longer bracketed runs are text: real tags are short names.
constexpr size_t kMaxTagBytes = 64;
// The same bound as the four digits split_sprite accepts, so the running value there stays far
// from overflowing an int.
constexpr int kMaxSpriteFrame = 9999;

struct NamedColour {
  std::string_view name;
  Colour colour;
};

// The literal values hold red in the low byte, so 0x000080 is maroon and 0x800000 is navy, the
// reverse of the digit order in a #rrggbb tag.
constexpr std::array<NamedColour, 20> kColours{{
    {"c_aqua", c_aqua},     {"c_black", c_black},   {"c_blue", c_blue},
    {"c_dkgray", c_dkgray}, {"c_dkgrey", c_dkgray}, {"c_fuchsia", c_fuchsia},
    {"c_gray", c_gray},     {"c_grey", c_gray},     {"c_green", c_green},
    {"c_lime", c_lime},     {"c_ltgray", c_ltgray}, {"c_ltgrey", c_ltgray},
    {"c_maroon", 0x000080}, {"c_navy", 0x800000},   {"c_olive", 0x008080},
    {"c_orange", c_orange}, {"c_purple", 0x800080}, {"c_red", c_red},
    {"c_silver", 0xC0C0C0}, {"c_white", c_white},
}};
constexpr std::array<NamedColour, 2> kMoreColours{{{"c_teal", 0x808000}, {"c_yellow", c_yellow}}};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes exactly "#" and six digits of either case, and leaves out alone on failure. "#FF8000"
// gives 255, 128, 0.
bool hex_colour(std::string_view tag, Colour& out) {
  if (tag.size() != 7 || tag[0] != '#') return false;
  int v[6];
  for (int i = 0; i < 6; ++i)
    if ((v[i] = hex_digit(tag[static_cast<size_t>(i) + 1])) < 0) return false;
  out = make_colour_rgb(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
  return true;
}

// "name" or "name,frame" with a small non-negative frame number.
bool split_sprite(std::string_view tag, std::string_view& name, int& frame) {
  const size_t comma = tag.find(',');
  // With no comma the count is npos, and substr then takes the whole tag as the name.
  name = tag.substr(0, comma);
  frame = 0;
  if (name.empty()) return false;
  if (comma == std::string_view::npos) return true;
  const std::string_view digits = tag.substr(comma + 1);
  // Length is checked before the digits are summed, so a long run cannot overflow frame.
  // "spr,0012" gives frame 12, while "spr," is refused.
  if (digits.empty() || digits.size() > 4) return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    frame = frame * 10 + (c - '0');
  }
  return frame <= kMaxSpriteFrame;
}

bool is_space(const RichTextItem& it) {
  return it.kind == RichTextItem::Kind::Char && (it.cp == U' ' || it.cp == U'\t');
}

bool is_cjk(const RichTextItem& it) {
  if (it.kind != RichTextItem::Kind::Char) return false;
  const char32_t c = it.cp;
  // Radicals, CJK punctuation, kana, ideographs; compatibility ideographs; full-width forms.
  // Hangul is left out: Korean breaks at spaces.
  return (c >= 0x2E80 && c <= 0x9FFF && !(c >= 0x3130 && c <= 0x318F)) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool in(std::u32string_view set, const RichTextItem& it) {
  return it.kind == RichTextItem::Kind::Char && set.find(it.cp) != std::u32string_view::npos;
}

// A line must not start with closing punctuation or a small kana, nor end with an opening one.
constexpr std::u32string_view kNoBreakBefore =
    U"、。，．・：；？！ー」』）】〉》〕〗〙〟｝］ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝ"
    U"ゞヽヾ…‥),.!?:;";
constexpr std::u32string_view kNoBreakAfter = U"「『（【〈《〔〖〘〝｛［(";

// Needs j >= 1, as it reads the item before. One CJK neighbour is enough, so a break may fall
// between a Latin letter or a sprite and an ideograph, but not before a closing mark or after an
// opening one.
bool cjk_break_before(const std::vector<RichTextItem>& items, size_t j) {
  const RichTextItem& prev = items[j - 1];
  const RichTextItem& cur = items[j];
  return (is_cjk(prev) || is_cjk(cur)) && !in(kNoBreakBefore, cur) && !in(kNoBreakAfter, prev);
}

}  // namespace

// Matches exactly, case included, and writes out only when the name is found.
bool colour_by_name(std::string_view name, Colour& out) {
  for (const NamedColour& n : kColours)
    if (n.name == name) return out = n.colour, true;
  for (const NamedColour& n : kMoreColours)
    if (n.name == name) return out = n.colour, true;
  return false;
}

// One pass with a current colour and font that each character copies as it is added. Characters
// and sprites share one running index, which the typing effect counts by; breaks take none.
std::vector<RichTextItem> parse_markup(std::string_view text, const TagLookup& lookup) {
  std::vector<RichTextItem> items;
  bool has_colour = false;
  Colour colour = c_white;
  Font font;
  int index = 0;
  auto add_char = [&](char32_t cp) {
    RichTextItem it;
    it.cp = cp;
    it.has_colour = has_colour;
    it.colour = colour;
    it.font = font;
    it.index = index++;
    items.push_back(it);
  };
  // Applies a well-formed tag we know; false leaves it to be shown as text.
  auto apply = [&](std::string_view tag) {
    if (tag == "/") {
      // There is no stack of styles: a closing tag returns to the default, not to the tag before.
      // In "[c_red]a[c_blue]b[/c]c" the last letter has no colour of its own.
      has_colour = false;
      font = Font{};
      return true;
    }
    if (tag == "/c" || tag == "/colour" || tag == "/color") {
      has_colour = false;
      return true;
    }
    if (tag == "/f" || tag == "/font") {
      font = Font{};
      return true;
    }
    Colour c;
    if (hex_colour(tag, c) || colour_by_name(tag, c)) {
      has_colour = true;
      colour = c;
      return true;
    }
    Font f;
    // The order of these tests settles clashes: a name that is both a font and a sprite is read as
    // the font. Either callback may be empty, hence the test before the call.
    if (lookup.font && lookup.font(tag, f) && f.valid()) {
      font = f;
      return true;
    }
    std::string_view name;
    int frame = 0;
    Sprite s;
    if (split_sprite(tag, name, frame) && lookup.sprite && lookup.sprite(name, s) && s.valid()) {
      RichTextItem it;
      it.kind = RichTextItem::Kind::Sprite;
      it.sprite = s;
      it.frame = frame;
      it.index = index++;
      items.push_back(it);
      return true;
    }
    return false;
  };

  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    // Dropping the carriage return makes "\r\n" a single break.
    if (*p == '\r') {
      ++p;
      continue;
    }
    if (*p == '\n') {
      ++p;
      RichTextItem br;
      br.kind = RichTextItem::Kind::Break;
      items.push_back(br);
      continue;
    }
    if (*p == '[') {
      // A doubled bracket gives one visible bracket and skips both, so "[[c_red]" shows as
      // "[c_red]" and sets no colour.
      if (p + 1 < end && p[1] == '[') {
        add_char(U'[');
        p += 2;
        continue;
      }
      // The extra byte lets the closing bracket of a tag of exactly kMaxTagBytes be found, and the
      // minimum keeps the search inside the text.
      const size_t room = std::min(static_cast<size_t>(end - p - 1), kMaxTagBytes + 1);
      const char* close = static_cast<const char*>(std::memchr(p + 1, ']', room));
      if (close) {
        const std::string_view tag(p + 1, static_cast<size_t>(close - p - 1));
        // A bracket inside the candidate means the first one was stray. In "[a [c_red]b" the outer
        // bracket becomes text and [c_red] still applies when the loop reaches it.
        if (tag.find_first_of("[\n") == std::string_view::npos && !tag.empty() && apply(tag)) {
          p = close + 1;
          continue;
        }
      }
      // Not a tag: the bracket is text, and what follows it is read as text too.
      add_char(U'[');
      ++p;
      continue;
    }
    add_char(utf8_decode(p, end));
  }
  return items;
}

// Each paragraph between breaks is filled greedily. Even an empty item list gives one empty line,
// so the result is never empty. Breaks and trimmed spaces keep x at 0.
std::vector<LineSpan> break_lines(const std::vector<RichTextItem>& items,
                                  const std::function<double(const RichTextItem&)>& advance,
                                  double wrap, std::vector<double>& x) {
  std::vector<LineSpan> lines;
  x.assign(items.size(), 0.0);
  std::vector<double> adv(items.size(), 0.0);
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].kind != RichTextItem::Kind::Break) adv[i] = advance(items[i]);

  // Trims trailing spaces from every line, wrapped or not, so width covers only what is left and
  // centred or right-aligned lines sit true.
  auto emit = [&](size_t begin, size_t end) {
    while (end > begin && is_space(items[end - 1])) --end;
    LineSpan l{begin, end, 0};
    for (size_t i = begin; i < end; ++i) {
      x[i] = l.width;
      l.width += adv[i];
    }
    lines.push_back(l);
  };
  auto paragraph = [&](size_t p0, size_t p1) {
    if (wrap <= 0 || p0 == p1) {
      emit(p0, p1);
      return;
    }
    size_t i = p0;
    while (i < p1) {
      const size_t start = i;
      double width = 0;
      // The best break so far: the line ends at best_end and the next begins at best_next, which
      // differ when a space is dropped between them. best_end still at start means no usable
      // break.
      size_t best_end = start, best_next = start;
      size_t j = start;
      for (; j < p1; ++j) {
        if (is_space(items[j])) {
          best_end = j;
          best_next = j + 1;
          width += adv[j];  // spaces may hang past the edge; they are dropped at a break
          continue;
        }
        // Must come before the width test, so that the item that overflows can itself open the
        // next line. Three ideographs 10 wide with wrap 25 break before the third.
        if (j > start && cjk_break_before(items, j)) best_end = best_next = j;
        // The first item is let through at any width; otherwise an item wider than wrap would
        // leave i where it was and the loop would never end.
        if (j > start && width + adv[j] > wrap) break;
        width += adv[j];
      }
      if (j == p1) {
        emit(start, p1);
        i = p1;
      } else if (best_end > start) {
        // With items 10 wide and wrap 35, "ab cd" overflows at c (30 + 10), so "ab" is emitted
        // with width 20 and the next line starts at c.
        emit(start, best_end);
        i = best_next;
      } else {
        emit(start, j);
        i = j;
      }
      while (i < p1 && is_space(items[i])) ++i;
    }
  };
  size_t p0 = 0;
  // Runs one past the last item to close the final paragraph, so text ending in a break gets an
  // empty last line.
  for (size_t i = 0; i <= items.size(); ++i) {
    if (i == items.size() || items[i].kind == RichTextItem::Kind::Break) {
      paragraph(p0, i);
      p0 = i + 1;
    }
  }
  return lines;
}

}  // namespace rt::richtext

namespace rt {

// Only the opening bracket needs doubling, since a closing one without it is read as text: "a[b]"
// becomes "a[[b]".
std::string richtext_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '[') out += '[';
  }
  return out;
}

}  // namespace rt
