// Sprites: placement by origin, mirroring, rotation, scale and sub-pixel position; frame
// selection; stretched, part and tiled draws.
#include <map>
#include <vector>

#include "runtime/draw.h"
#include "runtime/src/gfx/raster.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using test::rgba;

// A 3x2 frame whose texels all differ, so every placement can be read back exactly:
//   A B C
//   D E F
const rt::Pixel kA = rgba(255, 0, 0, 255), kB = rgba(0, 255, 0, 255), kC = rgba(0, 0, 255, 255),
                kD = rgba(255, 255, 0, 255), kE = rgba(0, 255, 255, 255),
                kF = rgba(255, 0, 255, 255);

rt::Image labelled_frame() {
  rt::Image f(3, 2);
  f.at(0, 0) = kA, f.at(1, 0) = kB, f.at(2, 0) = kC;
  f.at(0, 1) = kD, f.at(1, 1) = kE, f.at(2, 1) = kF;
  return f;
}

char label(rt::Pixel p) {
  const std::map<rt::Pixel, char> names = {{kA, 'A'}, {kB, 'B'}, {kC, 'C'}, {kD, 'D'},
                                           {kE, 'E'}, {kF, 'F'}, {0u, '.'}};
  auto it = names.find(p);
  return it == names.end() ? '?' : it->second;
}

struct Spot {
  char texel;
  int x, y;
};

struct PlacementCase {
  const char* what;
  double x, y, xscale, yscale, angle;
  std::vector<Spot> spots;
  int painted;
};

class DrawSprite : public test::RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    sprite_ = sprite_from("sLabelled", {labelled_frame()}, 1, 1);
  }
  rt::Sprite sprite_;
};

// Origin (1, 1) is texel E's top-left corner, so E always sits at the draw position's pixel.
TEST_F(DrawSprite, OriginMirroringRotationAndScaleLandOnTheRightPixels) {
  const PlacementCase cases[] = {
      {"plain",
       10,
       10,
       1,
       1,
       0,
       {{'A', 9, 9}, {'B', 10, 9}, {'C', 11, 9}, {'D', 9, 10}, {'E', 10, 10}, {'F', 11, 10}},
       6},
      {"mirrored left-right",
       10,
       10,
       -1,
       1,
       0,
       {{'A', 10, 9}, {'B', 9, 9}, {'C', 8, 9}, {'D', 10, 10}, {'E', 9, 10}, {'F', 8, 10}},
       6},
      {"mirrored up-down",
       10,
       10,
       1,
       -1,
       0,
       {{'A', 9, 10}, {'C', 11, 10}, {'D', 9, 9}, {'F', 11, 9}},
       6},
      // Counter-clockwise on screen: the top row turns into the left column, read upward.
      {"turned 90",
       10,
       10,
       1,
       1,
       90,
       {{'A', 9, 10}, {'B', 9, 9}, {'C', 9, 8}, {'D', 10, 10}, {'E', 10, 9}, {'F', 10, 8}},
       6},
      {"turned 180",
       10,
       10,
       1,
       1,
       180,
       {{'A', 10, 10}, {'C', 8, 10}, {'D', 10, 9}, {'F', 8, 9}},
       6},
      {"turned -90",
       10,
       10,
       1,
       1,
       -90,
       {{'A', 10, 9}, {'C', 10, 11}, {'D', 9, 9}, {'F', 9, 11}},
       6},
      {"turned 450 is 90", 10, 10, 1, 1, 450, {{'A', 9, 10}, {'C', 9, 8}, {'F', 10, 8}}, 6},
      {"doubled",
       10,
       10,
       2,
       2,
       0,
       {{'A', 8, 8}, {'A', 9, 9}, {'E', 10, 10}, {'E', 11, 11}, {'F', 12, 10}, {'F', 13, 11}},
       24},
      {"doubled and mirrored", 10, 10, -2, 2, 0, {{'A', 10, 8}, {'A', 11, 9}, {'C', 6, 8}}, 24},
      // Pixel centres decide: 9.4 + 0.5 lands in pixel 9's texel run, 9.6 rounds on to row 10.
      {"sub-pixel position", 10.4, 10.6, 1, 1, 0, {{'A', 9, 10}, {'F', 11, 11}}, 6},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    rt::Image& img = canvas(24, 24);
    rt::draw_sprite_ext(sprite_, 0, c.x, c.y, c.xscale, c.yscale, c.angle, rt::c_white, 1);
    for (const Spot& s : c.spots)
      EXPECT_EQ(label(img.at(s.x, s.y)), s.texel) << "at (" << s.x << ", " << s.y << ")";
    EXPECT_EQ(test::count_where(img, [](rt::Pixel p) { return p != 0; }), c.painted);
    rt::gfx::pop_target();
  }
}

