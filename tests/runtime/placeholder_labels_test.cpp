// The developer option --labels: each placeholder on the screen is named beside its box, in full,
// however small the sprite; the sprites' own pixels and the picture without the option stay as
// they were.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/src/gfx/context.h"
#include "support/harness.h"
#include "support/param_name.h"

namespace {

// Draws its sprite at its place in the world, or in the screen pass.
class oLabelled : public rt::Instance {
  RT_OBJECT(oLabelled, rt::Instance)
 public:
  bool gui = false;
  void on_draw() override {
    if (!gui) rt::draw_sprite(sprite_index, 0, x, y);
  }
  void on_draw_gui() override {
    if (gui) rt::draw_sprite(sprite_index, 0, x, y);
  }
};
RT_DEFINE_OBJECT(oLabelled)

rt::Sprite tiny(const std::string& name, int w, int h) {
  rt::SpriteDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  return rt::sprite_add(d);
}

bool white(const rt::Image& img, int x, int y) {
  return img.at(x, y) == rt::make_pixel(rt::c_white, 255);
}

// The columns between the leftmost and the rightmost white pixel in rows y0..y1-1 (-1: none).
int white_span(const rt::Image& img, int y0, int y1) {
  int lo = img.width, hi = -1;
  for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
    for (int x = 0; x < img.width; ++x)
      if (white(img, x, y)) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  return hi < 0 ? -1 : hi - lo + 1;
}

struct LabelCase {
  std::string name;
  int x, y;       // where the sprite is drawn (its origin is its top-left)
  bool gui;       // drawn in the screen pass rather than the world's
  bool above;     // the name stands above the box (else below it: no room above)
};
std::string RowName(const LabelCase& c) { return c.name; }
void PrintTo(const LabelCase& c, std::ostream* os) { *os << RowName(c); }

class PlaceholderLabel : public test::RuntimeTest, public ::testing::WithParamInterface<LabelCase> {
 protected:
  void TearDown() override {
    rt::sprite_placeholder_labels_set(false);
    RuntimeTest::TearDown();
  }
};

constexpr int kTinyPx = 6;
constexpr int kNameRowsPx = 9;  // the built-in font's 7 rows and a pixel of backing round them

TEST_P(PlaceholderLabel, NamesTheSpriteInFullBesideItsBox) {
  const LabelCase& c = GetParam();
  const std::string name = "sLabelTiny" + c.name;
  start(make_room("rmLabels"));
  auto* o = rt::instance_create_layer<oLabelled>(c.x, c.y, "Instances");
  o->sprite_index = tiny(name, kTinyPx, kTinyPx);
  o->gui = c.gui;
  step();
  const rt::Image plain = screen();
  rt::sprite_placeholder_labels_set(true);
  step();
  const rt::Image& labelled = screen();

  // The sprite itself is drawn as before.
  for (int y = c.y; y < c.y + kTinyPx; ++y)
    for (int x = c.x; x < c.x + kTinyPx; ++x)
      ASSERT_EQ(labelled.at(x, y), plain.at(x, y)) << "the sprite's own pixel " << x << "," << y;
  // Its whole name reads beside it, far wider than the box, on the side there is room.
  const int y0 = c.above ? c.y - kNameRowsPx : c.y + kTinyPx;
  const int span = white_span(labelled, y0, y0 + kNameRowsPx);
  const int full = rt::gfx::builtin_text_width(name.c_str());
  EXPECT_GE(span, full - 2) << "the name " << name << " is " << full << " pixels wide";
  EXPECT_GT(full, 4 * kTinyPx) << "a name wider than its sprite";
  // Nothing of the name on the other side.
  const int other = c.above ? c.y + kTinyPx : c.y - kNameRowsPx;
  EXPECT_EQ(white_span(labelled, other, other + kNameRowsPx), -1);
  // And with the option off, the picture is the plain one again.
  rt::sprite_placeholder_labels_set(false);
  step();
  EXPECT_EQ(screen().pixels, plain.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PlaceholderLabel,
    ::testing::Values(LabelCase{"InTheWorld", 150, 90, false, true},
                      LabelCase{"OnTheScreenPass", 40, 60, true, true},
                      LabelCase{"AtTheTopEdge", 100, 0, false, false},
                      // Its name would run off the right edge: it is moved in, not cut.
                      LabelCase{"AtTheRightEdge", 314, 100, false, true}),
    test::NameRows());

// Sprites side by side: each name finds a place of its own instead of writing over another.
TEST_F(PlaceholderLabel, NeighboursNamesDoNotOverlap) {
  start(make_room("rmLabels"));
  const std::vector<std::string> names = {"sLabelNumberA", "sLabelNumberB"};
  for (size_t i = 0; i < names.size(); ++i) {
    auto* o = rt::instance_create_layer<oLabelled>(150 + 8 * static_cast<double>(i), 90, "Instances");
    o->sprite_index = tiny(names[i], kTinyPx, kTinyPx);
  }
  rt::sprite_placeholder_labels_set(true);
  step();
  // One above, one below: each row of names holds one name's width, not two run together.
  const int full = rt::gfx::builtin_text_width(names[0].c_str());
  const int above = white_span(screen(), 90 - kNameRowsPx, 90);
  const int below = white_span(screen(), 90 + kTinyPx, 90 + kTinyPx + kNameRowsPx);
  EXPECT_GE(above, full - 2);
  EXPECT_LE(above, full);
  EXPECT_GE(below, full - 2);
  EXPECT_LE(below, full);
}

}  // namespace
