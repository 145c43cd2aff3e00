// Text: UTF-8 laid out in lines (breaks, wrapping, alignment) and drawn glyph by glyph, each
// glyph's white coverage tinted by the draw colour.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/raster.h"
#include "utf8.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/math.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace rt::gfx {

namespace {

const FontData& current_font() {
  const FontData* f = font_data(state().font);
  return f ? *f : builtin_font();
}

struct Line {
  std::vector<const Glyph*> glyphs;
  int width = 0;
};

int advance_of(const Glyph* g) {
  return g ? g->advance : 0;
}

// No box or screen is this wide: the rest of a longer line could never be seen, and drawing it
// glyph by glyph every frame is what made a runaway translation slow the game to a crawl.
constexpr int kWidestLinePx = 4096;

long layouts_made = 0;

const Image* g_watched = nullptr;
const Image* g_watched_also = nullptr;
std::vector<TextBox> g_boxes;
constexpr size_t kBoxesKept = 4096;
// What the watched target held before the text being drawn now.
std::vector<Pixel> g_before;
const Image* g_before_of = nullptr;

bool watching(const Target* t) {
  return g_watched && t && t->image && (t->image == g_watched || t->image == g_watched_also);
}

double brightness(Pixel p) {
  return 0.299 * static_cast<double>(p & 255u) + 0.587 * static_cast<double>((p >> 8) & 255u) +
         0.114 * static_cast<double>((p >> 16) & 255u);
}

// Drops the glyphs of a line past kWidestLinePx; true when some were dropped.
bool cut_to_widest(Line& l) {
  if (l.width <= kWidestLinePx) return false;
  int width = 0;
  size_t keep = 0;
  while (keep < l.glyphs.size() && width + advance_of(l.glyphs[keep]) <= kWidestLinePx)
    width += advance_of(l.glyphs[keep++]);
  l.glyphs.resize(keep);
  l.width = width;
  return true;
}

// The start of a text for a warning, on one line.
std::string shown_start(std::string_view text) {
  std::string start(text.substr(0, 40));
  for (char& c : start)
    if (c == '\n' || c == '\r') c = ' ';
  return start;
}

// Breaks at "\n" and, with wrap > 0, at the last space that keeps a line within wrap pixels; a
// word longer than a whole line breaks where it must. Spaces at a wrap point are dropped. A line
// wider than any box is cut, with a warning.
std::vector<Line> layout_fresh(const FontData& f, std::string_view text, double wrap) {
  ++layouts_made;
  std::vector<Line> lines;
  std::vector<char32_t> cps;
  std::vector<const Glyph*> glyphs;
  auto paragraph = [&] {
    const size_t n = cps.size();
    auto emit = [&](size_t from, size_t to) {
      while (to > from && cps[to - 1] == U' ') --to;
      Line l;
      l.glyphs.assign(glyphs.begin() + static_cast<long>(from),
                      glyphs.begin() + static_cast<long>(to));
      for (const Glyph* g : l.glyphs) l.width += advance_of(g);
      lines.push_back(std::move(l));
    };
    if (wrap <= 0 || n == 0) {
      Line l;
      l.glyphs = glyphs;
      for (const Glyph* g : l.glyphs) l.width += advance_of(g);
      lines.push_back(std::move(l));
      return;
    }
    size_t i = 0;
    while (i < n) {
      const size_t start = i;
      size_t j = i, last_space = 0;
      bool has_space = false;
      int width = 0;
      for (; j < n; ++j) {
        const int adv = advance_of(glyphs[j]);
        if (cps[j] == U' ') {
          last_space = j;
          has_space = true;
        } else if (j > start && width + adv > wrap) {
          break;
        }
        width += adv;
      }
      if (j == n) {
        emit(start, n);
        i = n;
      } else if (has_space) {
        emit(start, last_space);
        i = last_space + 1;
      } else {
        emit(start, j);
        i = j;
      }
      while (i < n && cps[i] == U' ') ++i;
    }
  };
  const char* p = text.data();
  const char* end = p + text.size();
  int characters = 0;
  bool too_long = false;
  while (p < end) {
    if (++characters > kLongestTextCharacters) {
      warn("text: a text of more than " + std::to_string(kLongestTextCharacters) +
           " characters was cut (" + std::to_string(text.size()) + " bytes, starting \"" +
           shown_start(text) + "\")");
      too_long = true;
      break;
    }
    const char32_t cp = utf8_decode(p, end);
    if (cp == U'\r') continue;
    if (cp == U'\n') {
      paragraph();
      cps.clear();
      glyphs.clear();
      continue;
    }
    cps.push_back(cp);
    glyphs.push_back(find_glyph(f, cp));
  }
  paragraph();
  bool cut = false;
  for (Line& l : lines) cut = cut_to_widest(l) || cut;
  if (cut && !too_long) {
    warn("text: a line wider than " + std::to_string(kWidestLinePx) + " px was cut (" +
         std::to_string(text.size()) + " bytes, starting \"" + shown_start(text) + "\")");
  }
  return lines;
}

// The same text is drawn many times a frame (outlines, shadows) and every frame, so its lines are
// kept until the text, the font or the wrap width changes. Glyph pointers stay valid until a font
// is added, replaced or unloaded, which the font generation tells.
struct LaidOut {
  const FontData* font = nullptr;
  unsigned generation = 0;
  double wrap = 0;
  std::string text;
  std::vector<Line> lines;
  unsigned long used = 0;  // 0: empty slot
};

constexpr size_t kLayoutsKept = 96;

const std::vector<Line>& layout(const FontData& f, std::string_view text, double wrap) {
  static std::array<LaidOut, kLayoutsKept> kept;
  static unsigned long clock = 0;
  const unsigned gen = font_generation();
  LaidOut* oldest = &kept[0];
  for (LaidOut& k : kept) {
    if (k.used && k.font == &f && k.generation == gen && k.wrap == wrap && k.text == text) {
      k.used = ++clock;
      return k.lines;
    }
    if (k.used < oldest->used) oldest = &k;
  }
  oldest->font = &f;
  oldest->generation = gen;
  oldest->wrap = wrap;
  oldest->text.assign(text);
  oldest->lines = layout_fresh(f, text, wrap);
  oldest->used = ++clock;
  return oldest->lines;
}

double line_step(const FontData& f, double sep) {
  return sep < 0 ? f.line_height : sep;
}

struct Colours {
  Colour c[4];  // top left, top right, bottom right, bottom left
  bool flat() const { return c[0] == c[1] && c[1] == c[2] && c[2] == c[3]; }
};

Colour mix(Colour a, Colour b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return make_colour_rgb(m(colour_get_red(a), colour_get_red(b)),
                         m(colour_get_green(a), colour_get_green(b)),
                         m(colour_get_blue(a), colour_get_blue(b)));
}

#if defined(__x86_64__) && defined(__GNUC__)
#define RT_HAVE_WIDE_BLIT 1
// Eight texels of a glyph row at a time while they are all clear or solid (a bitmap font's
// always are): solid ones take the colour, clear ones leave the target. Returns how many were
// done; the rest (from a group with a smoothed edge texel on) go one by one.
__attribute__((target("avx2"))) int blit_solid_x8(Pixel* out, const Pixel* in, int n,
                                                  Pixel solid) {
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i colour = _mm256_set1_epi32(static_cast<int>(solid));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i a =
        _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i)), alpha);
    const __m256i full = _mm256_cmpeq_epi32(a, alpha);
    const __m256i clear = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
    if (_mm256_movemask_epi8(_mm256_or_si256(full, clear)) != -1) return i;
    __m256i* o = reinterpret_cast<__m256i*>(out + i);
    _mm256_storeu_si256(o, _mm256_blendv_epi8(_mm256_loadu_si256(o), colour, full));
  }
  if (i == n) return n;
  // The last few (most glyphs are narrower than eight): only those lanes are read and written.
  const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i),
                                           _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i a = _mm256_and_si256(
      _mm256_maskload_epi32(reinterpret_cast<const int*>(in + i), lanes), alpha);
  const __m256i full = _mm256_cmpeq_epi32(a, alpha);
  const __m256i clear = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
  if (_mm256_movemask_epi8(_mm256_or_si256(full, clear)) != -1) return i;
  int* o = reinterpret_cast<int*>(out + i);
  _mm256_maskstore_epi32(o, _mm256_and_si256(lanes, full), colour);
  return n;
}
#endif

