// The test camera's eye: straight at the room, so the view shows the rectangle its frustum cuts
// from the room's plane; the arrows change the field of view and the eye's distance.
#include <gtest/gtest.h>

#include "runtime/view.h"
#include "world/camera/o3DCamera.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class Camera3D : public WorldTest {};

TEST_F(Camera3D, TheViewIsWhatTheEyeSeesAroundTheSameCentre) {
  start_in({"lvTest"}, 1000, 1000);
  rt::view().x = 200;
  rt::view().y = 300;
  auto* cam = rt::instance_create_layer<o3DCamera>(0, 0, "Instances");
  const double cx = rt::view_centre_x(), cy = rt::view_centre_y();
  step(1);
  // Distance 100 at 90 degrees: tan(45) = 1, so 200 pixels high, as wide as the view's shape.
  EXPECT_NEAR(rt::view_h(), 200, 1e-9);
  EXPECT_NEAR(rt::view_w(), 200 * 320.0 / 180, 1e-9);
  EXPECT_NEAR(rt::view_centre_x(), cx, 1e-9);
  EXPECT_NEAR(rt::view_centre_y(), cy, 1e-9);

  struct Case {
    rt::Key key;
    double fov, distance;
  };
  for (const Case c : {Case{rt::Key::Left, 85, -100}, Case{rt::Key::Right, 95, -100},
                       Case{rt::Key::Up, 90, -105}, Case{rt::Key::Down, 90, -95}}) {
    cam->fov = 90;
    cam->distance = -100;
    press(c.key);
    step(1);
    release(c.key);
    step(1);
    EXPECT_DOUBLE_EQ(cam->fov, c.fov);
    EXPECT_DOUBLE_EQ(cam->distance, c.distance);
  }
  // Held left for long, the field of view stops short of nothing.
  press(rt::Key::Left);
  step(40);
  EXPECT_GT(cam->fov, 0);
  EXPECT_GT(rt::view_h(), 0);
}

}  // namespace
}  // namespace worldtest
