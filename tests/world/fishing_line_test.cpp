// The swimming Hand's fishing line: drawn from its top joint through the two middle joints to
// the Hand, in the line's colour at the alpha the top joint gives it.
#include <gtest/gtest.h>

#include "runtime/view.h"
#include "world_fixture.h"

// The joints come with the lake's games; these stand in for them here.
class oStringJoint : public rt::Instance {
  RT_OBJECT(oStringJoint, rt::Instance)
};
RT_DEFINE_OBJECT(oStringJoint)
class oStringJoint1 : public rt::Instance {
  RT_OBJECT(oStringJoint1, rt::Instance)
};
RT_DEFINE_OBJECT(oStringJoint1)
class oStringJoint2 : public rt::Instance {
  RT_OBJECT(oStringJoint2, rt::Instance)
};
RT_DEFINE_OBJECT(oStringJoint2)

namespace worldtest {
namespace {

class FishingLine : public WorldTest {};

TEST_F(FishingLine, HangsFromTheJointsToTheSwimmingHand) {
  start_in({"lvTest"}, 320, 180);
  oMousePlayer* h = hand_at(160, 150);
  h->state = "SWIM";
  h->aa = 1;
  // A straight vertical line: every control point on x = 100, so its pixels are easy to find.
  rt::instance_create_layer<oStringJoint>(100, 0, "Instances");
  rt::instance_create_layer<oStringJoint1>(100, 40, "Instances");
  rt::instance_create_layer<oStringJoint2>(100, 80, "Instances");
  h->idle = true;  // the line's lower end stays where it is set
  h->targetx = 100;
  h->targety = 120;
  step(2);
  double sx = 0, sy = 0;
  rt::room_to_screen(100, 60, sx, sy);
  EXPECT_EQ(test::colour_at(screen(), static_cast<int>(sx), static_cast<int>(sy)), 9015961u);
  // Without alpha the line is gone.
  h->aa = 0;
  step(1);
  EXPECT_NE(test::colour_at(screen(), static_cast<int>(sx), static_cast<int>(sy)), 9015961u);
}

}  // namespace
}  // namespace worldtest
