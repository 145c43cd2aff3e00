// Fonts and text: the PCF reader, lazy loading and its fallback, layout (breaks, wrapping,
// alignment) and what text drawing puts on the target.
#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/richtext.h"
#include "runtime/src/gfx/raster.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using test::Box;

const char* const kFontDir = "/usr/share/fonts/X11/misc/";

class FontText : public test::RasterTest {
 protected:
  // A manifest with one font, loaded; returns the font's id.
  rt::Font manifest_font(const std::string& name, const std::string& file) {
    const std::filesystem::path m = temp_dir() / (name + ".json");
    std::ofstream(m) << "{\"" << name << "\": {\"file\": \"" << file << "\"}}";
    EXPECT_TRUE(rt::font_manifest_load(m));
    return rt::font_find(name);
  }
  std::string write_file(const std::string& name, const std::string& bytes) {
    const std::filesystem::path p = temp_dir() / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  Box text_box(rt::Image& img) { return test::ink_box(img); }
};

TEST_F(FontText, GameFontsComeFromTheManifestInNameOrder) {
  ASSERT_TRUE(rt::font_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "fonts.json"));
  const rt::Font main = rt::font_find("fntMain"), small = rt::font_find("fntSmall");
  ASSERT_TRUE(main.valid());
  ASSERT_TRUE(small.valid());
  EXPECT_LT(main.index, small.index);
  EXPECT_EQ(rt::font_get_name(main), "fntMain");
  const rt::FontData* m = rt::font_data(main);
  const rt::FontData* s = rt::font_data(small);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(m->line_height, 12);
  EXPECT_EQ(s->line_height, 10);
  EXPECT_FALSE(rt::log_contains("using the built-in font"));
  // Every printable ASCII character, and the accented and non-Latin letters the translations use.
  for (const rt::FontData* f : {m, s}) {
    for (char32_t c = 32; c < 127; ++c)
      EXPECT_NE(f->glyph(c), nullptr) << f->name << " U+" << std::hex << static_cast<unsigned>(c);
    for (char32_t c : {U'é', U'ß', U'Ж', U'あ', U'漢', U'한'})
      EXPECT_NE(f->glyph(c), nullptr) << f->name;
  }
}

TEST_F(FontText, PcfGlyphsCarryMetricsAndInk) {
  const rt::Font f = manifest_font("fntPcfProbe", std::string(kFontDir) + "b12.pcf.gz");
  const rt::FontData* d = rt::font_data(f);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ascent, 10);
  const rt::Glyph* a = d->glyph(U'A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->advance, 6);
  ASSERT_FALSE(a->bitmap.empty());
  // The ink is white with full coverage, and sits on the baseline (ascent rows from the top).
  int ink = 0;
  for (rt::Pixel p : a->bitmap.pixels) {
    if (rt::pixel_alpha(p) == 0) continue;
    ++ink;
    EXPECT_EQ(p, test::rgba(255, 255, 255, 255));
  }
  EXPECT_GT(ink, 10);
  // Its lowest ink sits on the baseline, the last of the ascent's rows.
  int lowest = -1;
  for (int y = 0; y < a->bitmap.height; ++y)
    for (int x = 0; x < a->bitmap.width; ++x)
      if (rt::pixel_alpha(a->bitmap.at(x, y)) != 0) lowest = y;
  EXPECT_EQ(a->yoff + lowest, d->ascent - 1);
  EXPECT_LE(a->yoff + a->bitmap.height, d->line_height);
  const rt::Glyph* space = d->glyph(U' ');
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->advance, 6);
  const rt::Glyph* wide = d->glyph(U'漢');
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->advance, 12);
  EXPECT_EQ(d->glyph(0x10FFFF), nullptr);
  EXPECT_EQ(d->glyph(U'A'), a);  // decoded once, then cached
}