// Blits a glyph at whole target pixels: the path of nearly all text. Bitmap fonts have only
// clear and solid texels, so opaque text in the normal blend mode is a masked copy.
void blit_glyph(Image& dst, const Image& bmp, int x, int y, const Pipe& pipe, SpanFn span) {
  const int x0 = std::max(0, x), x1 = std::min(dst.width, x + bmp.width);
  const int y0 = std::max(0, y), y1 = std::min(dst.height, y + bmp.height);
  if (x0 >= x1) return;
  const bool plain =
      pipe.mode == BlendMode::Normal && pipe.shader == Shader::None && pipe.ta == 255;
  const Pixel solid =
      make_pixel(make_colour_rgb(static_cast<int>(pipe.tr), static_cast<int>(pipe.tg),
                                 static_cast<int>(pipe.tb)),
                 255);
  [[maybe_unused]] const bool wide = plain && wide_vectors();
  for (int py = y0; py < y1; ++py) {
    Pixel* out = dst.pixels.data() + static_cast<size_t>(py) * dst.width + x0;
    const Pixel* in = bmp.pixels.data() + static_cast<size_t>(py - y) * bmp.width + (x0 - x);
    if (!plain) {
      span(out, in, nullptr, x1 - x0, pipe);
      continue;
    }
    int i = 0;
#if defined(RT_HAVE_WIDE_BLIT)
    if (wide) i = blit_solid_x8(out, in, x1 - x0, solid);
#endif
    for (; i < x1 - x0; ++i) {
      const Pixel a = in[i] >> 24;
      if (a == 255)
        out[i] = solid;
      else if (a != 0)
        out[i] = blend_pixel(out[i], in[i], pipe);
    }
  }
}

