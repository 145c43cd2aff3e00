// The tie splash of rock-paper-scissors, which no round shows: made in a bare room, it draws the
// picture of the player's language at the top centre of the screen, plays its animation once,
// then fades by 0.09 a frame and goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "minigames/rps/oTieRPC.h"
#include "runtime/assets.h"
#include "runtime/src/gfx/raster.h"
#include "support/harness.h"
#include "support/param_name.h"

namespace {

struct TieCase {
  const char* name;
  int locale;
  const char* picture;
};
std::string RowName(const TieCase& c) {
  return c.name;
}
void PrintTo(const TieCase& c, std::ostream* os) {
  *os << RowName(c);
}

class TieSplash : public test::RuntimeTest, public ::testing::WithParamInterface<TieCase> {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    load_asset_manifests();
    rt::sprite_placeholder_labels_set(true);
  }
  void TearDown() override {
    rt::sprite_placeholder_labels_set(false);
    global.locale = 0;
    RuntimeTest::TearDown();
  }
};

TEST_P(TieSplash, ShowsItsLanguagesPictureAtTheTopCentreThenFadesAndGoes) {
  const TieCase& c = GetParam();
  global.locale = c.locale;
  start(make_room("rmTie"));
  oTieRPC* tie = rt::instance_create_layer<oTieRPC>(0, 0, "Instances");
  ASSERT_EQ(rt::sprite_get_name(tie->sprite_index), c.picture);
  const rt::Handle h = tie->handle();
  const int frames = rt::sprite_get_number(tie->sprite_index);
  const double speed = rt::sprite_get_def(tie->sprite_index)->speed;
  const int animation = static_cast<int>(std::ceil(frames / speed));
  step(1);
  // Over the screen, its top at the screen's top and its middle at x 160.
  std::vector<rt::gfx::LabelNote> drawn;
  for (const rt::gfx::LabelNote& n : rt::gfx::labels_list())
    if (n.text.rfind(c.picture, 0) == 0 && n.text[std::string(c.picture).size()] == ' ')
      drawn.push_back(n);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].target, &screen());
  EXPECT_DOUBLE_EQ(drawn[0].y0, 0);
  EXPECT_DOUBLE_EQ((drawn[0].x0 + drawn[0].x1) / 2, 160);
  // Whole while the animation plays.
  step(animation - 2);
  ASSERT_TRUE(rt::instance_exists(h));
  EXPECT_FALSE(tie->fade);
  EXPECT_DOUBLE_EQ(tie->image_alpha, 1);
  // Then it holds its last frame and fades, 0.09 a frame, until it is gone.
  int faded = 0;
  while (rt::instance_exists(h) && faded < 100) {
    step(1);
    ++faded;
    if (rt::instance_exists(h) && tie->fade) {
      EXPECT_EQ(tie->image_index, frames - 1);
    }
  }
  EXPECT_FALSE(rt::instance_exists(h));
  EXPECT_GE(faded, 12);
  EXPECT_LE(faded, 14) << "one frame to end the animation, then 1 / 0.09 frames of fading";
}

INSTANTIATE_TEST_SUITE_P(Languages, TieSplash,
                         ::testing::Values(TieCase{"English", 0, "sTieRPC"},
                                           TieCase{"Spanish", 1, "sTieRPC_ES"},
                                           TieCase{"French", 3, "sTieRPC"}),
                         test::NameRows());

}  // namespace