TEST_F(FontText, FontFilesAreReadOnFirstUseOnly) {
  const rt::Font f = manifest_font("fntLazyMissing", "/nonexistent/dir/lost.pcf.gz");
  ASSERT_TRUE(f.valid());
  EXPECT_FALSE(rt::log_contains("lost.pcf.gz"));  // the manifest alone does not read the file
  const rt::FontData* d = rt::font_data(f);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(rt::log_contains("font fntLazyMissing: /nonexistent/dir/lost.pcf.gz: not found"));
  rt::font_data(f);
  int lines = 0;
  for (const std::string& l : rt::log_lines()) lines += l.find("lost.pcf.gz") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(FontText, BadFontFilesAreLoggedAndFallBackToTheBuiltInFont) {
  // A real font's bytes cut short, to reach the table checks.
  std::string pcf;
  {
    gzFile gz = gzopen((std::string(kFontDir) + "h12.pcf.gz").c_str(), "rb");
    ASSERT_NE(gz, nullptr);
    char buf[4096];
    int n;
    while ((n = gzread(gz, buf, sizeof buf)) > 0) pcf.append(buf, static_cast<size_t>(n));
    gzclose(gz);
  }
  ASSERT_GT(pcf.size(), 2000u);
  struct Case {
    const char* what;
    std::string file;
    const char* problem;
  };
  const Case cases[] = {
      {"missing", (temp_dir() / "none.pcf").string(), "not found"},
      {"not relative to any root", "fonts/none.pcf", "not found in the asset roots"},
      {"text", write_file("text.pcf", "hello, I am not a font"), "is not a PCF font"},
      {"empty", write_file("empty.pcf", ""), "is not a PCF font"},
      {"broken gzip",
       write_file("broken.pcf.gz", std::string("\x1f\x8b\x08\x00", 4) + std::string(64, 'x')),
       "cannot decompress"},
      {"header only", write_file("header.pcf", pcf.substr(0, 8)),
       "is not a PCF font (bad table of contents)"},
      {"cut after the contents", write_file("cut.pcf", pcf.substr(0, 200)), "is truncated"},
  };
  rt::asset_roots_set({temp_dir()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::log_clear();
    const std::string name = std::string("fntBad_") + std::to_string(&c - cases);
    const rt::Font f = manifest_font(name, c.file);
    const rt::FontData* d = rt::font_data(f);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(rt::log_contains("font " + name + ": " + c.file + ": " + c.problem))
        << (rt::log_lines().empty() ? std::string("(no log)") : rt::log_lines().back());
    EXPECT_TRUE(rt::log_contains("using the built-in font"));
    // The built-in font's metrics and glyphs stand in.
    EXPECT_EQ(d->line_height, 8);
    ASSERT_NE(d->glyph(U'A'), nullptr);
    EXPECT_EQ(d->glyph(U'A')->advance, 6);
  }
  rt::asset_roots_set({});
}

TEST_F(FontText, AMissingFontDrawsExactlyLikeTheBuiltInFont) {
  const rt::Font lost = manifest_font("fntDrawsBuiltIn", "/nonexistent/lost.pcf.gz");
  rt::Image& with_lost = canvas(80, 20);
  rt::draw_set_font(lost);
  rt::draw_text(2, 2, "Hello 42!");
  const rt::Image a = with_lost;
  rt::gfx::pop_target();
  rt::Image& with_none = canvas(80, 20);
  rt::draw_set_font(rt::Font{});
  rt::draw_text(2, 2, "Hello 42!");
  EXPECT_FALSE(test::ink_box(with_none).empty());
  EXPECT_TRUE(a.pixels == with_none.pixels);
}

TEST_F(FontText, InkStaysInsideTheMeasuredBoxAndAlignmentMovesIt) {
  const rt::Font main = manifest_font("fntAlignProbe", std::string(kFontDir) + "b12.pcf.gz");
  struct Case {
    rt::HAlign h;
    rt::VAlign v;
    double left_of_x, top_of_y;  // the box's corner relative to (x, y), in box sizes
  };
  const Case cases[] = {
      {rt::HAlign::Left, rt::VAlign::Top, 0, 0},
      {rt::HAlign::Center, rt::VAlign::Top, -0.5, 0},
      {rt::HAlign::Right, rt::VAlign::Top, -1, 0},
      {rt::HAlign::Left, rt::VAlign::Middle, 0, -0.5},
      {rt::HAlign::Right, rt::VAlign::Bottom, -1, -1},
      {rt::HAlign::Center, rt::VAlign::Middle, -0.5, -0.5},
  };
  const std::string text = "Quiet, Jy!\nsecond line";
  for (rt::Font f : {rt::Font{}, main}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.valid() ? "fntMain" : "built-in") + " h" +
                   std::to_string(static_cast<int>(c.h)) + " v" +
                   std::to_string(static_cast<int>(c.v)));
      rt::Image& img = canvas(200, 100);
      rt::draw_set_font(f);
      rt::draw_set_halign(c.h);
      rt::draw_set_valign(c.v);
      const double w = rt::string_width(text), h = rt::string_height(text);
      EXPECT_EQ(h, f.valid() ? 24 : 16);
      const double x = 100, y = 50;
      rt::draw_text(x, y, text);
      const Box ink = test::ink_box(img);
      ASSERT_FALSE(ink.empty());
      const double bx = x + c.left_of_x * w, by = y + c.top_of_y * h;
      EXPECT_GE(ink.x0, bx);
      EXPECT_LT(ink.x1, bx + w);
      EXPECT_GE(ink.y0, by);
      EXPECT_LT(ink.y1, by + h);
      // And the ink fills most of the box, so the box is not merely generous.
      EXPECT_GT(ink.width(), w * 0.8);
      EXPECT_GT(ink.height(), h * 0.6);
      rt::gfx::pop_target();
    }
  }
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
}