TEST_F(DrawSprite, FrameIndexIsFlooredAndWrapped) {
  const rt::Sprite s = sprite_from("sFourFrames", {rt::Image(1, 1, kA), rt::Image(1, 1, kB),
                                                   rt::Image(1, 1, kC), rt::Image(1, 1, kD)});
  const std::pair<double, char> cases[] = {{0, 'A'},    {1.9, 'B'}, {5.2, 'B'}, {-1, 'D'},
                                           {-0.5, 'D'}, {-4, 'A'},  {4, 'A'},   {3.999, 'D'}};
  for (auto [frame, want] : cases) {
    SCOPED_TRACE(frame);
    rt::Image& img = canvas(1, 1);
    rt::draw_sprite(s, frame, 0, 0);
    EXPECT_EQ(label(img.at(0, 0)), want);
    rt::gfx::pop_target();
  }
}

TEST_F(DrawSprite, AnInvalidSpriteDrawsNothing) {
  rt::Image& img = canvas(8, 8);
  for (rt::Sprite s : {rt::Sprite{}, rt::Sprite{1 << 20}}) {
    rt::draw_sprite(s, 0, 4, 4);
    rt::draw_sprite_ext(s, 0, 4, 4, 2, 2, 45, rt::c_white, 1);
    rt::draw_sprite_stretched_ext(s, 0, 0, 0, 8, 8, rt::c_white, 1);
    rt::draw_sprite_part_ext(s, 0, 0, 0, 2, 2, 0, 0, 1, 1, rt::c_white, 1);
    rt::draw_sprite_tiled_ext(s, 0, 0, 0, 1, 1, rt::c_white, 1);
  }
  EXPECT_TRUE(test::ink_box(img).empty());
}

TEST_F(DrawSprite, StretchedFillsExactlyTheRectangleIgnoringTheOrigin) {
  rt::Image& img = canvas(10, 10);
  rt::draw_sprite_stretched_ext(sprite_, 0, 1, 1, 6, 6, rt::c_white, 1);
  EXPECT_EQ(test::ink_box(img), (test::Box{1, 1, 6, 6}));
  EXPECT_EQ(label(img.at(1, 1)), 'A');
  EXPECT_EQ(label(img.at(2, 3)), 'A');
  EXPECT_EQ(label(img.at(3, 1)), 'B');
  EXPECT_EQ(label(img.at(6, 6)), 'F');
  EXPECT_EQ(label(img.at(5, 4)), 'F');
}

