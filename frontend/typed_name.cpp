/*
 * Walks UTF-8 text one character at a time to count, cut, clean and judge names, and records
 * whether the keyboard was asked for. The text loops advance by the length decode_at reports,
 * which is at least 1, so they end on broken input too. A bad byte counts as one character in
 * CharCount and FirstChars, but CleanTyped drops it and BlankName ignores it.
 */
#include "frontend/typed_name.h"

#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/input.h"
#include "runtime/log.h"

namespace frontend {

namespace {

// The default value is the failure result: one byte taken, not valid, so decoding resumes at the
// next byte.
struct Decoded {
  char32_t cp = 0;
  size_t length = 1;  // bytes taken
  bool valid = false;
};

// One character at s[i]: overlong forms, surrogates and values past U+10FFFF are not UTF-8.
Decoded decode_at(std::string_view s, size_t i) {
  // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative and
  // pass for ASCII.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1, true};
  size_t n;
  char32_t cp, min;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return {};
  }
  if (i + n > s.size()) return {};
  for (size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return {};
    // Each following byte adds six bits: C3 A9 starts with 3 and becomes 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  // min is the smallest value that needs this many bytes, so C0 80, which decodes to 0, is
  // refused.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, n, true};
}

bool is_control(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

bool is_blank(char32_t cp) {
  switch (cp) {
    case 0x20: case 0xA0: case 0x1680: case 0x202F: case 0x205F: case 0x3000:  // spaces
    case 0x2028: case 0x2029:                                                  // separators
    case 0x200B: case 0x200C: case 0x200D: case 0x200E: case 0x200F:           // zero width, marks
    case 0x2060: case 0xFEFF:
      return true;
    default:
      return is_control(cp) || (cp >= 0x2000 && cp <= 0x200A);
  }
}

// A name is drawn in the language's main font; its fallbacks reach every character of the basic
// plane. With no font loaded at all there is nothing to ask, and every character is kept.
bool drawable(char32_t cp) {
  const rt::FontData* f = rt::font_data(global.fontMain);
  if (!f) f = rt::font_data(rt::font_find("fntMain"));
  return !f || f->glyph(cp) != nullptr;
}

struct KeyboardState {
  bool showing = false;
  int shows = 0;
};

KeyboardState& keyboard() {
  static KeyboardState k;
  return k;
}

}  // namespace

int CharCount(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += decode_at(s, i).length) ++n;
  return n;
}

std::string FirstChars(std::string_view s, int n) {
  size_t end = 0;
  // Zero or a negative n gives an empty string, and an n past the end gives the whole text.
  for (int k = 0; k < n && end < s.size(); ++k) end += decode_at(s, end).length;
  return std::string(s.substr(0, end));
}

std::string WithoutLastChar(std::string_view s) {
  const int n = CharCount(s);
  return n == 0 ? std::string() : FirstChars(s, n - 1);
}

std::string CleanTyped(std::string_view s, int max_chars) {
  std::string out;
  int kept = 0;
  // Only kept characters count towards the limit: "a", a tab and "b" with a limit of 2 still give
  // "ab".
  for (size_t i = 0; i < s.size() && (max_chars < 0 || kept < max_chars);) {
    const Decoded d = decode_at(s, i);
    if (d.valid && !is_control(d.cp) && drawable(d.cp)) {
      out.append(s.substr(i, d.length));
      ++kept;
    }
    i += d.length;
  }
  return out;
}

bool BlankName(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const Decoded d = decode_at(s, i);
    if (d.valid && !is_blank(d.cp)) return false;
    i += d.length;
  }
  return true;
}

std::string NameAsTyped(std::string_view s) {
  // Cutting comes before the blank test, so fifteen drawable spaces followed by a letter come back
  // empty.
  std::string name = CleanTyped(s, kNameMaxChars);
  return BlankName(name) ? std::string() : name;
}

void KeyboardShow() {
  keyboard().showing = true;
  // Counts every request, even when the keyboard is already showing.
  ++keyboard().shows;
  rt::keyboard_virtual_show();
  rt::keyboard_text_input(true);
  rt::log("on-screen keyboard shown");
}

void KeyboardHide() {
  keyboard().showing = false;
  rt::keyboard_virtual_hide();
  rt::keyboard_text_input(false);
}

bool KeyboardShowing() {
  return keyboard().showing;
}

void KeyboardDismissed() {
  // The keyboard is already gone, so only the record and the text input are switched off. The name
  // box can then ask for it again on a tap.
  keyboard().showing = false;
  rt::keyboard_text_input(false);
}

int KeyboardShowCount() {
  return keyboard().shows;
}

void KeyboardReset() {
  // Clears the record only; the runtime's text input stays as it was.
  keyboard() = KeyboardState{};
}

}  // namespace frontend