TEST_F(FontText, LinesBreakAtNewlinesAndWrapAtSpaces) {
  rt::draw_set_font(rt::Font{});  // built-in: every character advances 6
  struct Case {
    const char* text;
    double width;
    double lines;
    double widest;
  };
  const Case cases[] = {
      {"", -1, 1, 0},
      {"abc", -1, 1, 18},
      {"a\nbcd", -1, 2, 18},
      {"a\n\nb", -1, 3, 6},
      {"a\r\nb", -1, 2, 6},
      {"aaa bbb ccc", 42, 2, 42},  // "aaa bbb" fits exactly; "ccc" wraps
      {"aaa bbb ccc", 41, 3, 18},
      {"aaa    bbb", 30, 2, 18},  // the spaces at the break go
      {"abcdefghij", 18, 4, 18},  // one long word breaks where it must
      {"ab abcdefghij", 24, 4, 24},
      {"x", 1, 1, 6},  // a line always takes at least one character
      {"aaa bbb\nccc", 30, 3, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" in " + std::to_string(c.width));
    EXPECT_EQ(rt::string_height_ext(c.text, -1, c.width), c.lines * 8);
    EXPECT_EQ(rt::string_height_ext(c.text, 11, c.width), c.lines * 11);
    EXPECT_EQ(rt::string_width_ext(c.text, -1, c.width), c.widest);
  }
  EXPECT_EQ(rt::string_width("é"), 6);          // one code point, one glyph
  EXPECT_EQ(rt::string_width("\xff\xfe"), 12);  // bad bytes still take a place each
}

TEST_F(FontText, WrappedTextDrawsWithinTheWrapWidthAndSeparation) {
  const rt::Font main = manifest_font("fntWrapProbe", std::string(kFontDir) + "b12.pcf.gz");
  rt::Image& img = canvas(200, 120);
  rt::draw_set_font(main);
  const std::string text = "the lights went out in the hall and nobody moved";
  rt::draw_text_ext(10, 10, text, 14, 60);
  const Box ink = test::ink_box(img);
  EXPECT_GE(ink.x0, 10);
  EXPECT_LT(ink.x1, 70);
  const double h = rt::string_height_ext(text, 14, 60);
  EXPECT_EQ(static_cast<int>(h) % 14, 0);
  EXPECT_LT(ink.y1, 10 + h);
  EXPECT_GT(ink.y1, 10 + h - 14);  // the last line has ink
}

TEST_F(FontText, TextIsColouredByDrawColourAndAlpha) {
  rt::Image& img = canvas(60, 12, test::rgba(0, 0, 0, 255));
  rt::draw_set_colour(rt::c_red);
  rt::draw_set_alpha(0.5);
  rt::draw_text(1, 1, "HI");
  rt::draw_set_alpha(1);
  int ink = 0;
  for (rt::Pixel p : img.pixels) {
    if (p == test::rgba(0, 0, 0, 255)) continue;
    ++ink;
    EXPECT_EQ(p, test::rgba(128, 0, 0, 255));
  }
  EXPECT_GT(ink, 10);

  rt::Image& grad = canvas(60, 12, 0);
  rt::draw_text_colour(0, 0, "MMMMMMMMMM", rt::c_red, rt::c_blue, rt::c_blue, rt::c_red, 1);
  EXPECT_GT(rt::pixel_colour(grad.at(0, 3)) & 0xFF, 200u);  // red at the left
  EXPECT_GT(rt::pixel_colour(grad.at(58, 3)) >> 16, 200u);  // blue at the right
}

