// Drawing a frame: depth order across layers and instances, layer visibility, scripts and
// effects, the screen pass, the view.
#include <string>
#include <vector>

#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "support/harness.h"

namespace {

std::vector<std::string> g_draws;

// Fills a 10x10 square at its position with its colour.
class oSquare : public rt::Instance {
  RT_OBJECT(oSquare, rt::Instance)
 public:
  rt::Colour colour = rt::c_white;
  std::string name;
  bool gui = false;
  void on_draw() override {
    g_draws.push_back(name);
    rt::draw_set_colour(colour);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(x, y, x + 9, y + 9, false);
  }
  void on_draw_gui() override {
    if (!gui) return;
    rt::draw_set_colour(colour);
    rt::draw_rectangle(0, 0, 4, 4, false);
  }
};
RT_DEFINE_OBJECT(oSquare)

// A picture of 12,800 distinct colours, one per pixel of its 160x80 patch.
rt::Colour patch_colour(int x, int y) { return rt::make_colour_rgb(x, y * 3, (x * 7 + y) & 255); }
class oPatch : public rt::Instance {
  RT_OBJECT(oPatch, rt::Instance)
 public:
  void on_draw() override {
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 160; ++x) {
        rt::draw_set_colour(patch_colour(x, y));
        rt::draw_point(x, y);
      }
  }
};
RT_DEFINE_OBJECT(oPatch)

class DrawOrder : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_draws.clear();
    start(make_room("rmDraw", {{"Back", 100}, {"Instances", 0}, {"Front", -100}}));
  }
  oSquare* square(const std::string& name, const std::string& layer, rt::Colour c, double x = 20,
                  double y = 20) {
    auto* s = rt::instance_create_layer<oSquare>(x, y, layer);
    s->name = name;
    s->colour = c;
    return s;
  }
};

TEST_F(DrawOrder, LowerDepthDrawsOverHigherAcrossLayersAndLoneDepths) {
  square("front", "Front", rt::c_blue);
  square("back", "Back", rt::c_red);
  auto* mid = square("mid", "Instances", rt::c_lime);
  auto* lone = square("lone", "Instances", rt::c_yellow);
  lone->depth = 50;  // moved off its layer: drawn at its own depth, between Back and Instances
  step();
  EXPECT_EQ(g_draws, (std::vector<std::string>{"back", "lone", "mid", "front"}));
  EXPECT_EQ(test::colour_at(screen(), 25, 25), rt::c_blue);
  mid->depth = -1e62;  // far in front of everything
  g_draws.clear();
  step();
  EXPECT_EQ(g_draws.back(), "mid");
  EXPECT_EQ(test::colour_at(screen(), 25, 25), rt::c_lime);
}

TEST_F(DrawOrder, HiddenLayersAndInvisibleInstancesAreNotDrawn) {
  square("back", "Back", rt::c_red);
  square("front", "Front", rt::c_blue);
  rt::layer_set_visible("Front", false);
  step();
  EXPECT_EQ(g_draws, (std::vector<std::string>{"back"}));
  EXPECT_EQ(test::colour_at(screen(), 25, 25), rt::c_red);
  rt::instance_first<oSquare>()->visible = false;
  g_draws.clear();
  step();
  EXPECT_TRUE(g_draws.empty());
}

TEST_F(DrawOrder, LayerScriptsWrapTheLayerAndEffectsChangeItsPixels) {
  square("mid", "Instances", rt::c_white);
  rt::Layer* l = rt::layer_get("Instances");
  l->begin_script = [] { g_draws.push_back("begin"); };
  l->end_script = [] { g_draws.push_back("end"); };
  step();
  EXPECT_EQ(g_draws, (std::vector<std::string>{"begin", "mid", "end"}));

  l->effect.kind = rt::LayerEffect::Kind::Multiply;
  l->effect.tint = rt::make_colour_rgb(255, 128, 0);
  step();
  EXPECT_EQ(test::colour_at(screen(), 25, 25), rt::make_colour_rgb(255, 128, 0));
  EXPECT_EQ(test::colour_at(screen(), 5, 5), rt::c_black);  // outside the square: the room

  l->effect.kind = rt::LayerEffect::Kind::Colourise;
  l->effect.tint = rt::c_red;
  l->effect.intensity = 1;
  step();
  const rt::Colour c = test::colour_at(screen(), 25, 25);
  EXPECT_EQ(rt::colour_get_red(c), 255);
  EXPECT_EQ(rt::colour_get_green(c), 0);
}

// A colourised layer of many colours gives each colour what a layer of that colour alone gets.
TEST_F(DrawOrder, ColourisingALayerOfManyColoursGivesEachItsOwnAnswer) {
  auto colourise = [](rt::Layer* l) {
    l->effect.kind = rt::LayerEffect::Kind::Colourise;
    l->effect.tint = rt::make_colour_rgb(40, 200, 90);
    l->effect.intensity = 0.7;
  };
  rt::instance_create_layer<oPatch>(0, 0, "Instances");
  colourise(rt::layer_get("Instances"));
  step();
  const rt::Image crowded = screen();
  rt::with<oPatch>([](oPatch& p) { rt::instance_destroy(&p); });
  step();
  auto* alone = square("alone", "Instances", rt::c_black, 200, 100);
  const int samples[][2] = {{0, 0}, {1, 0}, {17, 3}, {100, 40}, {159, 79}, {80, 21}, {33, 66}};
  for (const auto& at : samples) {
    alone->colour = patch_colour(at[0], at[1]);
    step();
    EXPECT_EQ(test::colour_at(crowded, at[0], at[1]), test::colour_at(screen(), 205, 105))
        << "pixel (" << at[0] << "," << at[1] << ")";
  }
}

