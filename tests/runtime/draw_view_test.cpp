// The view transform: room coordinates through a view (offset, zoom, angle) onto the port.
#include <cmath>

#include "runtime/draw.h"
#include "runtime/view.h"
#include "tests/runtime/draw_fixture.h"

namespace {

struct MapCase {
  const char* what;
  rt::View view;
  double rx, ry;  // a room point
  double px, py;  // where it lands on the 320x180 port
};

TEST(DrawViewTransform, MapsRoomPointsOntoThePort) {
  auto v = [](double x, double y, double w, double h, double angle = 0) {
    rt::View r;
    r.x = x, r.y = y, r.w = w, r.h = h, r.angle = angle;
    return r;
  };
  const MapCase cases[] = {
      {"identity", v(0, 0, 320, 180), 17, 23, 17, 23},
      {"offset: the view's corner is the port's", v(100, 50, 320, 180), 100, 50, 0, 0},
      {"offset: a point inside", v(100, 50, 320, 180), 150, 60, 50, 10},
      {"zoom 2: the corner stays", v(100, 50, 160, 90), 100, 50, 0, 0},
      {"zoom 2: distances double", v(100, 50, 160, 90), 110, 55, 20, 10},
      {"zoom 2: the far corner", v(100, 50, 160, 90), 260, 140, 320, 180},
      {"zoom out", v(0, 0, 640, 360), 640, 360, 320, 180},
      {"uneven zoom", v(0, 0, 160, 180), 80, 90, 160, 90},
      {"turned: the centre stays", v(0, 0, 320, 180, 90), 160, 90, 160, 90},
      // The view turns counter-clockwise in the room, so the room turns clockwise on screen:
      // what lies right of the centre shows below it.
      {"turned 90: right goes down", v(0, 0, 320, 180, 90), 170, 90, 160, 100},
      {"turned 90: up goes right", v(0, 0, 320, 180, 90), 160, 80, 170, 90},
      {"turned 180", v(0, 0, 320, 180, 180), 170, 95, 150, 85},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.what);
    const rt::gfx::Affine t = rt::gfx::view_transform(c.view, 320, 180);
    double px, py;
    t.apply(c.rx, c.ry, px, py);
    EXPECT_NEAR(px, c.px, 1e-9);
    EXPECT_NEAR(py, c.py, 1e-9);
  }
}

class DrawView : public test::RasterTest {};

TEST_F(DrawView, DrawingThroughAnOffsetAndZoomedView) {
  rt::Image port(320, 180);
  rt::View v;
  v.x = 100, v.y = 50, v.w = 160, v.h = 90;
  rt::gfx::push_target(&port, rt::gfx::view_transform(v, 320, 180));
  rt::draw_set_colour(rt::c_red);
  rt::draw_rectangle(110, 55, 114, 59, false);  // 5x5 room pixels -> 10x10 port pixels
  rt::draw_point(100, 50);                      // the view's corner pixel -> 2x2 at the origin
  rt::gfx::pop_target();
  EXPECT_EQ(test::box_where(port, [](rt::Pixel p) { return p != 0; }), (test::Box{0, 0, 29, 19}));
  EXPECT_EQ(test::count_where(port, [](rt::Pixel p) { return p != 0; }), 100 + 4);
  EXPECT_NE(port.at(20, 10), 0u);
  EXPECT_NE(port.at(29, 19), 0u);
  EXPECT_EQ(port.at(19, 10), 0u);
  EXPECT_NE(port.at(1, 1), 0u);
}

TEST_F(DrawView, ASpriteThroughAViewOffsetByAFraction) {
  // A camera at a sub-pixel position moves the whole picture by whole pixels, consistently.
  const rt::Sprite s = sprite_from("sViewDot", {rt::Image(1, 1, test::rgba(255, 255, 255, 255))});
  rt::Image port(320, 180);
  rt::View v;
  v.x = 0.4, v.y = 0.6;
  rt::gfx::push_target(&port, rt::gfx::view_transform(v, 320, 180));
  rt::draw_sprite(s, 0, 10, 10);
  rt::draw_sprite(s, 0, 20, 10);
  rt::gfx::pop_target();
  EXPECT_NE(port.at(10, 9), 0u);
  EXPECT_NE(port.at(20, 9), 0u);
  EXPECT_EQ(test::count_where(port, [](rt::Pixel p) { return p != 0; }), 2);
}

}  // namespace