TEST_F(FontText, TransformedTextTurnsAndScales) {
  rt::Image& img = canvas(100, 100);
  rt::draw_text_transformed(50, 50, "HHHH", 1, 1, 90);
  const Box turned = test::ink_box(img);
  EXPECT_GT(turned.height(), 20);
  EXPECT_LT(turned.width(), 10);
  EXPECT_LE(turned.y1, 50);  // counter-clockwise: the text runs upward from (50, 50)
  rt::gfx::pop_target();
  rt::Image& big = canvas(100, 100);
  rt::draw_text_transformed(10, 10, "HH", 2, 3, 0);
  EXPECT_EQ(test::ink_box(big), (Box{10, 10, 10 + 2 * 11 - 1, 10 + 3 * 7 - 1}));
}

TEST_F(FontText, BuiltInTextHelpers) {
  EXPECT_EQ(rt::gfx::builtin_text_width(""), 0);
  EXPECT_EQ(rt::gfx::builtin_text_width("abc"), 17);
  EXPECT_EQ(rt::gfx::builtin_text_width("ab\nabcd"), 23);
  rt::Image img(40, 20);
  rt::gfx::draw_builtin_text(img, 3, 2, "Ag\nx", rt::make_pixel(rt::c_lime, 255));
  const Box ink = test::ink_box(img);
  EXPECT_EQ(ink.x0, 3);
  EXPECT_EQ(ink.y0, 2);
  EXPECT_LE(ink.x1, 3 + 11 - 1);
  EXPECT_LE(ink.y1, 2 + 8 + 7 - 1);
  for (rt::Pixel p : img.pixels) EXPECT_TRUE(p == 0 || p == rt::make_pixel(rt::c_lime, 255));
}

TEST_F(FontText, TextIsLaidOutOncePerChangeOfTextFontOrWidth) {
  rt::draw_set_font(rt::Font{});
  rt::Image& img = canvas(200, 60);
  const long before = rt::gfx::text_layouts_made();
  // Three frames of an outlined label: nine draws a frame, laid out once.
  for (int frame = 0; frame < 3; ++frame)
    for (int pass = 0; pass < 9; ++pass) rt::draw_text(10 + pass, 10, "Continue");
  EXPECT_EQ(rt::gfx::text_layouts_made(), before + 1);
  EXPECT_EQ(rt::string_width("Continue"), 48);  // measuring asks the same layout
  EXPECT_EQ(rt::gfx::text_layouts_made(), before + 1);
  rt::draw_text_ext(10, 30, "Continue", -1, 30);  // a new wrap width
  rt::draw_text(10, 10, "Continue?");             // a new text
  EXPECT_EQ(rt::gfx::text_layouts_made(), before + 3);
  (void)img;
  rt::gfx::pop_target();
}

TEST_F(FontText, AFontReplacedUnderItsNameIsLaidOutWithItsNewGlyphs) {
  auto font = [](int advance) {
    rt::FontData f;
    f.name = "fntSwap";
    rt::Glyph g;
    g.advance = advance;
    f.glyphs.push_back({U'a', g});
    return f;
  };
  rt::draw_set_font(rt::font_add(font(4)));
  EXPECT_EQ(rt::string_width("aaa"), 12);
  rt::draw_set_font(rt::font_add(font(9)));  // same name, same id, new glyphs
  EXPECT_EQ(rt::string_width("aaa"), 27);
}

