// Rich-text markup and layout: tags that apply, tags that stay text, escaped player text, colour
// in pixels, inline sprites in the layout, wrapping at spaces and per character for Japanese.
#include <string>
#include <vector>

#include "tests/runtime/richtext_fixture.h"

namespace {

using test::Box;

class RichTextMarkup : public test::RichTextTest {};

TEST_F(RichTextMarkup, UnknownAndUnbalancedTagsShowAsPlainText) {
  blocks();
  rt::Sprite s = sprite_from("sMarkupDot", {rt::Image(2, 2, test::rgba(0, 0, 255, 255))});
  ASSERT_TRUE(s.valid());
  struct Case {
    const char* markup;
    const char* shown;  // what the line holds
    int length;
  };
  const Case cases[] = {
      {"[c_red]ab[/c]c", "abc", 3},
      {"[#00ff00]a[/]b", "ab", 2},
      {"[nope]x", "[nope]x", 7},
      {"[c_red", "[c_red", 6},
      {"a]b", "a]b", 3},
      {"[]", "[]", 2},
      {"[", "[", 1},
      {"[/x]y", "[/x]y", 5},
      {"[#12345]", "[#12345]", 8},
      {"[#12345g]", "[#12345g]", 9},
      {"[sNoSuchSprite,2]", "[sNoSuchSprite,2]", 17},
      {"[sMarkupDot,x]", "[sMarkupDot,x]", 14},
      {"[sMarkupDot,2]a",
       "\xEF\xBF\xBC"
       "a",
       2},
      {"[c_red[c_blue]x", "[c_redx", 7},  // the inner tag is a tag, the outer bracket text
      {"[[c_red]]", "[c_red]]", 8},       // "[[" is a literal bracket
      {"a\xff"
       "b",
       "a\xEF\xBF\xBD"
       "b",
       3},  // a broken byte shows as U+FFFD
      {"[fntTestBlocks]ab[/f]", "ab", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    rt::RichText t(c.markup);
    ASSERT_EQ(t.line_count(), 1);
    EXPECT_EQ(t.line_text(0), c.shown);
    EXPECT_EQ(t.length(), c.length);
  }
  // A bracket run longer than any tag is text, however it ends.
  const std::string long_tag = "[" + std::string(200, 'x') + "]";
  EXPECT_EQ(rt::RichText(long_tag).line_text(0), long_tag);
}

TEST_F(RichTextMarkup, EscapedPlayerTextShowsItsBracketsLiterally) {
  const rt::Font font = blocks();
  const std::string name = "[c_red]Bo[sMarkupDot][";
  EXPECT_EQ(rt::richtext_escape(name), "[[c_red]Bo[[sMarkupDot][[");
  EXPECT_EQ(rt::richtext_escape("plain"), "plain");
  rt::RichText t("[c_lime]hi " + rt::richtext_escape(name) + "[/c]");
  EXPECT_EQ(t.line_text(0), "hi " + name);
  EXPECT_EQ(t.length(), 3 + static_cast<int>(name.size()));
  // The name takes the colour around it, not one of its own.
  t.set_font(font);
  rt::Image& img = canvas(200, 10);
  t.draw(0, 0);
  EXPECT_EQ(test::count_where(img, [](rt::Pixel p) { return rt::pixel_colour(p) == rt::c_red; }),
            0);
  EXPECT_GT(test::count_where(img, [](rt::Pixel p) { return p == test::rgba(0, 255, 0, 255); }),
            100);
}

TEST_F(RichTextMarkup, ColourTagsColourTheirPixels) {
  const rt::Font font = blocks();
  rt::Image& img = canvas(60, 10);
  rt::RichText t("a[c_red]b[#0000FF]c[/c]d[c_yellow]e[/]f");
  t.set_font(font);
  t.set_colour(rt::c_gray);  // the base colour of untagged text
  t.draw(0, 0);
  // Each block's middle pixel: columns 1, 6, 11, ... (advance 5), row 3.
  const rt::Colour want[] = {rt::c_gray, rt::c_red,    rt::make_colour_rgb(0, 0, 255),
                             rt::c_gray, rt::c_yellow, rt::c_gray};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(img.at(1 + i * 5, 3), rt::make_pixel(want[i], 255));
  }
  // Alpha at draw time reaches every glyph.
  img = rt::Image(60, 10);
  t.draw(0, 0, 0.5);
  EXPECT_NEAR(rt::pixel_alpha(img.at(6, 3)), 128, 2);
}

TEST_F(RichTextMarkup, InlineSpritesTakeTheirWidthAndDrawTheirFrame) {
  const rt::Font font = blocks();
  const rt::Sprite s = sprite_from(
      "sMarkupIcon",
      {rt::Image(7, 4, test::rgba(255, 0, 0, 255)), rt::Image(7, 4, test::rgba(0, 0, 255, 255))}, 3,
      2);  // an origin that the layout must not care about
  rt::RichText plain("ab"), icon("a[sMarkupIcon]b"), frame("a[sMarkupIcon,1]b");
  for (rt::RichText* t : {&plain, &icon, &frame}) t->set_font(font);
  EXPECT_EQ(plain.width(), 2 * kBlockAdvance);
  EXPECT_EQ(icon.width(), 2 * kBlockAdvance + 7);
  EXPECT_EQ(icon.length(), 3);

  rt::Image& img = canvas(40, 10);
  icon.draw(0, 0);
  // The sprite sits between the blocks, centred on the 8-pixel line: columns 5..11, rows 2..5.
  EXPECT_EQ(test::box_where(img, [](rt::Pixel p) { return p == test::rgba(255, 0, 0, 255); }),
            (Box{5, 2, 11, 5}));
  // The 'b' block follows it.
  EXPECT_EQ(img.at(13, 3), test::rgba(255, 255, 255, 255));
  img = rt::Image(40, 10);
  frame.draw(0, 0);
  EXPECT_EQ(test::box_where(img, [](rt::Pixel p) { return p == test::rgba(0, 0, 255, 255); }),
            (Box{5, 2, 11, 5}));
  (void)s;
}

TEST_F(RichTextMarkup, AlignmentPlacesTheBlock) {
  const rt::Font font = blocks();
  rt::Image& img = canvas(100, 40);
  rt::RichText t("ab\nabcd");  // lines of 10 and 20 pixels, 8 apart
  t.set_font(font);
  EXPECT_EQ(t.height(), 16);
  t.set_align(rt::HAlign::Right, rt::VAlign::Bottom);
  t.draw(50, 30);
  EXPECT_EQ(test::ink_box(img), (Box{30, 15, 48, 28}));
  img = rt::Image(100, 40);
  t.set_align(rt::HAlign::Center, rt::VAlign::Middle);
  t.set_line_height(11);
  t.draw(50, 20);
  EXPECT_EQ(test::ink_box(img), (Box{40, 10, 58, 26}));
}

TEST_F(RichTextMarkup, WrapsAtSpacesAndPerCharacterInJapanese) {
  load_game_fonts();
  const rt::Font main = game_font("fntMain");  // Latin 6 pixels, CJK and Hangul 12
  struct Case {
    const char* text;
    double wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three", 50, {"one two", "three"}},
      {"one two three", -1, {"one two three"}},
      {"one  two", 24, {"one", "two"}},        // spaces at the break are dropped
      {"abcdefghij", 30, {"abcde", "fghij"}},  // a word wider than the line breaks anyway
      {"ab\n\ncd", 100, {"ab", "", "cd"}},
      {"こんにちは、世界", 40, {"こんに", "ちは、", "世界"}},
      {"こんにちは、世界", 60, {"こんにち", "は、世界"}},      // "、" never starts a line
      {"「はい」と言った", 36, {"「は", "い」と", "言った"}},  // nor "」"; "「" never ends one
      {"안녕하세요 여러분", 70, {"안녕하세요", "여러분"}},     // Korean breaks at spaces
      {"Hello 世界です", 70, {"Hello 世界", "です"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt::RichText t(c.text);
    t.set_font(main);
    t.set_wrap(c.wrap);
    std::vector<std::string> lines;
    for (int i = 0; i < t.line_count(); ++i) lines.push_back(t.line_text(i));
    EXPECT_EQ(lines, c.lines);
    if (c.wrap > 0) {
      EXPECT_LE(t.width(), c.wrap);
    }
  }
}

}  // namespace
