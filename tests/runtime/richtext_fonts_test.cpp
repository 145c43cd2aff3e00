// Fonts for the ten languages: the game's main font chain draws a line of each (golden image),
// coverage checks, fallback chains resolved per glyph, and sprite fonts.
#include <fstream>
#include <string>
#include <vector>

#include "support/golden.h"
#include "tests/runtime/richtext_fixture.h"

namespace {

using test::Box;

// One line per language, in the order of the game's language menu.
const char* const kLanguageLines[] = {
    "Hello",              // English
    "¡Hola, señor!",      // Spanish
    "Olá, coração",       // Brazilian Portuguese
    "Où est-ce ?",        // French
    "Perché",             // Italian
    "こんにちは、世界",   // Japanese
    "안녕하세요",         // Korean
    "Zażółć gęślą jaźń",  // Polish
    "Hej, världen åäö",   // Swedish
    "Привет, мир",        // Russian
};

class FontLanguages : public test::RichTextTest {};

TEST_F(FontLanguages, MainFontChainDrawsALineOfEachLanguage) {
  load_game_fonts();
  const rt::Font main = game_font("fntMain");
  std::string page;
  for (const char* line : kLanguageLines) page += std::string(line) + "\n";
  page.pop_back();
  rt::Image& img = canvas(112, 124, test::rgba(0, 0, 0, 255));
  rt::RichText t(page);
  t.set_font(main);
  t.draw(2, 2);
  EXPECT_EQ(t.line_count(), 10);
  EXPECT_TRUE(test::MatchesGolden(img, "richtext_ten_languages"));
}

TEST_F(FontLanguages, EveryLanguageFontCoversItsLines) {
  load_game_fonts();
  struct Case {
    const char* font;
    std::vector<int> lines;  // indices into kLanguageLines
  };
  const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<int> latin = {0, 1, 2, 3, 4, 7, 8};
  const Case cases[] = {
      {"fntMain", all},
      {"fntMenu", all},
      {"fntMenu1", all},
      {"fntBattle", all},
      {"fntBattle1", all},
      {"fntMonospace", all},
      {"fntHandwriting", all},
      {"fntSmall", all},
      {"fntMainJP", {5, 0}},
      {"fntMenuJP", {5, 0}},
      {"fntMainKR", {6, 0}},
      {"fntMenuKR", {6, 0}},
      {"fntMenuPL", {7, 0}},
      {"fntMainRU", {9, 0}},
      {"fntMenuRU", {9, 0}},
      {"fntMenu1RU", {9, 0}},
      {"fntHandwritingRU", {9, 0}},
      {"fntUnifont", latin},
  };
  for (const Case& c : cases)
    for (int i : c.lines) {
      SCOPED_TRACE(std::string(c.font) + ": " + kLanguageLines[i]);
      EXPECT_TRUE(rt::font_covers(game_font(c.font), kLanguageLines[i]).empty());
    }
  EXPECT_FALSE(rt::log_contains("using the built-in font"));
}

TEST_F(FontLanguages, CoverageListsEachMissingCodePointOnceInOrder) {
  const rt::Font ascii = block_font("fntCoverAscii", U" !,HSalbdeFhiInorsO");
  EXPECT_EQ(rt::font_covers(ascii, "Hola, señor!"), (std::vector<char32_t>{U'ñ'}));
  EXPECT_EQ(rt::font_covers(ascii, "¡Hola, señor! ñ ¡"), (std::vector<char32_t>{U'¡', U'ñ'}));
  EXPECT_EQ(rt::font_covers(ascii, "Привет"),
            (std::vector<char32_t>{U'П', U'р', U'и', U'в', U'е', U'т'}));
  EXPECT_TRUE(rt::font_covers(ascii, "Hola\n").empty());  // a line break needs no glyph
  EXPECT_EQ(rt::font_covers(rt::Font{}, "ab"), (std::vector<char32_t>{U'a', U'b'}));
}

TEST_F(FontLanguages, FallbackChainsResolvePerGlyphOnTheBaseline) {
  // The first font has 'a'; the second, with a taller ascent, has 'b'; the third 'c'.
  rt::FontData first;
  first.name = "fntChainFirst";
  first.ascent = 7;
  first.fallback = {"fntChainNobody", "fntChainSecond"};  // an unknown name is passed over
  rt::Glyph a;
  a.advance = 5;
  a.yoff = 1;
  a.bitmap = rt::Image(4, 6, rt::make_pixel(rt::c_white, 255));
  first.glyphs.emplace_back(U'a', a);
  const rt::Font f1 = rt::font_add(first);

  rt::FontData second;
  second.name = "fntChainSecond";
  second.ascent = 10;
  second.line_height = 12;
  second.fallback = {"fntChainThird"};
  rt::Glyph b = a;
  b.advance = 7;
  b.yoff = 4;  // its top 6 rows above its baseline, like 'a' in the first font
  second.glyphs.emplace_back(U'b', b);
  rt::font_add(second);

  rt::FontData third;
  third.name = "fntChainThird";
  third.ascent = 7;
  third.fallback = {"fntChainFirst"};  // a loop back to the start must end
  rt::Glyph c = a;
  c.advance = 3;
  third.glyphs.emplace_back(U'c', c);
  rt::font_add(third);

  const rt::FontData* d = rt::font_data(f1);
  ASSERT_NE(d, nullptr);
  const rt::Glyph* gb = d->glyph(U'b');
  ASSERT_NE(gb, nullptr);
  EXPECT_EQ(gb->advance, 7);
  EXPECT_EQ(gb->yoff, 1);  // moved up by the difference of the ascents
  ASSERT_NE(d->glyph(U'c'), nullptr);
  EXPECT_EQ(d->glyph(U'c')->advance, 3);
  EXPECT_EQ(d->glyph(U'z'), nullptr);
  EXPECT_EQ(d->glyph(U'b'), gb);  // found once, then kept
  EXPECT_EQ(rt::font_covers(f1, "abcz"), (std::vector<char32_t>{U'z'}));

  // Drawn, the borrowed glyph stands on the same rows as the font's own.
  rt::Image& img = canvas(30, 12);
  rt::RichText t("ab");
  t.set_font(f1);
  t.draw(0, 0);
  EXPECT_EQ(test::ink_box(img), (Box{0, 1, 8, 6}));
  EXPECT_EQ(t.width(), 12);
}

TEST_F(FontLanguages, EfontGapsAreFilledFromUnifont) {
  load_game_fonts();
  const rt::FontData* main = rt::font_data(game_font("fntMain"));
  const rt::FontData* uni = rt::font_data(game_font("fntUnifont"));
  ASSERT_NE(main, nullptr);
  ASSERT_NE(uni, nullptr);
  EXPECT_EQ(uni->line_height, 16);
  // The same efont file without the chain, to show the gap is real.
  const std::filesystem::path m = temp_dir() / "bare.json";
  std::ofstream(m) << R"({"fntEfontBare": {"file": "/usr/share/fonts/X11/misc/b12.pcf.gz"}})";
  ASSERT_TRUE(rt::font_manifest_load(m));
  const rt::FontData* bare = rt::font_data(rt::font_find("fntEfontBare"));
  ASSERT_NE(bare, nullptr);
  // U+2E3A (two-em dash) and U+A7F7 (Latin epigraphic I long) are not in the efont cells.
  for (char32_t cp : {char32_t{0x2E3A}, char32_t{0xA7F7}}) {
    SCOPED_TRACE(static_cast<unsigned>(cp));
    EXPECT_EQ(bare->glyph(cp), nullptr);
    const rt::Glyph* u = uni->glyph(cp);
    ASSERT_NE(u, nullptr);
    const rt::Glyph* m = main->glyph(cp);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->advance, u->advance);
    EXPECT_EQ(m->yoff, u->yoff + main->ascent - uni->ascent);
  }
  EXPECT_TRUE(rt::font_covers(game_font("fntMain"), "\u2E3A\uA7F7").empty());
}