TEST_F(FontText, ALineWiderThanAnyBoxIsCutWithOneWarning) {
  rt::draw_set_font(rt::Font{});
  const std::string runaway(100 * 1024, 'W');
  rt::log_clear();
  rt::Image& img = canvas(320, 40);
  const long before = rt::gfx::text_layouts_made();
  for (int pass = 0; pass < 9; ++pass) rt::draw_text(0, 0, runaway);
  EXPECT_LE(rt::string_width(runaway), 4096);
  EXPECT_GT(rt::string_width(runaway), 4000);
  EXPECT_EQ(rt::gfx::text_layouts_made(), before + 1);
  int warnings = 0;
  for (const std::string& line : rt::log_lines())
    if (line.find("was cut") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_GT(test::ink_box(img).width(), 300);  // what fits on screen still shows
  EXPECT_EQ(rt::string_height("ab\n" + runaway), 16);  // the lines are cut, not dropped
  rt::gfx::pop_target();
}

// A runaway translation of 100 KB once cost about 9 ms a frame while it showed, wrapped into
// thousands of lines no box could show. It is cut at what any box can show, once, with one line,
// in plain text and in rich text (the dialogue boxes) alike.
TEST_F(FontText, ATextLongerThanAnyBoxCanShowIsCutOnceWithOneWarning) {
  rt::draw_set_font(rt::Font{});
  std::string runaway;
  while (runaway.size() < 100 * 1024) runaway += "word ";
  rt::log_clear();
  rt::Image& img = canvas(320, 180);
  const long before = rt::gfx::text_layouts_made();
  for (int pass = 0; pass < 9; ++pass) rt::draw_text_ext(0, 0, runaway, 12, 270);
  EXPECT_EQ(rt::gfx::text_layouts_made(), before + 1);
  const double shown = rt::string_height_ext(runaway, 12, 270);
  EXPECT_LE(shown, 12.0 * rt::kLongestTextCharacters / 40);
  EXPECT_GT(shown, 180) << "cut to more than the screen holds, never less";
  EXPECT_GT(test::ink_box(img).height(), 150);

  rt::RichText rich(runaway);
  rich.set_wrap(270);
  EXPECT_EQ(rich.length(), rt::kLongestTextCharacters);
  rich.draw(0, 0, 1);
  rich.draw(0, 0, 1);
  int warnings = 0;
  for (const std::string& line : rt::log_lines())
    if (line.find("characters was cut") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 2) << "one for the plain text, one for the rich text";
  rt::gfx::pop_target();
}

TEST_F(FontText, TextDrawnIntoAWatchedImageIsNotedWithItsBoxInPixels) {
  rt::draw_set_font(rt::Font{});
  rt::Image& img = canvas(320, 180);
  rt::Image other(40, 40);
  rt::gfx::text_boxes_watch(&img);
  rt::draw_text(300, 10, "Cut");  // 18 px wide: runs 300 to 318, inside
  rt::draw_text(310, 30, "Cut");  // runs past the right edge
  rt::RichText rich("[c_red]Rich[/c]");
  rich.draw(-6, 170);
  rt::gfx::push_target(&other, rt::gfx::Affine{});
  rt::draw_text(0, 0, "elsewhere");
  rt::gfx::pop_target();
  const std::vector<rt::gfx::TextBox> boxes = rt::gfx::text_boxes();
  rt::gfx::text_boxes_watch(nullptr);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "Cut");
  EXPECT_GE(boxes[0].x0, 300);
  EXPECT_LE(boxes[0].x1, 320);
  EXPECT_GT(boxes[1].x1, 320);
  EXPECT_LT(boxes[2].x0, 0);
  EXPECT_GT(boxes[2].y1, 170);
  EXPECT_EQ(boxes[2].text, "[c_red]Rich[/c]");
  rt::gfx::pop_target();
  (void)img;
}

