// Shared set-up for the rich-text tests: a small font made in code (every glyph a solid block,
// so pixels are easy to predict) and the game's own fonts from the manifest.
#pragma once

#include <string>

#include "runtime/assets.h"
#include "runtime/richtext.h"
#include "tests/runtime/draw_fixture.h"

namespace test {

class RichTextTest : public RasterTest {
 protected:
  static constexpr int kBlockAdvance = 5;  // block font: 4x6 ink in a 5-pixel advance
  static constexpr int kBlockLine = 8;

  /// A font of solid 4x6 blocks for the given characters (a space has no ink), ascent 7.
  rt::Font block_font(const std::string& name, std::u32string chars) {
    rt::FontData f;
    f.name = name;
    f.line_height = kBlockLine;
    f.ascent = 7;
    for (char32_t c : chars) {
      rt::Glyph g;
      g.advance = kBlockAdvance;
      g.yoff = 1;
      if (c != U' ') g.bitmap = rt::Image(4, 6, rt::make_pixel(rt::c_white, 255));
      f.glyphs.emplace_back(c, std::move(g));
    }
    return rt::font_add(std::move(f));
  }
  rt::Font blocks() { return block_font("fntTestBlocks", U" abcdefghijklmnopqrstuvwxyz[]#/,.?AB"); }

  void load_game_fonts() {
    ASSERT_TRUE(rt::font_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "fonts.json"));
  }
  rt::Font game_font(const char* name) {
    const rt::Font f = rt::font_find(name);
    EXPECT_TRUE(f.valid()) << name;
    return f;
  }
};

}  // namespace test