TEST_F(FontLanguages, ManifestFallbackTakesANameOrAListAndReportsTheRest) {
  const std::filesystem::path m = temp_dir() / "fallback.json";
  std::ofstream(m) << R"({
    "fntFbList": {"file": "/usr/share/fonts/X11/misc/h12.pcf.gz", "fallback": ["fntFbOne"]},
    "fntFbOne": {"file": "/usr/share/fonts/X11/misc/f12.pcf.gz", "fallback": "fntFbBad"},
    "fntFbBad": {"file": "/usr/share/fonts/X11/misc/b10.pcf.gz", "fallback": [3]}
  })";
  ASSERT_TRUE(rt::font_manifest_load(m));
  EXPECT_TRUE(rt::log_contains("font fntFbBad: \"fallback\" should be a font name or a list"));
  EXPECT_FALSE(rt::log_contains("font fntFbOne: \"fallback\""));
  EXPECT_FALSE(rt::log_contains("unknown key \"fallback\""));
  const rt::FontData* list = rt::font_data(rt::font_find("fntFbList"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->fallback, (std::vector<std::string>{"fntFbOne"}));
  // h12 is half-width only; the kanji comes from f12 through the chain.
  const rt::Glyph* kanji = list->glyph(U'漢');
  ASSERT_NE(kanji, nullptr);
  EXPECT_EQ(kanji->advance, 12);
  EXPECT_EQ(rt::font_data(rt::font_find("fntFbOne"))->fallback,
            (std::vector<std::string>{"fntFbBad"}));
  EXPECT_TRUE(rt::font_data(rt::font_find("fntFbBad"))->fallback.empty());
}