// What covers a noted text: a box drawn over it does, a text drawn over it (an outline's fill)
// does not, and a text beside the box is left alone; its ink's contrast with what was under it
// tells a light line on a dark field from a dark one.
TEST_F(FontText, ANotedTextKnowsWhatCoversItAndHowItStandsOut) {
  rt::draw_set_font(rt::Font{});
  rt::Image& img = canvas(320, 180, 0xff202020u);
  rt::gfx::text_boxes_watch(&img);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text(10, 10, "Boxed");       // 0: a box goes over it
  rt::draw_text(10, 40, "Outlined");    // 1: the same line again over it
  rt::draw_text(10, 40, "Outlined");    // 2
  rt::draw_text(10, 70, "Beside");      // 3: the box ends before it
  rt::draw_set_colour(rt::make_colour_rgb(40, 40, 40));
  rt::draw_text(10, 100, "Dark");       // 4: dark grey on near black
  rt::draw_set_colour(rt::make_colour_rgb(90, 60, 30));
  rt::draw_rectangle(0, 0, 200, 30, false);
  rt::draw_rectangle(200, 60, 300, 90, false);
  ASSERT_EQ(rt::gfx::text_boxes().size(), 5u);
  EXPECT_DOUBLE_EQ(rt::gfx::text_box_covered_share(0), 1);
  EXPECT_DOUBLE_EQ(rt::gfx::text_box_covered_share(1), 0);
  EXPECT_DOUBLE_EQ(rt::gfx::text_box_covered_share(2), 0);
  EXPECT_DOUBLE_EQ(rt::gfx::text_box_covered_share(3), 0);
  EXPECT_GT(rt::gfx::text_box_contrast(rt::gfx::text_boxes()[3]), 200);
  EXPECT_LT(rt::gfx::text_box_contrast(rt::gfx::text_boxes()[4]), 20);
  rt::gfx::text_boxes_watch(nullptr);
  rt::gfx::pop_target();
}

}  // namespace

// Whole-pixel text is copied eight texels at a time where the processor allows: glyphs of every
// width from 1 to 19 (narrower than a vector, wider, with tails), clear and solid texels in no
// order and now and then a smoothed one, must come out as the texel-by-texel copy gives them.
TEST_F(FontText, GlyphsCopiedEightAtATimeMatchTheTexelByTexelCopy) {
  rt::FontData f;
  f.name = "fntEveryWidth";
  f.line_height = 12;
  std::uint32_t s = 2463534242u;
  for (int w = 1; w <= 19; ++w) {
    rt::Glyph g;
    g.advance = w + 1;
    g.bitmap = rt::Image(w, 11);
    for (rt::Pixel& p : g.bitmap.pixels) {
      s ^= s << 13, s ^= s >> 17, s ^= s << 5;
      p = s % 17 == 0 ? rt::make_pixel(rt::c_white, 90) : (s & 1) ? rt::make_pixel(rt::c_white, 255) : 0;
    }
    f.glyphs.push_back({static_cast<char32_t>(U'a' + w - 1), std::move(g)});
  }
  rt::draw_set_font(rt::font_add(f));
  std::string text;
  for (int w = 1; w <= 19; ++w) text += static_cast<char>('a' + w - 1);
  auto draw = [&](bool wide) {
    rt::gfx::set_wide_vectors(wide);
    rt::Image& img = canvas(320, 40, test::rgba(20, 60, 100, 255));
    rt::draw_set_colour(rt::make_colour_rgb(250, 200, 30));
    rt::draw_text(3, 5, text);
    rt::draw_text(-4, 25, text);  // cut by the left edge
    rt::Image out = img;
    rt::gfx::pop_target();
    rt::gfx::set_wide_vectors(true);
    return out;
  };
  const rt::Image plain = draw(false), wide = draw(true);
  int differing = 0;
  for (size_t i = 0; i < plain.pixels.size(); ++i) differing += plain.pixels[i] != wide.pixels[i];
  EXPECT_EQ(differing, 0);
  EXPECT_NE(plain.pixels, canvas(320, 40, test::rgba(20, 60, 100, 255)).pixels) << "no text drawn";
  rt::gfx::pop_target();
}

// An outlined text drawn from its kept pixels against the same text drawn copy by copy.
struct OutlinedCase {
  const char* name;
  const char* text;
  double x, y, dist;
  int n;
  double alpha;
  double scale;     // of the target's transform
  double shift;     // added to the target's translation
  bool smoothed;    // a font with half-covered texels
  rt::HAlign halign;
};

void PrintTo(const OutlinedCase& c, std::ostream* os) {
  *os << c.name;
}