// The box the glyphs drawn into a picture of their own covered, in its pixels.
struct DrawnBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
DrawnBox g_drawn;

void note_drawn(int x, int y, int w, int h) {
  g_drawn.x0 = std::min(g_drawn.x0, x);
  g_drawn.y0 = std::min(g_drawn.y0, y);
  g_drawn.x1 = std::max(g_drawn.x1, x + w);
  g_drawn.y1 = std::max(g_drawn.y1, y + h);
}

// Draws into the current target, or into `into` (a picture of the target's size) when given.
void draw_text_core(double x, double y, std::string_view text, double sep, double wrap,
                    double xscale, double yscale, double angle, const Colours& colours,
                    double alpha, Image* into = nullptr) {
  const Target* target = current_target();
  if (!target || !target->image || text.empty()) return;
  const FontData& f = current_font();
  const std::vector<Line>& lines = layout(f, text, wrap);
  const double step = line_step(f, sep);
  const double total_h = step * static_cast<double>(lines.size());
  int widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);

  const DrawState& st = state();
  double top = 0;
  if (st.valign == VAlign::Middle) top = -total_h / 2;
  if (st.valign == VAlign::Bottom) top = -total_h;
  double block_left = 0;
  if (st.halign == HAlign::Center) block_left = -widest / 2.0;
  if (st.halign == HAlign::Right) block_left = -widest;

  const Affine place = compose(translation(x, y), rotate_scale(angle, xscale, yscale));
  const Affine to_px = snapped(compose(current_transform(), place));
  // Text placed absurdly far away (or at NaN) is nowhere on any target.
  if (!(std::fabs(to_px.tx) < 1e8 && std::fabs(to_px.ty) < 1e8)) return;
  const bool whole_pixels = to_px.a == 1 && to_px.d == 1 && to_px.b == 0 && to_px.c == 0;
  Pipe pipe = make_pipe(colours.c[0], alpha);
  if (pipe.shader == Shader::Outline) pipe.shader = Shader::None;
  pipe.tint = true;
  const SpanFn span = span_function(pipe, false);
  Image& dst = into ? *into : *target->image;
  const bool watched = !into && watching(target);
  if (watched) text_ink_begin();
  double ink_x0 = 1e18, ink_y0 = 1e18, ink_x1 = -1e18, ink_y1 = -1e18;

  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    double left = 0;
    if (st.halign == HAlign::Center) left = -line.width / 2.0;
    if (st.halign == HAlign::Right) left = -line.width;
    const double line_y = top + step * static_cast<double>(li);
    double pen = left;
    for (const Glyph* g : line.glyphs) {
      if (!g) continue;
      const double gx = pen + g->xoff, gy = line_y + g->yoff;
      pen += g->advance;
      if (g->bitmap.empty()) continue;
      if (watched) {
        ink_x0 = std::min(ink_x0, gx);
        ink_y0 = std::min(ink_y0, gy);
        ink_x1 = std::max(ink_x1, gx + g->bitmap.width);
        ink_y1 = std::max(ink_y1, gy + g->bitmap.height);
      }
      if (!colours.flat()) {
        // A gradient over the whole block, sampled at the glyph's centre.
        const double fx =
            widest > 0 ? std::clamp((gx + g->bitmap.width / 2.0 - block_left) / widest, 0.0, 1.0)
                       : 0;
        const double fy =
            total_h > 0 ? std::clamp((gy + g->bitmap.height / 2.0 - top) / total_h, 0.0, 1.0) : 0;
        const Colour c =
            mix(mix(colours.c[0], colours.c[1], fx), mix(colours.c[3], colours.c[2], fx), fy);
        pipe.tr = c & 255u;
        pipe.tg = (c >> 8) & 255u;
        pipe.tb = (c >> 16) & 255u;
      }
      if (whole_pixels) {
        const int px = static_cast<int>(std::ceil(to_px.tx + gx - 0.5));
        const int py = static_cast<int>(std::ceil(to_px.ty + gy - 0.5));
        if (into) note_drawn(px, py, g->bitmap.width, g->bitmap.height);
        blit_glyph(dst, g->bitmap, px, py, pipe, span);
      } else {
        ImageDraw d;
        d.image = &g->bitmap;
        d.sw = g->bitmap.width;
        d.sh = g->bitmap.height;
        d.place = translation(gx, gy);
        draw_image_to(dst, to_px, d, pipe);
      }
    }
  }
  if (watched && ink_x1 > ink_x0) text_box_note(text, ink_x0, ink_y0, ink_x1, ink_y1, to_px);
}

