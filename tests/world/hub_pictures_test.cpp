// What the player sees in the rooms where something drawn over the Hand or no light at all once
// hid it: the well hubs' inner room, with its backdrop fading in, shows the Hand; the woods by
// night show the lantern's pool around it. Read from the game's own picture of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/room.h"
#include "runtime/surface.h"
#include "runtime/view.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/light/lights.h"
#include "world/scenery/well.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// The inner room's backdrop fades in over its first frames; by then it has settled.
constexpr int kSettleFrames = 120;

struct Box {
  int x0, y0, x1, y1;  // screen pixels, x1 and y1 excluded
};

// The instance's box on the screen, kept inside it.
Box OnScreen(const rt::Instance& i, const rt::Image& img) {
  const double sx = img.width / rt::view_w(), sy = img.height / rt::view_h();
  auto cx = [&](double x) { return std::clamp(static_cast<int>(std::floor((x - rt::view_x()) * sx)), 0, img.width); };
  auto cy = [&](double y) { return std::clamp(static_cast<int>(std::floor((y - rt::view_y()) * sy)), 0, img.height); };
  return {cx(i.bbox_left()), cy(i.bbox_top()), cx(i.bbox_right() + 1), cy(i.bbox_bottom() + 1)};
}

double Luma(rt::Pixel p) {
  const rt::Colour c = rt::pixel_colour(p);
  return 0.299 * (c & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * ((c >> 16) & 0xFF);
}

// The mean brightness of the screen's pixels in a ring around a point.
double RingLuma(const rt::Image& img, double cx, double cy, double r0, double r1) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d < r0 || d >= r1) continue;
      sum += Luma(img.at(x, y));
      ++n;
    }
  return n ? sum / n : -1;
}

class Pictures : public WorldTest {
 protected:
  oMousePlayer* settled_in(const std::string& room) {
    start_in_game_room(room);
    if (HasFatalFailure()) return nullptr;
    step(kSettleFrames);
    return rt::instance_first<oMousePlayer>();
  }
};

struct HubCase {
  const char* room;
};
std::string RowName(const HubCase& c) { return c.room; }
void PrintTo(const HubCase& c, std::ostream* os) { *os << c.room; }

class HubPicture : public Pictures, public ::testing::WithParamInterface<HubCase> {
 protected:
  // Walks the Hand into the inner room, the backdrop's picture, as a player does.
  bool walk_in(oMousePlayer& h, const oWellRoomWall& wall) {
    const double cx = (wall.bbox_left() + wall.bbox_right()) / 2;
    const double cy = (wall.bbox_top() + wall.bbox_bottom()) / 2;
    auto inside = [&] {
      return h.bbox_left() > wall.bbox_left() && h.bbox_right() < wall.bbox_right() &&
             h.bbox_top() > wall.bbox_top() && h.bbox_bottom() < wall.bbox_bottom() &&
             std::abs(h.x - cx) < 40 && std::abs(h.y - cy) < 40;
    };
    for (int n = 0; n < 600 && !inside(); ++n) {
      const bool up = h.y > cy + 8, down = h.y < cy - 8, left = h.x > cx + 8, right = h.x < cx - 8;
      up ? press(rt::Key::Up) : release(rt::Key::Up);
      down ? press(rt::Key::Down) : release(rt::Key::Down);
      left ? press(rt::Key::Left) : release(rt::Key::Left);
      right ? press(rt::Key::Right) : release(rt::Key::Right);
      step(1);
    }
    for (rt::Key k : {rt::Key::Up, rt::Key::Down, rt::Key::Left, rt::Key::Right}) release(k);
    step(kSettleFrames);
    return inside();
  }
};

// The Hand's box on screen holds its own pixels: the same frame drawn with the Hand hidden differs
// over much of the box. A backdrop drawn over it would leave the two the same.
TEST_P(HubPicture, ShowsTheHandInTheInnerRoom) {
  oMousePlayer* h = settled_in(GetParam().room);
  ASSERT_NE(h, nullptr) << "no Hand";
  const oWellRoomWall* wall = rt::instance_first<oWellRoomWall>();
  ASSERT_NE(wall, nullptr) << "no inner room";
  ASSERT_TRUE(walk_in(*h, *wall)) << "the Hand never reached the inner room";
  const rt::Image with = screen();
  const Box b = OnScreen(*h, with);
  const int area = (b.x1 - b.x0) * (b.y1 - b.y0);
  ASSERT_GT(area, 0) << "the Hand stands outside the view";
  h->visible = false;
  step(1);
  const rt::Image without = screen();
  h->visible = true;
  int differ = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) differ += with.at(x, y) != without.at(x, y) ? 1 : 0;
  EXPECT_GE(differ, area / 4) << differ << " of the " << area
                              << " pixels of the Hand's box show it";
}

INSTANTIATE_TEST_SUITE_P(Hubs, HubPicture,
                         ::testing::Values(HubCase{"lvBoxersWell1"}, HubCase{"lvBoxersWell2"},
                                           HubCase{"lvGardenWell2"}),
                         test::NameRows());

// The woods by night are dark but for the lantern the Hand carries: around the Hand the ground is
// clearly brighter than at the view's far side, where no light reaches.
TEST_F(Pictures, TheWoodsByNightShowTheLanternsPoolAroundTheHand) {
  oMousePlayer* h = settled_in("lvWoodsLake1");
  ASSERT_NE(h, nullptr);
  const oLightLantern* lantern = nullptr;
  rt::with<oLightLantern>([&](oLightLantern& l) {
    if (!lantern && rt::resolve(l.follow) == h) lantern = &l;
  });
  ASSERT_NE(lantern, nullptr) << "no lantern goes with the Hand";
  EXPECT_TRUE(rt::layer_get_visible("Lights"));
  const rt::Image img = screen();
  const double sx = img.width / rt::view_w();
  const double cx = (lantern->x - rt::view_x()) * sx, cy = (lantern->y - rt::view_y()) * sx;
  ASSERT_GT(cx, 0);
  ASSERT_LT(cx, img.width);
  // Just outside the Hand, and a band as far off as the view allows on the other side.
  const double near = RingLuma(img, cx, cy, 12 * sx, 28 * sx);
  const double far_x = cx < img.width / 2.0 ? img.width - 8.0 : 8.0;
  const double far = RingLuma(img, far_x, cy, 0, 8 * sx);
  ASSERT_GE(near, 0);
  ASSERT_GE(far, 0);
  EXPECT_GT(near, far + 10) << "near the Hand " << near << ", far off " << far;
}

}  // namespace
}  // namespace worldtest