class OutlinedText : public test::RasterTest, public ::testing::WithParamInterface<OutlinedCase> {
 protected:
  static rt::Font smoothed_font() {
    rt::FontData f;
    f.name = "fntSoftEdges";
    f.line_height = 10;
    for (char32_t c = U' '; c < 127; ++c) {
      rt::Glyph g;
      g.advance = 6;
      g.bitmap = rt::Image(5, 8);
      for (size_t i = 0; i < g.bitmap.pixels.size(); ++i)
        g.bitmap.pixels[i] = (i + c) % 3 == 0   ? rt::make_pixel(rt::c_white, 255)
                             : (i + c) % 7 == 0 ? rt::make_pixel(rt::c_white, 120)
                                                : 0;
      f.glyphs.push_back({c, std::move(g)});
    }
    return rt::font_add(f);
  }
  // A background no text colour matches, different at every pixel.
  static rt::Pixel under(int i) {
    return test::rgba(i * 7 % 251, i * 13 % 241, i * 3 % 239, 255);
  }
  rt::Image draw(const OutlinedCase& c, const std::string& text, bool kept) {
    rt::Image& img = canvas(160, 90);
    for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = under(static_cast<int>(i));
    rt::gfx::pop_target();
    rt::gfx::Affine m;
    m.a = m.d = c.scale;
    m.tx = m.ty = c.shift;
    rt::gfx::push_target(&img, m);
    rt::draw_set_font(c.smoothed ? smoothed_font_ : rt::Font{});
    rt::draw_set_halign(c.halign);
    rt::draw_set_alpha(c.alpha);
    rt::draw_set_colour(rt::c_white);
    const rt::Colour outline = rt::make_colour_rgb(200, 40, 90);
    if (kept) {
      rt::draw_text_outlined(c.x, c.y, text, c.dist, outline, c.n);
    } else {
      rt::draw_set_colour(outline);
      if (c.n > 0) {
        const double step = 360.0 / c.n;
        for (double a = 45; a < 405; a += step)
          rt::draw_text(c.x + rt::lengthdir_x(c.dist, a), c.y + rt::lengthdir_y(c.dist, a), text);
      }
      rt::draw_set_colour(rt::c_white);
      rt::draw_text(c.x, c.y, text);
    }
    EXPECT_EQ(rt::draw_get_colour(), rt::c_white);
    rt::Image out = img;
    rt::gfx::pop_target();
    return out;
  }
  static int differing(const rt::Image& a, const rt::Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
  }
  void SetUp() override {
    test::RasterTest::SetUp();
    smoothed_font_ = smoothed_font();
  }
  rt::Font smoothed_font_;
};