TEST_F(DrawOrder, TheScreenPassDrawsOverTheWorldAndCanReplaceIt) {
  auto* s = square("world", "Instances", rt::c_red, 0, 0);
  s->gui = true;
  s->colour = rt::c_red;
  step();
  EXPECT_EQ(test::colour_at(screen(), 2, 2), rt::c_red);
  EXPECT_EQ(test::colour_at(screen(), 7, 7), rt::c_red);
  // With the runtime's own presentation off, only what the screen pass draws shows.
  rt::application_surface_draw_enable(false);
  step();
  EXPECT_EQ(test::colour_at(screen(), 2, 2), rt::c_red);
  EXPECT_EQ(test::colour_at(screen(), 7, 7), rt::c_black);
  rt::application_surface_draw_enable(true);
}

TEST_F(DrawOrder, TheViewMovesAndZoomsTheWorld) {
  square("s", "Instances", rt::c_lime, 100, 100);
  rt::view().x = 90;
  rt::view().y = 90;
  step();
  EXPECT_EQ(test::colour_at(screen(), 15, 15), rt::c_lime);
  EXPECT_EQ(test::colour_at(screen(), 25, 25), rt::c_black);
  // Half the view size doubles everything on screen.
  rt::view().w = 160;
  rt::view().h = 90;
  step();
  EXPECT_EQ(test::colour_at(screen(), 39, 39), rt::c_lime);
  EXPECT_EQ(test::colour_at(screen(), 19, 19), rt::c_black);
  double sx, sy, rx, ry;
  rt::room_to_screen(100, 100, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 20);
  rt::screen_to_room(sx, sy, rx, ry);
  EXPECT_NEAR(rx, 100, 1e-9);
  EXPECT_NEAR(ry, 100, 1e-9);
}

}  // namespace

namespace {

// A layer whose effect changes nothing and whose content starts with an opaque colour over the
// view is drawn straight onto the screen, without the clear picture laid over it; the screen must
// be the one the picture gives. The same layer at a hair of intensity (which rounds to the same
// colours) goes through the picture every time.
struct StraightCase {
  const char* name;
  rt::LayerEffect::Kind kind;
  double alpha;  // the layer colour's
  bool with_member;
};

void PrintTo(const StraightCase& c, std::ostream* os) { *os << c.name; }

class DrawOrderStraight : public DrawOrder, public ::testing::WithParamInterface<StraightCase> {};

TEST_P(DrawOrderStraight, ALayerWhoseEffectChangesNothingLooksTheSameDrawnStraight) {
  const StraightCase& c = GetParam();
  rt::Layer* back = rt::layer_get("Back");
  back->kind = rt::LayerKind::Background;
  back->has_colour = true;
  back->colour = rt::make_colour_rgb(30, 140, 200);
  back->alpha = c.alpha;
  if (c.with_member) square("on the layer", "Back", rt::make_colour_rgb(250, 90, 10), 40, 30);
  square("over it", "Instances", rt::make_colour_rgb(10, 200, 60), 45, 35);
  auto picture = [&](rt::LayerEffect::Kind kind, rt::Colour tint, double intensity) {
    back->effect.kind = kind;
    back->effect.tint = tint;
    back->effect.intensity = intensity;
    step();
    return screen();
  };
  const rt::Image straight =
      picture(c.kind, c.kind == rt::LayerEffect::Kind::Multiply ? rt::c_white : rt::c_red, 0);
  const rt::Image through = picture(rt::LayerEffect::Kind::Colourise, rt::c_red, 1e-9);
  int differing = 0;
  for (size_t i = 0; i < straight.pixels.size(); ++i)
    differing += straight.pixels[i] != through.pixels[i];
  EXPECT_EQ(differing, 0) << "pixels where drawing the layer straight changed the screen";
  EXPECT_EQ(test::colour_at(straight, 46, 36), rt::make_colour_rgb(10, 200, 60));
}

const StraightCase kStraightCases[] = {
    {"opaque_colourise", rt::LayerEffect::Kind::Colourise, 1, false},
    {"translucent_colourise", rt::LayerEffect::Kind::Colourise, 0.5, false},
    {"colourise_with_an_instance_on_it", rt::LayerEffect::Kind::Colourise, 1, true},
    {"translucent_colourise_with_an_instance", rt::LayerEffect::Kind::Colourise, 0.4, true},
    {"opaque_white_multiplier", rt::LayerEffect::Kind::Multiply, 1, false},
    {"translucent_white_multiplier", rt::LayerEffect::Kind::Multiply, 0.6, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderStraight, ::testing::ValuesIn(kStraightCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
