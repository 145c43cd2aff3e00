// The garden at night as the game loads it: its trees, lampposts and grass from the map, lit
// through the pass with the colour of its start code, and the picture with its light pools.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup.h"
#include "runtime/view.h"
#include "world/light/lights.h"
#include "world/light/oLight.h"
#include "world/scenery/grass.h"
#include "world/scenery/trees.h"
#include "world/zones/markers.h"
#include "support/game_rooms.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class GardenNight : public WorldTest {
 protected:
  void enter_garden() {
    ASSERT_TRUE(app::load_game_assets());
    start(test::GardenWithTheHandStanding());
    ASSERT_EQ(here(), "lvGarden");
  }
};

TEST_F(GardenNight, TheMapPlacesTreesLamppostsAndGrassAfterTheCamera) {
  enter_garden();
  step(4);
  EXPECT_EQ(global.color, 8743018u);
  ASSERT_NE(rt::instance_first<oLight>(), nullptr);
  EXPECT_GE(rt::instance_number<oTreeGarden>(), 4);
  EXPECT_EQ(rt::instance_number<oTreeGardenTop>(), rt::instance_number<oTreeGarden>());
  EXPECT_EQ(rt::instance_number<oLamppost>() + rt::instance_number<oLamppostSide>(), 4);
  // Each post has made its light; the one by the lower path is the broken kind.
  EXPECT_EQ(rt::instance_number<oLightPost>(), 3);
  EXPECT_EQ(rt::instance_number<oLightPostBroken>(), 1);
  const oGrassArea* field = rt::instance_first<oGrassArea>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->blades, 240 * 80 / 40);
  EXPECT_NE(rt::instance_first<oColGrass>(), nullptr);
  EXPECT_GE(rt::instance_number<oTallGrass>(), 4);
}

TEST_F(GardenNight, ThePictureShowsTheLightPools) {
  enter_garden();
  step(30);
  const std::filesystem::path shot =
      std::filesystem::path(GAME_BUILD_DIR) / "test-output" / "lvGarden_night.png";
  std::filesystem::create_directories(shot.parent_path());
  ASSERT_TRUE(rt::screen_save(shot));
  // Under a lamp's light the ground is brighter than in the dark between the pools.
  const oLightPost* lamp = nullptr;
  rt::with<oLightPost>([&](oLightPost& l) {
    double sx = 0, sy = 0;
    rt::room_to_screen(l.x, l.y, sx, sy);
    if (sx > 10 && sy > 10 && sx < 310 && sy < 170) lamp = &l;
  });
  ASSERT_NE(lamp, nullptr);
  double lx = 0, ly = 0;
  rt::room_to_screen(lamp->x, lamp->y, lx, ly);
  const rt::Colour lit = test::colour_at(screen(), static_cast<int>(lx), static_cast<int>(ly));
  // The bare ground at night is its colour times the garden's light colour.
  const rt::Colour ground = 0x2F4A2A, night = global.color;
  const int dark_green = rt::colour_get_green(ground) * rt::colour_get_green(night) / 255;
  EXPECT_GT(rt::colour_get_green(lit), dark_green + 20);
  int dark = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x)
      if (std::abs(rt::colour_get_green(test::colour_at(screen(), x, y)) - dark_green) <= 1) ++dark;
  EXPECT_GT(dark, 320 * 180 / 10);  // and between the pools the night stays dark
}

}  // namespace
}  // namespace worldtest