Colours flat_colours(Colour c) {
  return Colours{{c, c, c, c}};
}

// An outlined text is drawn as up to a few dozen copies, every frame, on the front-end screens.
// Opaque text of a font with only clear and solid texels, at whole pixels in the normal blend
// mode, leaves pixels that do not depend on what was under it: the last copy to cover a pixel
// sets it to its colour. Such a text is drawn once into a clear picture and kept as the runs of
// pixels it set, which later frames copy back while nothing that shapes them has changed.
// Translucent, each copy blends its colour over a pixel it covers, so what a pixel becomes
// depends only on how many outline copies cover it and then how many times the fill does (the
// outline copies share one colour, and the fill comes last): those counts are kept instead, and
// later frames blend each run that many times, at whatever alpha the text has then (a prompt
// that pulses).
struct StampRun {
  std::uint32_t at = 0;     // first target pixel
  std::uint32_t count = 0;  // pixels in the run
  std::uint8_t outlines = 0, fills = 0;  // translucent: the copies covering each of its pixels
};

struct Stamp {
  std::string text;
  const FontData* font = nullptr;
  unsigned generation = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double x = 0, y = 0, dist = 0;
  int n = 0;
  Pixel fill = 0, outline = 0;
  Affine place;
  int width = 0, height = 0;
  bool kept = false;  // false: the font has smoothed texels, so the text is drawn copy by copy
  bool layered = false;  // kept as counts of copies (translucent), not as pixels
  std::vector<StampRun> runs;
  std::vector<Pixel> pixels;  // the runs' pixels, one after another
  unsigned long used = 0;     // 0: empty slot
};

constexpr size_t kStampsKept = 64;
long stamps_made = 0;

