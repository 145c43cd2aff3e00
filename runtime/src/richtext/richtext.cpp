// RichText: parsing and layout cached until the text or a layout setting changes, glyphs drawn
// one by one so that each can ease in on its own.
#include "runtime/richtext.h"

#include <algorithm>
#include <cmath>

#include "gfx/raster.h"
#include "richtext/markup.h"
#include "utf8.h"
#include "runtime/assets.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/math.h"

namespace rt {

namespace {

// The reveal count is a sum of speeds like 0.6; without a hair of slack, 5 x 0.6 would reveal 2.
constexpr double kRevealSlack = 1e-9;
// What line_text shows for an inline sprite.
constexpr char32_t kObjectReplacement = 0xFFFC;

// Never fails: an invalid or unknown font falls back to the built-in one, so callers can use the
// reference unchecked.
const FontData& font_or_builtin(Font f) {
  const FontData* d = font_data(f);
  return d ? *d : gfx::builtin_font();
}

// As plain text finds it; a tab stands as a space.
const Glyph* find_glyph(const FontData& f, char32_t cp) {
  return gfx::find_glyph(f, cp == U'\t' ? U' ' : cp);
}

// Rounds as plain text places its glyphs (halves go up-left), so both kinds of text line up.
double whole(double v) {
  // 2.5 gives 2, 2.6 gives 3 and -0.5 gives -1, where std::round would give 3 for the first.
  return std::ceil(v - 0.5);
}

}  // namespace

// None returns 1 even at t = 0, so the character is at rest from its first frame. A kind outside
// the enum falls past the switch and acts as linear.
double type_ease(int kind, double t) {
  // The entrances are the "out" halves of the standard easings: fast start, soft landing.
  t = std::clamp(t, 0.0, 1.0);
  switch (static_cast<TypeEase>(kind)) {
    case TypeEase::None: return 1;
    case TypeEase::Linear: return t;
    case TypeEase::Quad: return ease(Ease::OutQuad, t);
    case TypeEase::Cubic: return ease(Ease::OutCubic, t);
    case TypeEase::Quart: return ease(Ease::OutQuart, t);
    case TypeEase::Quint: return ease(Ease::OutQuint, t);
    case TypeEase::Sine: return ease(Ease::OutSine, t);
    case TypeEase::Expo: return ease(Ease::OutExpo, t);
    case TypeEase::Circ: return ease(Ease::OutCirc, t);
    case TypeEase::Back: return ease(Ease::OutBack, t);
    case TypeEase::Elastic: return ease(Ease::OutElastic, t);
    case TypeEase::Bounce: return ease(Ease::OutBounce, t);
  }
  return t;
}

RichText::RichText(std::string_view text) : text_(text) {}

// The same text keeps its reveal going, so this can be called every frame; restart begins again
// even when the text is equal.
void RichText::set_text(std::string_view text) {
  if (text == text_) return;
  restart(text);
}

void RichText::restart(std::string_view text) {
  text_.assign(text);
  // Lets reveal_to notice that a character callback has replaced the text under its loop.
  ++generation_;
  parsed_ = laid_out_ = false;
  progress_ = 0;
  shown_ = 0;
  frame_ = 0;
  revealed_at_.clear();
}

void RichText::set_font(Font f) {
  font_ = f;
  // Only the layout goes stale. Tags do not depend on the base font, so the parsed items stay.
  laid_out_ = false;
}

void RichText::set_colour(Colour c) {
  colour_ = c;
}

void RichText::set_wrap(double width) {
  wrap_ = width;
  laid_out_ = false;
}

void RichText::set_line_height(double height) {
  line_height_ = height;
  laid_out_ = false;
}

// Alignment is applied in draw, so the cached lines stay valid.
void RichText::set_align(HAlign h, VAlign v) {
  halign_ = h;
  valign_ = v;
}

// Runs on first need from the const queries and fills cached members, so anything that reads
// items_ or count_ must call this or layout first.
void RichText::parse() const {
  if (parsed_) return;
  richtext::TagLookup lookup;
  lookup.font = [](std::string_view name, Font& f) {
    f = font_find(name);
    return f.valid();
  };
  lookup.sprite = [](std::string_view name, Sprite& s) {
    // A tag that names no sprite may be a colour or plain text: no lookup to warn about.
    s = sprite_exists(name) ? sprite_find(name) : Sprite{};
    return s.valid();
  };
  items_ = richtext::parse_markup(text_, lookup);
  count_ = 0;
  for (const Item& it : items_) count_ += it.index >= 0;
  // No box shows the rest, and typing and drawing it every frame is what a runaway line costs.
  if (count_ > kLongestTextCharacters) {
    // Indexes rise in item order, so everything from the first one past the limit can go, breaks
    // included. count_ above the limit means such an item exists.
    const auto past = std::find_if(items_.begin(), items_.end(), [](const Item& it) {
      return it.index >= kLongestTextCharacters;
    });
    items_.erase(past, items_.end());
    count_ = kLongestTextCharacters;
    std::string start = text_.substr(0, 40);
    for (char& c : start)
      if (c == '\n' || c == '\r') c = ' ';
    warn("rich text: a text of more than " + std::to_string(kLongestTextCharacters) +
         " characters was cut (" + std::to_string(text_.size()) + " bytes, starting \"" + start +
         "\")");
  }
  parsed_ = true;
  laid_out_ = false;
}

void RichText::layout() const {
  parse();
  // Without a font of its own the text follows the current draw font, so a change of that font
  // between calls also forces a new layout.
  const Font base = font_.valid() ? font_ : draw_get_font();
  if (laid_out_ && base == laid_font_) return;
  laid_font_ = base;
  const FontData& bf = font_or_builtin(base);
  // Any negative height means the font's own; zero is taken as given and stacks all lines on one
  // another.
  line_step_ = line_height_ >= 0 ? line_height_ : bf.line_height;
  base_ascent_ = bf.ascent;
  auto advance = [&](const Item& it) -> double {
    if (it.kind == Item::Kind::Sprite) return sprite_get_width(it.sprite);
    const Glyph* g = find_glyph(it.font.valid() ? font_or_builtin(it.font) : bf, it.cp);
    return g ? g->advance : 0;
  };
  // item_x_ comes back parallel to items_, and the spans are positions in items_, so both are only
  // good until the next parse.
  const std::vector<richtext::LineSpan> spans =
      richtext::break_lines(items_, advance, wrap_, item_x_);
  lines_.clear();
  for (const richtext::LineSpan& s : spans) lines_.push_back(Line{s.begin, s.end, s.width});
  laid_out_ = true;
}

double RichText::width() const {
  layout();
  double w = 0;
  for (const Line& l : lines_) w = std::max(w, l.width);
  return w;
}

// Empty lines count too, so an empty text is one line step high.
double RichText::height() const {
  layout();
  return line_step_ * static_cast<double>(lines_.size());
}

int RichText::line_count() const {
  layout();
  return static_cast<int>(lines_.size());
}

// A line number out of range gives an empty string. Spaces trimmed at the line's end are missing
// here.
std::string RichText::line_text(int line) const {
  layout();
  std::string out;
  if (line < 0 || line >= static_cast<int>(lines_.size())) return out;
  const Line& l = lines_[static_cast<size_t>(line)];
  for (size_t i = l.begin; i < l.end; ++i)
    utf8_append(out,
                          items_[i].kind == Item::Kind::Sprite ? kObjectReplacement : items_[i].cp);
  return out;
}

void RichText::draw(double x, double y, double alpha) const {
  layout();
  if (lines_.empty()) return;
  const double total_h = line_step_ * static_cast<double>(lines_.size());
  double top = 0;
  if (valign_ == VAlign::Middle) top = -total_h / 2;
  if (valign_ == VAlign::Bottom) top = -total_h;
  const FontData& bf = font_or_builtin(laid_font_);
  const int visible = characters_shown();
  gfx::text_ink_begin();
  // Starts inside out, so the first ink call sets every side, and if nothing is drawn x1 stays
  // below x0 and no box is noted.
  double ink_x0 = 1e18, ink_y0 = 1e18, ink_x1 = -1e18, ink_y1 = -1e18;
  auto ink = [&](double x0, double y0, double x1, double y1) {
    ink_x0 = std::min(ink_x0, x0);
    ink_y0 = std::min(ink_y0, y0);
    ink_x1 = std::max(ink_x1, x1);
    ink_y1 = std::max(ink_y1, y1);
  };

  for (size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    double left = 0;
    if (halign_ == HAlign::Center) left = -line.width / 2;
    if (halign_ == HAlign::Right) left = -line.width;
    const double line_y = whole(y + top + line_step_ * static_cast<double>(li));
    const double line_x = whole(x + left);
    for (size_t k = line.begin; k < line.end; ++k) {
      const Item& it = items_[k];
      // Hidden characters are skipped but were laid out with the rest, so lines neither shift nor
      // rewrap while the text types itself.
      if (it.index < 0 || it.index >= visible) continue;

      // Where the character is in its entrance: 1 is at rest.
      double p = 1;
      // Elapsed frames over smoothness_: revealed at frame 9 with smoothness 10, a character is
      // halfway in at frame 14.
      if (typing_ && smoothness_ > 0 && static_cast<size_t>(it.index) < revealed_at_.size())
        p = std::clamp(
            static_cast<double>(frame_ - revealed_at_[static_cast<size_t>(it.index)]) / smoothness_,
            0.0, 1.0);
      const double t = p >= 1 ? 1 : type_ease(entrance_.ease, p);
      // What is left of the entrance shrinks to nothing as t reaches 1: with dy 8 and t 0.25 the
      // character is still 6 pixels off.
      const double ox = entrance_.dx * (1 - t), oy = entrance_.dy * (1 - t);
      const double sx = lerp(entrance_.xscale, 1, t), sy = lerp(entrance_.yscale, 1, t);
      const double angle = entrance_.angle * (1 - t);
      double a = alpha;
      // alpha_duration is a share of the entrance and follows p, not the eased t. At 0.5 the fade
      // is over halfway through.
      if (p < 1 && entrance_.alpha_duration > 0)
        a *= std::clamp(p / entrance_.alpha_duration, 0.0, 1.0);
      const double pen = line_x + item_x_[k];

      if (it.kind == Item::Kind::Sprite) {
        const int w = sprite_get_width(it.sprite), h = sprite_get_height(it.sprite);
        // Sprites are centred on the line's height without changing it: one 20 high on a 16 pixel
        // line starts 2 pixels above.
        const double top_y = line_y + whole((line_step_ - h) / 2);
        const double cx = pen + w / 2.0, cy = top_y + h / 2.0;
        // Scaled and turned about the sprite's middle, wherever its origin is.
        const double ux = sprite_get_xoffset(it.sprite) - w / 2.0;
        const double uy = sprite_get_yoffset(it.sprite) - h / 2.0;
        // draw_sprite_ext places the origin, so the origin's offset from the middle is scaled and
        // turned as well to keep the middle still. At rest this comes to pen plus the x offset.
        const double rx = ux * sx * dcos(angle) + uy * sy * dsin(angle);
        const double ry = -ux * sx * dsin(angle) + uy * sy * dcos(angle);
        draw_sprite_ext(it.sprite, it.frame, cx + ox + rx, cy + oy + ry, sx, sy, angle, c_white, a);
        // The noted box uses resting places, so it does not wobble with the entrance.
        ink(pen, top_y, pen + w, top_y + h);
        continue;
      }
      const FontData& f = it.font.valid() ? font_or_builtin(it.font) : bf;
      const Glyph* g = find_glyph(f, it.cp);
      if (!g || g->bitmap.empty()) continue;
      // Glyphs of other fonts sit on the base font's baseline.
      const double gx = pen + g->xoff;
      // With a base ascent of 12, a glyph from a font with ascent 20 is raised by 8.
      const double gy = line_y + g->yoff + (base_ascent_ - f.ascent);
      gfx::ImageDraw d;
      d.image = &g->bitmap;
      d.sw = g->bitmap.width;
      d.sh = g->bitmap.height;
      d.tint = it.has_colour ? it.colour : colour_;
      d.alpha = a;
      if (t >= 1) {
        d.place = gfx::translation(gx, gy);
      } else {
        // The pivot is the middle of the advance and of the line, not of the bitmap, so a comma
        // and a capital turn about the same height.
        const double cx = pen + g->advance / 2.0, cy = line_y + line_step_ / 2;
        d.place = gfx::compose(
            gfx::translation(cx + ox, cy + oy),
            gfx::compose(gfx::rotate_scale(angle, sx, sy), gfx::translation(gx - cx, gy - cy)));
      }
      gfx::draw_image(d);
      ink(gx, gy, gx + g->bitmap.width, gy + g->bitmap.height);
    }
  }
  if (ink_x1 > ink_x0)
    gfx::text_box_note(text_, ink_x0, ink_y0, ink_x1, ink_y1, gfx::current_transform());
}

// Turns typing on without resetting what is already shown. Negative, infinite and NaN speeds
// become 0, at which tick reveals nothing; a smoothness of 0 means no entrance.
void RichText::set_speed(double characters_per_frame, int smoothness) {
  typing_ = true;
  speed_ = std::isfinite(characters_per_frame) ? std::max(0.0, characters_per_frame) : 0;
  smoothness_ = std::max(0, smoothness);
}

void RichText::tick() {
  parse();
  if (!typing_) return;
  // Goes on counting after the last character is revealed, so that the final entrances can finish.
  ++frame_;
  // Fractions carry over between frames: at speed 0.5 a character appears every second tick. The
  // cap stops progress at the end of the text.
  progress_ = std::min(progress_ + speed_, static_cast<double>(count_));
  reveal_to(static_cast<int>(std::floor(progress_ + kRevealSlack)), true);
}

// Reveals the rest without calling the character handler. Characters already typed keep their
// reveal frame and finish their entrance.
void RichText::skip() {
  parse();
  progress_ = count_;
  reveal_to(count_, false);
}

void RichText::reveal_to(int count, bool report) {
  count = std::min(count, count_);
  while (shown_ < count) {
    // Counted before the handler runs, so a handler that calls skip or tick does not reveal this
    // character twice. revealed_at_ gains one entry for each step of shown_.
    const int index = shown_++;
    // A skipped character is at rest at once; a typed one starts its entrance now.
    revealed_at_.push_back(report ? frame_ : frame_ - smoothness_);
    if (!report || !on_character_) continue;
    TypeCharacter c;
    c.index = index;
    c.sounds = &sounds_;
    // Breaks take up places in items_ but have no index, so the item has to be searched for. A
    // sprite is reported with code point 0.
    for (const Item& it : items_)
      if (it.index == index) {
        c.code_point = it.kind == Item::Kind::Char ? it.cp : 0;
        break;
      }
    const unsigned generation = generation_;
    on_character_(c);
    // The callback may have restarted this very text; the new reveal stands.
    if (generation != generation_) return;
  }
}

// True once every character is revealed, though the last may still be easing in. Also true for an
// empty text and when typing was never turned on.
bool RichText::typed() const {
  return characters_shown() >= length();
}

int RichText::characters_shown() const {
  parse();
  return typing_ ? shown_ : count_;
}

int RichText::length() const {
  parse();
  return count_;
}

// Lists each missing character once, in order of first appearance, ignoring control characters.
// There is no fallback here: with an unknown font every other character is missing.
std::vector<char32_t> font_covers(Font f, std::string_view utf8) {
  const FontData* d = font_data(f);
  std::vector<char32_t> missing;
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    const char32_t cp = utf8_decode(p, end);
    if (cp < 32 || cp == 0x7F) continue;
    if (d && d->glyph(cp)) continue;
    if (std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
  }
  return missing;
}

Font font_add_sprite(Sprite sprite, std::u32string glyphs, bool proportional, int sep) {
  const SpriteData* sd = sprite_data(sprite);
  if (!sd || sd->frames.empty()) {
    log("font_add_sprite: no such sprite (" + std::to_string(sprite.index) + ")");
    return Font{};
  }
  if (glyphs.size() > sd->frames.size())
    log("font_add_sprite: " + sd->def.name + " has " + std::to_string(sd->frames.size()) +
        " frames for " + std::to_string(glyphs.size()) + " glyphs; the rest are left out");
  FontData font;
  font.name = sd->def.name + " font";
  // The first frame sets the height for the whole font, and the ascent equals it, so the baseline
  // is the bottom edge of the frame.
  const int h = sd->frames.front().height;
  font.line_height = h;
  font.ascent = h;
  for (size_t i = 0; i < glyphs.size() && i < sd->frames.size(); ++i) {
    const Image& frame = sd->frames[i];
    // Finds the first and last columns with any visible pixel. r stays at -1 when the frame is
    // fully transparent.
    int l = frame.width, r = -1;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (pixel_alpha(frame.at(x, y)) != 0) {
          l = std::min(l, x);
          r = std::max(r, x);
        }
    Glyph g;
    if (r < 0) {
      g.advance = frame.width + sep;  // a space: its advance only
    } else if (proportional) {
      // Only the sides are trimmed; the full height keeps each letter at its place on the line.
      // With ink in columns 2 to 5 and sep 1, the bitmap is 4 wide and the advance 5.
      g.bitmap = Image(r - l + 1, frame.height);
      for (int y = 0; y < frame.height; ++y)
        for (int x = l; x <= r; ++x) g.bitmap.at(x - l, y) = frame.at(x, y);
      g.advance = r - l + 1 + sep;
    } else {
      g.bitmap = frame;
      g.advance = frame.width + sep;
    }
    font.glyphs.emplace_back(glyphs[i], std::move(g));
  }
  return font_add(std::move(font));
}

}  // namespace rt