TEST_P(OutlinedText, KeptPixelsMatchTheTextDrawnCopyByCopy) {
  const OutlinedCase& c = GetParam();
  const rt::Image reference = draw(c, c.text, false);
  int inked = 0;
  for (size_t i = 0; i < reference.pixels.size(); ++i)
    inked += reference.pixels[i] != under(static_cast<int>(i));
  EXPECT_GT(inked, 40) << "no text drawn";
  // The first draw keeps the pixels, the second copies them back over a fresh background.
  const rt::Image first = draw(c, c.text, true);
  const long made = rt::gfx::text_stamps_made();
  const rt::Image again = draw(c, c.text, true);
  EXPECT_EQ(differing(first, reference), 0);
  EXPECT_EQ(differing(again, reference), 0);
  EXPECT_EQ(rt::gfx::text_stamps_made(), made) << "the unchanged text was drawn afresh";
  // A changed string is drawn afresh, as itself.
  const std::string changed = std::string(c.text) + "!";
  const rt::Image other_reference = draw(c, changed, false);
  const rt::Image other = draw(c, changed, true);
  EXPECT_EQ(differing(other, other_reference), 0);
  EXPECT_GT(differing(other, again), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OutlinedText,
    ::testing::Values(
        OutlinedCase{"Word", "Continue", 20, 20, 4, 30, 1, 1, 0, false, rt::HAlign::Left},
        OutlinedCase{"TwoLinesCentred", "New Game\nLoad", 80, 30, 2, 30, 1, 1, 0, false,
                     rt::HAlign::Center},
        OutlinedCase{"RightAlignedFewCopies", "Options", 150, 10, 1, 4, 1, 1, 0, false,
                     rt::HAlign::Right},
        OutlinedCase{"HalfPixelPlace", "Exit", 20.5, 40.5, 3, 8, 1, 1, 0, false,
                     rt::HAlign::Center},
        OutlinedCase{"NoCopies", "Back", 10, 60, 2, 0, 1, 1, 0, false, rt::HAlign::Left},
        OutlinedCase{"CutByTheEdges", "Far too long a label", -6, -3, 5, 22, 1, 1, 0, false,
                     rt::HAlign::Left},
        OutlinedCase{"Accented", "Reprendre é ß", 4, 70, 2, 12, 1, 1, 0, false,
                     rt::HAlign::Left},
        OutlinedCase{"HalfAlpha", "Continue", 20, 20, 4, 30, 0.5, 1, 0, false,
                     rt::HAlign::Left},
        OutlinedCase{"ScaledTarget", "Continue", 10, 10, 2, 12, 1, 2, 0, false,
                     rt::HAlign::Left},
        OutlinedCase{"ShiftedTarget", "Continue", 10, 10, 2, 12, 1, 1, 0.25, false,
                     rt::HAlign::Left},
        OutlinedCase{"SmoothedFont", "Continue", 20, 20, 3, 16, 1, 1, 0, true,
                     rt::HAlign::Left},
        // Translucent: kept as counts of the copies over each pixel.
        OutlinedCase{"QuarterAlphaManyCopies", "Press any key", 80, 40, 2, 12, 0.25, 1, 0, false,
                     rt::HAlign::Center},
        OutlinedCase{"NearlyClear", "Continue", 20, 20, 4, 30, 0.02, 1, 0, false,
                     rt::HAlign::Left},
        OutlinedCase{"TranslucentNoCopies", "Back", 10, 60, 2, 0, 0.6, 1, 0, false,
                     rt::HAlign::Left},
        OutlinedCase{"TranslucentCutByTheEdges", "Far too long a label", -6, -3, 5, 22, 0.7, 1,
                     0, false, rt::HAlign::Left},
        OutlinedCase{"TranslucentSmoothedFont", "Continue", 20, 20, 3, 16, 0.5, 1, 0, true,
                     rt::HAlign::Left}),
    [](const ::testing::TestParamInfo<OutlinedCase>& i) { return std::string(i.param.name); });

// A prompt that pulses: one text at a new alpha every frame keeps one set of counts, and each
// frame matches the text drawn copy by copy at that alpha.
TEST_P(OutlinedText, ATranslucentTextKeepsItsCountsWhateverItsAlpha) {
  OutlinedCase c = GetParam();
  if (c.alpha >= 1 || c.smoothed) GTEST_SKIP() << "an opaque or smoothed text";
  const long before = rt::gfx::text_stamps_made();
  for (const double alpha : {0.9, 0.31, 0.6, 0.05}) {
    c.alpha = alpha;
    const rt::Image reference = draw(c, c.text, false);
    EXPECT_EQ(differing(draw(c, c.text, true), reference), 0) << "at alpha " << alpha;
  }
  EXPECT_EQ(rt::gfx::text_stamps_made(), before + 1) << "the counts were made more than once";
}

TEST_F(FontText, AnOutlinedTextIsKeptUntilItsFontColourOrPlaceChanges) {
  rt::Image& img = canvas(160, 90);
  rt::draw_set_font(rt::Font{});
  rt::draw_set_colour(rt::c_white);
  const long before = rt::gfx::text_stamps_made();
  for (int frame = 0; frame < 3; ++frame) rt::draw_text_outlined(20, 20, "Play", 2, rt::c_red, 30);
  EXPECT_EQ(rt::gfx::text_stamps_made(), before + 1);
  rt::draw_text_outlined(21, 20, "Play", 2, rt::c_red, 30);   // moved
  rt::draw_text_outlined(20, 20, "Play", 2, rt::c_blue, 30);  // another outline
  rt::draw_set_colour(rt::c_yellow);
  rt::draw_text_outlined(20, 20, "Play", 2, rt::c_red, 30);  // another fill
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_text_outlined(20, 20, "Play", 2, rt::c_red, 30);  // another alignment
  EXPECT_EQ(rt::gfx::text_stamps_made(), before + 5);
  // A text drawn into a watched picture is drawn (and noted) copy by copy.
  rt::gfx::text_boxes_watch(&img);
  rt::draw_text_outlined(20, 20, "Play", 2, rt::c_red, 4);
  EXPECT_EQ(rt::gfx::text_boxes().size(), 5u);
  rt::gfx::text_boxes_watch(nullptr);
  rt::gfx::pop_target();
}