bool same_affine(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Normal and unshaded; opaque too unless `translucent` is allowed.
bool plain_pipe(Pipe p, bool translucent = false) {
  if (p.shader == Shader::Outline) p.shader = Shader::None;
  return p.mode == BlendMode::Normal && p.shader == Shader::None && (translucent || p.ta == 255);
}

// Every texel of the text's glyphs clear or solid; `white` also asks that the solid ones be white,
// so that a solid texel blended through a pipe is one constant colour.
bool hard_edged(const std::vector<Line>& lines, bool white = false) {
  for (const Line& l : lines)
    for (const Glyph* g : l.glyphs) {
      if (!g) continue;
      for (const Pixel p : g->bitmap.pixels) {
        const Pixel a = p >> 24;
        if (a != 0 && a != 255) return false;
        if (white && a == 255 && p != 0xFFFFFFFFu) return false;
      }
    }
  return true;
}

void outlined_copies(double x, double y, std::string_view text, double dist, Colour outline,
                     int n, Colour fill, double alpha, Image* into) {
  if (n > 0) {
    const double step = 360.0 / n;
    for (double a = 45; a < 405; a += step)
      draw_text_core(x + lengthdir_x(dist, a), y + lengthdir_y(dist, a), text, -1, -1, 1, 1, 0,
                     flat_colours(outline), alpha, into);
  }
  draw_text_core(x, y, text, -1, -1, 1, 1, 0, flat_colours(fill), alpha, into);
}

// Empties the stamp for a new text, and hands out the clear picture of the target's size a stamp
// is drawn into (whoever reads it leaves it clear again).
Image& fresh_stamp(Stamp& s, int width, int height) {
  ++stamps_made;
  static Image scratch;
  if (scratch.width != width || scratch.height != height) {
    scratch.width = width;
    scratch.height = height;
    scratch.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  }
  s.runs.clear();
  s.pixels.clear();
  return scratch;
}

// Draws the text into a clear picture of the target's size and keeps the pixels it set.
void make_stamp(Stamp& s, double x, double y, std::string_view text, double dist, Colour outline,
                int n, Colour fill, double alpha, int width, int height) {
  Image& scratch = fresh_stamp(s, width, height);
  g_drawn = DrawnBox{width, height, 0, 0};
  outlined_copies(x, y, text, dist, outline, n, fill, alpha, &scratch);
  const int x0 = std::max(0, g_drawn.x0), x1 = std::min(width, g_drawn.x1);
  const int y0 = std::max(0, g_drawn.y0), y1 = std::min(height, g_drawn.y1);
  // Every pixel a copy set is opaque, so a clear one was left alone.
  for (int py = y0; py < y1; ++py) {
    Pixel* row = scratch.pixels.data() + static_cast<size_t>(py) * width;
    for (int px = x0; px < x1;) {
      if (row[px] == 0) {
        ++px;
        continue;
      }
      StampRun r;
      r.at = static_cast<std::uint32_t>(static_cast<size_t>(py) * width + px);
      while (px < x1 && row[px] != 0) {
        s.pixels.push_back(row[px]);
        row[px++] = 0;
        ++r.count;
      }
      s.runs.push_back(r);
    }
  }
}

// Counts, pixel by pixel, the outline copies and the fills covering it: the copies are added
// into a clear picture, the outlines one step of red and the fill one step of green per covering
// texel (the additive blend of a solid white texel tinted 1/255 adds exactly one), and the counts
// are kept as runs of equal counts.
void make_layered_stamp(Stamp& s, double x, double y, std::string_view text, double dist, int n,
                        int width, int height) {
  Image& scratch = fresh_stamp(s, width, height);
  DrawState& st = state();
  const BlendMode blend = st.blend;
  st.blend = BlendMode::Add;
  g_drawn = DrawnBox{width, height, 0, 0};
  outlined_copies(x, y, text, dist, make_colour_rgb(1, 0, 0), n, make_colour_rgb(0, 1, 0), 1,
                  &scratch);
  st.blend = blend;
  const int x0 = std::max(0, g_drawn.x0), x1 = std::min(width, g_drawn.x1);
  const int y0 = std::max(0, g_drawn.y0), y1 = std::min(height, g_drawn.y1);
  // Red and green: the counts; the rest of a pixel the copies touched is no count.
  const auto counts = [](Pixel p) { return p & 0xFFFFu; };
  for (int py = y0; py < y1; ++py) {
    Pixel* row = scratch.pixels.data() + static_cast<size_t>(py) * width;
    for (int px = x0; px < x1;) {
      const Pixel c = counts(row[px]);
      if (c == 0) {
        row[px++] = 0;
        continue;
      }
      StampRun r;
      r.at = static_cast<std::uint32_t>(static_cast<size_t>(py) * width + px);
      r.outlines = static_cast<std::uint8_t>(c & 255u);
      r.fills = static_cast<std::uint8_t>(c >> 8);
      while (px < x1 && counts(row[px]) == c) {
        row[px++] = 0;
        ++r.count;
      }
      s.runs.push_back(r);
    }
  }
}

}  // namespace

void text_boxes_watch(const Image* img, const Image* also) {
  g_watched = img;
  g_watched_also = img ? also : nullptr;
  g_boxes.clear();
  g_before.clear();
  g_before_of = nullptr;
}

