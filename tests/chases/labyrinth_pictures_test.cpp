// The labyrinth's pictures: the chaser's silhouette shows violet where something drawn after it
// covers it and nowhere else, and leaves the picture opaque; the entrance holds its open frame
// once opened; the pillars sort against the Hand; the welcome sign follows the language.
#include <gtest/gtest.h>

#include "chase_fixture.h"
#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/surface.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"

namespace chasetest {
namespace {

constexpr rt::Colour kViolet = 5049119;

// A white card drawn over the left half of the view, in front of everything.
class CoverLeft : public rt::Instance {
  RT_OBJECT(CoverLeft, rt::Instance)
 public:
  void on_draw() override {
    rt::draw_set_colour(rt::c_white);
    rt::draw_rectangle(rt::view_x(), rt::view_y(), rt::view_x() + 159, rt::view_y() + 179, false);
  }
};
RT_DEFINE_OBJECT(CoverLeft)

// Pixels of the colour in the left and the right half of the application surface.
std::pair<int, int> count(rt::Colour c) {
  const rt::Image* img = rt::surface_image(rt::application_surface());
  int left = 0, right = 0;
  for (int y = 0; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x)
      if (rt::pixel_colour(img->at(x, y)) == c) (x < 160 ? left : right)++;
  return {left, right};
}

TEST_F(ChaseTest, TheSilhouetteShowsTheChaserOnlyWhereSomethingCoversIt) {
  enter("lvLabyrinth");
  step(3);
  auto* chaser = rt::instance_first<oRuviduLabyrinth>();
  ASSERT_NE(chaser, nullptr);
  ASSERT_NE(rt::object_find("oSilhoutte"), nullptr);
  ASSERT_EQ(rt::instance_number(*rt::object_find("oSilhoutte")), 1) << "the map places it";
  // The chaser stands in the middle of the view, half under the card.
  step(1);
  chaser->x = rt::view_x() + 160;
  chaser->y = rt::view_y() + 90;
  step(2);
  EXPECT_EQ(count(kViolet).first, 0) << "nothing covers it yet";
  rt::instance_create_depth<CoverLeft>(0, 0, -1000);
  step(1);
  const auto [left, right] = count(kViolet);
  EXPECT_GT(left, 20) << "violet where the card covers the chaser";
  EXPECT_EQ(right, 0) << "none where it stands in the open";
  const rt::Image* img = rt::surface_image(rt::application_surface());
  for (const rt::Pixel p : img->pixels) ASSERT_EQ(rt::pixel_alpha(p), 255);
}

TEST_F(ChaseTest, TheEntranceHoldsItsOpenFrameAndTheSignFollowsTheLanguage) {
  enter("lvGardenLabyrinth");
  step(1);
  rt::Instance* entrance = rt::instance_find(*rt::object_find("oLabyrinthEntrance"), 0);
  ASSERT_NE(entrance, nullptr);
  step(30);
  EXPECT_DOUBLE_EQ(entrance->image_index, 0) << "closed until the scene opens it";
  entrance->image_speed = 1;
  step(60);
  EXPECT_DOUBLE_EQ(entrance->image_index, 4);
  EXPECT_DOUBLE_EQ(entrance->image_speed, 0);

  rt::Instance* sign = rt::instance_find(*rt::object_find("oLabyrinthWelcome"), 0);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->sprite_index, rt::sprite_find("sLabyrinthWelcome"));
  Controller()->language = "Русский";
  step(2);
  EXPECT_EQ(sign->sprite_index, rt::sprite_find("sLabyrinthWelcome_RU"));
  Controller()->language = "English";
  step(2);
  EXPECT_EQ(sign->sprite_index, rt::sprite_find("sLabyrinthWelcome"));

  // The Hand stands below the pillars as the room begins: they are drawn behind it.
  ASSERT_EQ(rt::instance_number(*rt::object_find("oLabyrinthPillar")), 4);
  rt::for_each_instance(*rt::object_find("oLabyrinthPillar"),
                        [](rt::Instance& p) { EXPECT_DOUBLE_EQ(p.depth, 90); });
}

}  // namespace
}  // namespace chasetest
