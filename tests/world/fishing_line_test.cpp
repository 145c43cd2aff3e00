// The swimming Hand's fishing line: drawn from its top joint through the two middle joints to
// the Hand, in the line's colour at the alpha the top joint gives it.
#include <gtest/gtest.h>

#include "minigames/lake/oStringJoint.h"
#include "runtime/view.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class FishingLine : public WorldTest {};

TEST_F(FishingLine, HangsFromTheJointsToTheSwimmingHand) {
  start_in({"lvTest"}, 320, 180);
  oMousePlayer* h = hand_at(100, 150);
  h->state = "SWIM";
  h->aa = 1;
  // A straight vertical line: every control point on x = 100, so its pixels are easy to find.
  rt::instance_create_layer<oStringJoint>(100, 0, "Instances");
  rt::instance_create_layer<oStringJoint1>(100, 40, "Instances");
  rt::instance_create_layer<oStringJoint2>(100, 80, "Instances");
  step(3);  // the top joint takes hold of the Hand
  h->idle = true;  // the line's lower end stays where it is set
  h->targetx = 100;
  h->targety = 120;
  step(1);
  double sx = 0, sy = 0;
  rt::room_to_screen(100, 60, sx, sy);
  // The middle joints chase the Hand's end from either side, so the line bends by a pixel or so.
  auto line_near = [&] {
    for (int dx = -2; dx <= 2; ++dx)
      if (test::colour_at(screen(), static_cast<int>(sx) + dx, static_cast<int>(sy)) == 9015961u)
        return true;
    return false;
  };
  EXPECT_TRUE(line_near());
  // Without alpha the line is gone.
  h->aa = 0;
  step(1);
  EXPECT_FALSE(line_near());
}

}  // namespace
}  // namespace worldtest
