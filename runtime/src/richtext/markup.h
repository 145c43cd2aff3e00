// The rich-text parser and line breaker, kept free of the font and sprite tables (names are
// looked up through callbacks, widths asked of a callback) so that they can be fuzzed alone.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "runtime/richtext.h"

namespace rt::richtext {

/// How tag names are resolved: a font or a sprite by name; false when there is none.
struct TagLookup {
  std::function<bool(std::string_view, Font&)> font;
  std::function<bool(std::string_view, Sprite&)> sprite;
};

/// A colour by its game name (c_red, c_white, ...).
bool colour_by_name(std::string_view name, Colour& out);

/// Parses markup into characters, inline sprites and breaks; unknown or unclosed tags stay text.
std::vector<RichTextItem> parse_markup(std::string_view text, const TagLookup& lookup);

struct LineSpan {
  size_t begin = 0, end = 0;  // items [begin, end), trailing spaces at a wrap left out
  double width = 0;
};

/// Breaks items into lines at breaks and, with wrap > 0, where the next item would pass wrap
/// pixels: after the last space, or between CJK characters; a word wider than a line breaks where
/// it must. x receives each item's pen position within its line.
std::vector<LineSpan> break_lines(const std::vector<RichTextItem>& items,
                                  const std::function<double(const RichTextItem&)>& advance,
                                  double wrap, std::vector<double>& x);

}  // namespace rt::richtext