void text_ink_begin() {
  const Target* t = current_target();
  if (!watching(t) || g_boxes.size() >= kBoxesKept) return;
  g_before = t->image->pixels;
  g_before_of = t->image;
}

double text_box_covered_share(size_t i) {
  if (i >= g_boxes.size()) return 0;
  const TextBox& b = g_boxes[i];
  if (!b.image || b.ink.empty()) return 0;
  // Which later text last inked each pixel, and with what: a text drawn over a text (an outline
  // and its fill, a shadow) is no cover.
  std::unordered_map<std::uint32_t, Pixel> later, later_over;
  // Text drawn into the watched second image (the world's picture) is copied pixel for pixel into
  // the first (the screen) when the two are one size, so what the screen pass drew over it
  // covers it too.
  const Image* over = b.image == g_watched_also && g_watched &&
                              g_watched->width == b.image->width &&
                              g_watched->height == b.image->height
                          ? g_watched
                          : nullptr;
  for (size_t j = i + 1; j < g_boxes.size(); ++j) {
    const TextBox& o = g_boxes[j];
    auto& into = o.image == b.image ? later : later_over;
    if (o.image != b.image && (!over || o.image != over)) continue;
    for (size_t k = 0; k < o.ink.size(); ++k) into[o.ink[k]] = o.inked[k];
  }
  auto by_text = [](const std::unordered_map<std::uint32_t, Pixel>& m, std::uint32_t at,
                    Pixel now) {
    const auto l = m.find(at);
    return l != m.end() && l->second == now;
  };
  constexpr Pixel kColour = 0xffffffu;
  size_t covered = 0;
  for (size_t k = 0; k < b.ink.size(); ++k) {
    const std::uint32_t at = b.ink[k];
    if (at >= b.image->pixels.size()) continue;
    const Pixel now = b.image->pixels[at];
    if (now != b.inked[k]) {
      if (!by_text(later, at, now)) ++covered;
      continue;
    }
    if (!over) continue;
    const Pixel shown = over->pixels[at];
    if ((shown & kColour) != (now & kColour) && !by_text(later_over, at, shown)) ++covered;
  }
  return static_cast<double>(covered) / static_cast<double>(b.ink.size());
}

double text_box_contrast(const TextBox& b) {
  if (b.ink.empty()) return 0;
  double sum = 0;
  for (size_t k = 0; k < b.ink.size(); ++k)
    sum += std::fabs(brightness(b.inked[k]) - brightness(b.under[k]));
  return sum / static_cast<double>(b.ink.size());
}

const std::vector<TextBox>& text_boxes() {
  return g_boxes;
}

void text_box_note(std::string_view text, double x0, double y0, double x1, double y1,
                   const Affine& m) {
  const Target* t = current_target();
  if (!g_watched || !t || g_boxes.size() >= kBoxesKept) return;
  if (t->image != g_watched && t->image != g_watched_also) return;
  TextBox b;
  b.text.assign(text.substr(0, 200));
  b.x0 = b.y0 = 1e18;
  b.x1 = b.y1 = -1e18;
  for (const auto& [cx, cy] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1},
                               std::pair{x1, y1}}) {
    double ox = 0, oy = 0;
    m.apply(cx, cy, ox, oy);
    b.x0 = std::min(b.x0, ox);
    b.y0 = std::min(b.y0, oy);
    b.x1 = std::max(b.x1, ox);
    b.y1 = std::max(b.y1, oy);
  }
  // The pixels the text changed, read against what the target held before it.
  const Image& img = *t->image;
  b.image = &img;
  if (g_before_of == &img && g_before.size() == img.pixels.size()) {
    const int px0 = std::max(0, static_cast<int>(std::floor(b.x0)));
    const int py0 = std::max(0, static_cast<int>(std::floor(b.y0)));
    const int px1 = std::min(img.width, static_cast<int>(std::ceil(b.x1)) + 1);
    const int py1 = std::min(img.height, static_cast<int>(std::ceil(b.y1)) + 1);
    for (int py = py0; py < py1; ++py)
      for (int px = px0; px < px1; ++px) {
        const size_t at = static_cast<size_t>(py) * img.width + px;
        if (img.pixels[at] == g_before[at]) continue;
        b.ink.push_back(static_cast<std::uint32_t>(at));
        b.inked.push_back(img.pixels[at]);
        b.under.push_back(g_before[at]);
      }
  }
  g_before_of = nullptr;
  g_boxes.push_back(std::move(b));
}

