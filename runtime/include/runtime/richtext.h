// Rich text: a string with markup, laid out in lines and drawn, optionally typed out character
// by character.
//
// Markup (anything else in brackets is plain text, so a stray "[" never swallows a line):
//   [c_red] [c_white] ...   colour by name          [#RRGGBB]   colour by hex
//   [/c]                    back to the base colour [/f]        back to the base font
//   [/]                     back to both            [fntMain]   a font from the font manifest
//   [sName] [sName,2]       a sprite inline, frame 0 or the given frame, as wide as the sprite
//   [[                      a literal "["           "\n"        a line break
//
// Lines wrap at spaces; kana, kanji and other CJK characters may break anywhere between them (so
// Japanese wraps per character), except before closing punctuation such as "、" or "」".
//
// The typewriter counts characters (letters, spaces and inline sprites; not tags or line
// breaks). Each tick() reveals `speed` more of them; speed may change at any frame without
// restarting. Each revealed character eases in from an offset, scale, rotation and alpha over a
// number of frames, and is reported to the on_character callback (the dialogue code plays its
// blip through the audio API).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw.h"
#include "runtime/types.h"

namespace rt {

/// The sounds a typewriter offers per revealed character; the callback picks and plays.
struct TypeSounds {
  std::vector<Sound> sounds;  // one is chosen per character
  int overlap = 0;            // at most this many playing at once (0: no limit)
  double pitch_min = 1, pitch_max = 1;
};

/// What the on_character callback receives for each revealed character.
struct TypeCharacter {
  int index = 0;                       // from 0, in reveal order
  char32_t code_point = 0;             // 0 for an inline sprite
  const TypeSounds* sounds = nullptr;  // the typewriter's sounds (empty list when none are set)
};

/// Easing curves of the character entrance, by number; all ease out (fast start, soft landing).
enum class TypeEase {
  None = 0,  // the character appears at rest
  Linear = 1,
  Quad = 2,
  Cubic = 3,
  Quart = 4,
  Quint = 5,
  Sine = 6,
  Expo = 7,
  Circ = 8,
  Back = 9,      // overshoots a little
  Elastic = 10,  // springs past its place and settles
  Bounce = 11,
};
/// The eased progress (0..1 in, mostly 0..1 out) for an ease kind number; unknown kinds are linear.
double type_ease(int kind, double t);

/// How a revealed character comes in: it starts displaced, scaled and turned, and eases to rest.
struct TypeEntrance {
  int ease = static_cast<int>(TypeEase::None);
  double dx = 0, dy = 0;          // starting offset in pixels
  double xscale = 1, yscale = 1;  // starting scale
  double angle = 0;               // starting rotation in degrees
  double alpha_duration = 0;      // share of the entrance (0..1) spent fading in; 0: opaque at once
};

/// One parsed unit of rich text (the renderer's own bookkeeping, public for value semantics).
struct RichTextItem {
  enum class Kind : unsigned char { Char, Sprite, Break };
  Kind kind = Kind::Char;
  char32_t cp = 0;
  bool has_colour = false;  // false: the text's base colour
  Colour colour = c_white;
  Font font;  // invalid: the text's base font
  Sprite sprite;
  int frame = 0;
  int index = -1;  // reveal order; -1 for a line break
};

class RichText {
 public:
  RichText() = default;
  explicit RichText(std::string_view text);

  /// Sets the text; a different text starts the reveal again, the same one changes nothing.
  void set_text(std::string_view text);
  /// Sets the text and starts the reveal from nothing, even for the same text.
  void restart(std::string_view text);
  const std::string& text() const { return text_; }

  // --- Layout -------------------------------------------------------------------------------
  /// The font of untagged text (default: the draw font at layout time).
  void set_font(Font f);
  /// The colour of untagged text (default white); colour tags replace it.
  void set_colour(Colour c);
  /// Wrap width in pixels; -1 (default) does not wrap.
  void set_wrap(double width);
  /// Distance between lines in pixels; -1 (default) uses the base font's line height.
  void set_line_height(double height);
  void set_align(HAlign h, VAlign v);

  /// Width of the widest line, height of all lines, and the number of lines.
  double width() const;
  double height() const;
  int line_count() const;
  /// A laid-out line's characters as UTF-8 (an inline sprite shows as U+FFFC), for tests and logs.
  std::string line_text(int line) const;

  /// Draws at (x, y) as aligned, at the given alpha; only revealed characters show.
  void draw(double x, double y, double alpha = 1) const;

  // --- Typewriter ---------------------------------------------------------------------------
  /// Types characters_per_frame per tick(); smoothness is the frames a character takes to settle.
  /// Changing it keeps what is revealed. Without a call the text shows whole.
  void set_speed(double characters_per_frame, int smoothness = 0);
  double speed() const { return speed_; }
  void set_entrance(const TypeEntrance& e) { entrance_ = e; }
  void set_sounds(TypeSounds s) { sounds_ = std::move(s); }
  /// Called once per revealed character, in order (not by skip()).
  void on_character(std::function<void(const TypeCharacter&)> fn) { on_character_ = std::move(fn); }

  /// Advances the typewriter by one frame.
  void tick();
  /// Reveals everything at once, silently.
  void skip();
  /// Every character is revealed.
  bool typed() const;
  int characters_shown() const;
  /// Characters the text counts (letters, spaces, inline sprites).
  int length() const;

  using Item = RichTextItem;

 private:
  void parse() const;
  void layout() const;
  void reveal_to(int count, bool report);

  std::string text_;
  Font font_;
  Colour colour_ = c_white;
  double wrap_ = -1, line_height_ = -1;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;

  bool typing_ = false;
  double speed_ = 0;
  int smoothness_ = 0;
  double progress_ = 0;  // characters revealed, with the fraction of the next one
  int shown_ = 0;
  long frame_ = 0;                 // ticks since the reveal began
  std::vector<long> revealed_at_;  // the tick at which each shown character appeared
  unsigned generation_ = 0;        // counts restarts, so a callback that restarts is noticed
  TypeEntrance entrance_;
  TypeSounds sounds_;
  std::function<void(const TypeCharacter&)> on_character_;

  // Parse and layout caches; rebuilt when the text, the fonts or the layout settings change.
  mutable bool parsed_ = false, laid_out_ = false;
  mutable Font laid_font_;
  mutable std::vector<Item> items_;
  mutable int count_ = 0;
  struct Line {
    size_t begin = 0, end = 0;  // items [begin, end)
    double width = 0;
  };
  mutable std::vector<Line> lines_;
  mutable std::vector<double> item_x_;
  mutable double line_step_ = 12;
  mutable int base_ascent_ = 10;
};

/// Makes a text safe to put inside rich text: every "[" becomes a literal bracket.
std::string richtext_escape(std::string_view text);

/// Code points of the UTF-8 text that the font (with its fallbacks) cannot draw, each once, in
/// order of first appearance; line breaks and other control characters are not asked for.
std::vector<char32_t> font_covers(Font f, std::string_view utf8);

/// A font whose glyphs are the sprite's frames, one per character of glyphs, in order. A
/// proportional font trims each frame to its ink (an empty frame keeps its full width); sep is
/// added to every advance. Adding it again for the same sprite replaces it and keeps its id.
Font font_add_sprite(Sprite sprite, std::u32string glyphs, bool proportional, int sep);

}  // namespace rt
