// The flashlight's cone as the player sees it: a cone of light in front of Rida, white while all
// is well, teal when the light is failing and red when something is near. Read from the game's
// own picture of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/names.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oGhabitt.h"
#include "runtime/src/gfx/context.h"
#include "runtime/src/gfx/raster.h"
#include "runtime/view.h"
#include "strand_fixture.h"

namespace strandtest {
namespace {

constexpr int kFadeInFrames = 90;

struct Mean {
  double r = 0, g = 0, b = 0;
};

class ConePicture : public StrandTest {
 protected:
  void TearDown() override {
    rt::gfx::sprites_drawn_watch(false);
    StrandTest::TearDown();
  }

  // Steps until a frame shows the cone lit (a failing light flickers), then the mean colour of
  // the screen along the cone's middle, past Rida's hand, where the cone lies in front of her.
  Mean cone_colour(const char* state) {
    Mean m;
    const rt::gfx::DrawnSprite* cone = nullptr;
    rt::gfx::sprites_drawn_watch(true);
    for (int n = 0; n < 120 && !cone; ++n) {
      rt::gfx::sprites_drawn_clear();
      flashlight::SetState(state);
      step(1);
      const oFlashlight* f = rt::instance_first<oFlashlight>();
      if (!f || f->a <= 0) continue;
      for (const rt::gfx::DrawnSprite& d : rt::gfx::sprites_drawn())
        if (d.name.rfind("sFlashlight", 0) == 0 && d.target == &rt::gfx::application_image()) cone = &d;
    }
    if (!cone) return m;
    const rt::Image& app = rt::gfx::application_image();
    const double sx = static_cast<double>(screen().width) / app.width;
    const double sy = static_cast<double>(screen().height) / app.height;
    // Rida faces down (the cone points down from her hand): sample its middle third.
    const int x0 = static_cast<int>((cone->x0 + (cone->x1 - cone->x0) * 0.4) * sx);
    const int x1 = static_cast<int>((cone->x0 + (cone->x1 - cone->x0) * 0.6) * sx);
    const int y0 = static_cast<int>((cone->y0 + (cone->y1 - cone->y0) * 0.3) * sy);
    const int y1 = static_cast<int>((cone->y0 + (cone->y1 - cone->y0) * 0.7) * sy);
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(screen().height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(screen().width, x1); ++x) {
        const rt::Colour c = rt::pixel_colour(screen().at(x, y));
        m.r += c & 0xFF;
        m.g += (c >> 8) & 0xFF;
        m.b += (c >> 16) & 0xFF;
        ++n;
      }
    if (n) m = {m.r / n, m.g / n, m.b / n};
    return m;
  }
};

TEST_F(ConePicture, ChangesColourWithTheDanger) {
  enter_seen("lvStreet");
  rt::instance_destroy_all<oGhabitt>();  // the stalker writes the state too
  oPlayer* r = rida_at(400, 156);
  ASSERT_NE(r, nullptr);
  r->flashlight = true;
  r->face = 270;
  step(kFadeInFrames);  // the room comes in from black
  ASSERT_TRUE(rt::instance_exists<oFlashlight>());
  const Mean white = cone_colour("NORMAL");
  const Mean teal = cone_colour("BROKEN");
  const Mean red = cone_colour("SCARED");
  SCOPED_TRACE(::testing::Message() << "white " << white.r << "," << white.g << "," << white.b << "  teal "
                                    << teal.r << "," << teal.g << "," << teal.b << "  red " << red.r << ","
                                    << red.g << "," << red.b);
  // White light brightens every channel alike; teal lights green and blue, not red; red, red.
  EXPECT_GT(white.r + white.g + white.b, 3 * 60.0) << "no light in front of her";
  EXPECT_LT(std::abs(white.r - white.b), 30);
  EXPECT_GT(teal.g, teal.r + 25);
  EXPECT_GT(teal.b, teal.r + 25);
  EXPECT_GT(red.r, red.g + 25);
  EXPECT_GT(red.r, red.b + 25);
}

}  // namespace
}  // namespace strandtest