long text_layouts_made() {
  return layouts_made;
}

long text_stamps_made() {
  return stamps_made;
}

const Glyph* find_glyph(const FontData& f, char32_t cp) {
  if (const Glyph* g = f.glyph(cp)) return g;
  if (cp < 32) return nullptr;
  if (const Glyph* g = f.glyph(U'?')) return g;
  const FontData& b = builtin_font();
  if (const Glyph* g = b.glyph(cp)) return g;
  return b.glyph(U'?');
}

}  // namespace rt::gfx

namespace rt {

void draw_text(double x, double y, std::string_view text) {
  gfx::draw_text_core(x, y, text, -1, -1, 1, 1, 0, gfx::flat_colours(draw_get_colour()),
                      draw_get_alpha());
}

void draw_text_colour(double x, double y, std::string_view text, Colour c1, Colour c2, Colour c3,
                      Colour c4, double alpha) {
  gfx::draw_text_core(x, y, text, -1, -1, 1, 1, 0, gfx::Colours{{c1, c2, c3, c4}}, alpha);
}

void draw_text_ext(double x, double y, std::string_view text, double sep, double width) {
  gfx::draw_text_core(x, y, text, sep, width, 1, 1, 0, gfx::flat_colours(draw_get_colour()),
                      draw_get_alpha());
}

void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double angle) {
  gfx::draw_text_core(x, y, text, -1, -1, xscale, yscale, angle,
                      gfx::flat_colours(draw_get_colour()), draw_get_alpha());
}

void draw_text_ext_transformed(double x, double y, std::string_view text, double sep, double width,
                               double xscale, double yscale, double angle) {
  gfx::draw_text_core(x, y, text, sep, width, xscale, yscale, angle,
                      gfx::flat_colours(draw_get_colour()), draw_get_alpha());
}