TEST_F(DrawSprite, PartDrawsOnlyThatRectangleAtThePosition) {
  struct Case {
    const char* what;
    int left, top, w, h;
    double xscale;
    std::vector<Spot> spots;
    test::Box box;
  };
  const Case cases[] = {
      {"right two columns",
       1,
       0,
       2,
       2,
       1,
       {{'B', 2, 2}, {'C', 3, 2}, {'E', 2, 3}, {'F', 3, 3}},
       {2, 2, 3, 3}},
      {"one texel", 2, 1, 1, 1, 1, {{'F', 2, 2}}, {2, 2, 2, 2}},
      // Reaching past the frame keeps the placement; only existing texels are drawn.
      {"past the left edge", -1, 0, 2, 1, 1, {{'A', 3, 2}}, {3, 2, 3, 2}},
      {"mirrored", 0, 0, 2, 1, -1, {{'A', 1, 2}, {'B', 0, 2}}, {0, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::Image& img = canvas(8, 8);
    rt::draw_sprite_part_ext(sprite_, 0, c.left, c.top, c.w, c.h, 2, 2, c.xscale, 1, rt::c_white,
                             1);
    for (const Spot& s : c.spots)
      EXPECT_EQ(label(img.at(s.x, s.y)), s.texel) << "at (" << s.x << ", " << s.y << ")";
    EXPECT_EQ(test::ink_box(img), c.box);
    rt::gfx::pop_target();
  }
}

TEST_F(DrawSprite, TiledCoversTheWholeTargetFromTheAnchor) {
  rt::Image& img = canvas(7, 5);
  // Anchored at (1, 0) with origin (1, 1): one tile's top-left is at (0, -1).
  rt::draw_sprite_tiled_ext(sprite_, 0, 1, 0, 1, 1, rt::c_white, 1);
  const char* expected[] = {"DEFDEFD", "ABCABCA", "DEFDEFD", "ABCABCA", "DEFDEFD"};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(label(img.at(x, y)), expected[y][x]) << "at (" << x << ", " << y << ")";
}

TEST_F(DrawSprite, WorldTranslationMovesSpritesAndResets) {
  rt::Image& img = canvas(24, 24);
  rt::matrix_set_world_translation(3, -2);
  rt::draw_sprite(sprite_, 0, 10, 10);
  EXPECT_EQ(label(img.at(13, 8)), 'E');
  rt::matrix_reset_world();
  rt::draw_sprite(sprite_, 0, 2, 2);
  EXPECT_EQ(label(img.at(2, 2)), 'E');
}

// A sprite at an alpha that rounds to nothing, blended normally, leaves the picture as it was and
// still counts as drawn; other blend modes use the colour whatever the alpha (a multiply darkens),
// and an alpha of one step shows.
TEST_F(DrawSprite, AnAlphaThatRoundsToNothingChangesOnlyWhatTheBlendModeChanges) {
  struct Case {
    const char* what;
    rt::BlendMode mode;
    double alpha;
    bool changes;
  };
  const Case cases[] = {
      {"normal at 0", rt::BlendMode::Normal, 0, false},
      {"normal below half a step", rt::BlendMode::Normal, 0.0019, false},
      {"normal at one step", rt::BlendMode::Normal, 1 / 255.0, true},
      {"add at 0", rt::BlendMode::Add, 0, false},
      {"multiply at 0", rt::BlendMode::Multiply, 0, true},
  };
  const rt::Pixel kGrey = rgba(100, 100, 100, 255);
  const rt::Sprite white = sprite_from("sWhite", {rt::Image(4, 4, rgba(255, 0, 255, 255))});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::Image& img = canvas(6, 6, kGrey);
    rt::gfx::sprites_drawn_watch(true);
    rt::gpu_set_blendmode(c.mode);
    rt::draw_sprite_ext(white, 0, 1, 1, 1, 1, 0, rt::c_white, c.alpha);
    rt::gpu_set_blendmode(rt::BlendMode::Normal);
    EXPECT_EQ(test::count_where(img, [&](rt::Pixel p) { return p != kGrey; }) > 0, c.changes);
    ASSERT_EQ(rt::gfx::sprites_drawn().size(), 1u);
    EXPECT_EQ(rt::gfx::sprites_drawn()[0].name, "sWhite");
    rt::gfx::sprites_drawn_watch(false);
    rt::gfx::pop_target();
  }
}

// A sprite at the target's edge shows there what it shows when the same target is a window of a
// bigger picture: a draw just past an edge (by less than a pixel, by its outline's ring, turned,
// scaled or mirrored so its box is not its frame) is never left out.
TEST_F(DrawSprite, AtTheEdgesItShowsWhatABiggerPictureShowsThere) {
  struct Case {
    const char* what;
    double x, y, xscale, yscale, angle;
    bool outline;
  };
  constexpr int kW = 16, kH = 12;
  // The labelled frame is 3x2 with its origin at (1, 1).
  const Case cases[] = {
      {"left, a hair in", -0.45, 5, 1, 1, 0, false},
      {"left, a hair out", -0.55, 5, 1, 1, 0, false},
      {"left, by its outline", -2.2, 5, 1, 1, 0, true},
      {"right, a hair in", kW + 0.55, 5, 1, 1, 0, false},
      {"right, by its outline", kW + 1.7, 5, 1, 1, 0, true},
      {"top, scaled", 8, -2.4, 3, 3, 0, false},
      {"bottom, scaled by its outline", 8, kH + 4.1, 3, 3, 0, true},
      {"left, turned", -1.8, 6, 2, 2, 45, false},
      {"bottom, turned a right angle", 6, kH + 1.6, 1, 1, 90, false},
      {"right, mirrored", kW + 2.4, 4, -2, 1, 0, false},
      {"top, mirrored upside down", 5, -0.6, 1, -1, 0, false},
      {"far off", -400, 300, 1, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto draw = [&] {
      if (c.outline) {
        rt::shader_set(rt::Shader::Outline);
        rt::shader_set_uniform_colour(rt::c_yellow);
      }
      rt::draw_sprite_ext(sprite_, 0, c.x, c.y, c.xscale, c.yscale, c.angle, rt::c_white, 1);
      rt::shader_reset();
    };
    rt::Image& small = canvas(kW, kH);
    draw();
    rt::gfx::pop_target();
    // The same target as the middle of a picture three times its size.
    rt::Image big(3 * kW, 3 * kH);
    rt::gfx::push_target(&big, rt::gfx::translation(kW, kH));
    draw();
    rt::gfx::pop_target();
    int differ = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) differ += small.at(x, y) != big.at(x + kW, y + kH);
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