class SpriteFont : public test::RichTextTest {};

TEST_F(SpriteFont, FramesBecomeGlyphsProportionalOrFixed) {
  // Three 5x4 frames: empty (the space), ink in columns 1..2, and ink everywhere.
  rt::Image empty(5, 4), narrow(5, 4), full(5, 4, test::rgba(255, 255, 255, 255));
  for (int y = 0; y < 4; ++y) narrow.at(1, y) = narrow.at(2, y) = test::rgba(255, 255, 255, 255);
  const rt::Sprite s = sprite_from("sTestFont", {empty, narrow, full});
  struct Case {
    bool proportional;
    int sep;
    int space, a, b;  // advances
  };
  const Case cases[] = {{true, 1, 6, 3, 6}, {false, 1, 6, 6, 6}, {true, 0, 5, 2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.proportional) + " sep " + std::to_string(c.sep));
    const rt::Font f = rt::font_add_sprite(s, U" AB", c.proportional, c.sep);
    ASSERT_TRUE(f.valid());
    const rt::FontData* d = rt::font_data(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->line_height, 4);
    EXPECT_EQ(d->glyph(U' ')->advance, c.space);
    EXPECT_EQ(d->glyph(U'A')->advance, c.a);
    EXPECT_EQ(d->glyph(U'B')->advance, c.b);
    EXPECT_EQ(d->glyph(U'C'), nullptr);
  }
  // Made again for the same sprite: the same font, not a new one each time.
  EXPECT_EQ(rt::font_add_sprite(s, U" AB", true, 1), rt::font_add_sprite(s, U" AB", true, 1));

  // Drawn in purple as a shadow would be: "A B" with the proportional font.
  const rt::Font f = rt::font_add_sprite(s, U" AB", true, 1);
  rt::Image& img = canvas(30, 6);
  rt::RichText t("A B");
  t.set_font(f);
  t.set_colour(rt::make_colour_rgb(128, 0, 128));
  t.draw(0, 0);
  EXPECT_EQ(test::ink_box(img), (Box{0, 0, 13, 3}));  // A 0..1, space 3..8, B 9..13
  EXPECT_EQ(img.at(0, 0), test::rgba(128, 0, 128, 255));
  EXPECT_EQ(img.at(2, 0), rt::Pixel{0});
  EXPECT_EQ(img.at(9, 3), test::rgba(128, 0, 128, 255));
}

TEST_F(SpriteFont, MoreGlyphsThanFramesAndNoSpriteAreReported) {
  const rt::Sprite s =
      sprite_from("sTestFontShort", {rt::Image(3, 3, test::rgba(255, 255, 255, 255))});
  const rt::Font f = rt::font_add_sprite(s, U"AB", false, 0);
  EXPECT_TRUE(rt::log_contains("sTestFontShort has 1 frames for 2 glyphs"));
  ASSERT_NE(rt::font_data(f)->glyph(U'A'), nullptr);
  EXPECT_EQ(rt::font_data(f)->glyph(U'B'), nullptr);
  EXPECT_FALSE(rt::font_add_sprite(rt::Sprite{}, U"A", false, 0).valid());
  EXPECT_TRUE(rt::log_contains("font_add_sprite: no such sprite"));
}

}  // namespace