void draw_text_outlined(double x, double y, std::string_view text, double dist, Colour outline,
                        int n) {
  using namespace gfx;
  const Colour fill = draw_get_colour();
  const double alpha = draw_get_alpha();
  const Target* target = current_target();
  const Affine place = current_transform();
  const auto copy_by_copy = [&] {
    outlined_copies(x, y, text, dist, outline, n, fill, alpha, nullptr);
  };
  // A watched target notes every text drawn into it, copy by copy.
  if (!target || !target->image || text.empty() || watching(target)) return copy_by_copy();
  const Pipe fill_pipe = make_pipe(fill, alpha), outline_pipe = make_pipe(outline, alpha);
  const Affine at = snapped(compose(place, translation(x, y)));
  const bool whole_pixels = at.a == 1 && at.d == 1 && at.b == 0 && at.c == 0;
  // Counted copies stay below a byte; a text too faint to show is drawn as it always was.
  const bool layered = fill_pipe.ta != 255;
  if (!whole_pixels || !plain_pipe(fill_pipe, true) || (n > 0 && !plain_pipe(outline_pipe, true)) ||
      n > 200 || fill_pipe.ta == 0)
    return copy_by_copy();

  static std::array<Stamp, kStampsKept> kept;
  static unsigned long clock = 0;
  const FontData& f = current_font();
  const unsigned gen = font_generation();
  const DrawState& st = state();
  // The pixel a solid texel leaves, as the glyph blit makes it.
  const auto solid = [](const Pipe& p) {
    return make_pixel(make_colour_rgb(static_cast<int>(p.tr), static_cast<int>(p.tg),
                                      static_cast<int>(p.tb)),
                      255);
  };
  const Pixel fill_px = solid(fill_pipe), outline_px = solid(outline_pipe);
  Image& dst = *target->image;
  Stamp* found = nullptr;
  Stamp* oldest = &kept[0];
  for (Stamp& k : kept) {
    // Counts of copies do not depend on the colours.
    const bool same_colours =
        layered || (k.fill == fill_px && (n <= 0 || k.outline == outline_px));
    if (k.used && k.layered == layered && k.font == &f && k.generation == gen &&
        k.halign == st.halign && k.valign == st.valign && k.x == x && k.y == y &&
        k.dist == dist && k.n == n && same_colours && k.width == dst.width &&
        k.height == dst.height && same_affine(k.place, place) && k.text == text) {
      found = &k;
      break;
    }
    if (k.used < oldest->used) oldest = &k;
  }
  if (!found) {
    Stamp& s = *oldest;
    s.text.assign(text);
    s.font = &f;
    s.generation = gen;
    s.halign = st.halign;
    s.valign = st.valign;
    s.x = x;
    s.y = y;
    s.dist = dist;
    s.n = n;
    s.fill = fill_px;
    s.outline = outline_px;
    s.place = place;
    s.width = dst.width;
    s.height = dst.height;
    s.layered = layered;
    s.kept = hard_edged(layout(f, text, -1), layered);
    s.runs.clear();
    s.pixels.clear();
    if (s.kept && layered)
      make_layered_stamp(s, x, y, text, dist, n, dst.width, dst.height);
    else if (s.kept)
      make_stamp(s, x, y, text, dist, outline, n, fill, alpha, dst.width, dst.height);
    found = &s;
  }
  found->used = ++clock;
  if (!found->kept) return copy_by_copy();
  if (found->layered) {
    // A copy blends a solid white texel through its pipe, as the glyph blit does. In the normal
    // blend every channel comes out of that by its own value alone, so k blends by one colour are
    // a table of 256 values a channel, worked out for this alpha once and looked up per pixel.
    using Steps = std::array<std::array<std::uint8_t, 4>, 256>;
    auto tables = [](Pipe p, int most) {
      p.tint = true;
      p.shader = Shader::None;
      std::vector<Steps> t(static_cast<size_t>(most) + 1);
      for (int v = 0; v < 256; ++v) {
        const Pixel once = blend_pixel(static_cast<Pixel>(v) * 0x01010101u, 0xFFFFFFFFu, p);
        for (int c = 0; c < 4; ++c) {
          t[0][static_cast<size_t>(v)][static_cast<size_t>(c)] = static_cast<std::uint8_t>(v);
          if (most > 0)
            t[1][static_cast<size_t>(v)][static_cast<size_t>(c)] =
                static_cast<std::uint8_t>((once >> (8 * c)) & 255u);
        }
      }
      for (size_t k = 2; k < t.size(); ++k)
        for (size_t v = 0; v < 256; ++v)
          for (size_t c = 0; c < 4; ++c) t[k][v][c] = t[1][t[k - 1][v][c]][c];
      return t;
    };
    int most_outlines = 0, most_fills = 0;
    for (const StampRun& r : found->runs) {
      most_outlines = std::max<int>(most_outlines, r.outlines);
      most_fills = std::max<int>(most_fills, r.fills);
    }
    const std::vector<Steps> outlines = tables(outline_pipe, most_outlines);
    const std::vector<Steps> fills = tables(fill_pipe, most_fills);
    auto through = [](Pixel p, const Steps& t) {
      return static_cast<Pixel>(t[p & 255u][0]) | static_cast<Pixel>(t[(p >> 8) & 255u][1]) << 8 |
             static_cast<Pixel>(t[(p >> 16) & 255u][2]) << 16 |
             static_cast<Pixel>(t[p >> 24][3]) << 24;
    };
    Pixel* to = dst.pixels.data();
    for (const StampRun& r : found->runs) {
      const Steps& o = outlines[r.outlines];
      const Steps& f = fills[r.fills];
      for (Pixel* p = to + r.at; p != to + r.at + r.count; ++p) *p = through(through(*p, o), f);
    }
    return;
  }
  const Pixel* from = found->pixels.data();
  Pixel* to = dst.pixels.data();
  for (const StampRun& r : found->runs) {
    std::copy_n(from, r.count, to + r.at);
    from += r.count;
  }
}

double string_width(std::string_view text) {
  return string_width_ext(text, -1, -1);
}

double string_height(std::string_view text) {
  return string_height_ext(text, -1, -1);
}

double string_width_ext(std::string_view text, double /*sep*/, double width) {
  int widest = 0;
  for (const gfx::Line& l : gfx::layout(gfx::current_font(), text, width))
    widest = std::max(widest, l.width);
  return widest;
}

double string_height_ext(std::string_view text, double sep, double width) {
  const FontData& f = gfx::current_font();
  return gfx::line_step(f, sep) * static_cast<double>(gfx::layout(f, text, width).size());
}

}  // namespace rt
