// What holds the Hand in the woods by the lake, as the autoplayer's stuck rule and its "the Hand
// walks" steps read it: the directors placed there wait for their zones and hold nothing until a
// zone starts them; the in-room warps hold only while they walk the Hand through.
#include <gtest/gtest.h>

#include <string>

#include "chapter/autoplayer.h"
#include "support/harness.h"
#include "world/avatar/oMousePlayer.h"
#include "world/transitions/oWarpRoom.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {

bool HandFree() {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE";
}

bool ZoneLeft(int button) {
  bool left = false;
  rt::with<oColButton>([&](oColButton& b) { left = left || b.button == button; });
  return left;
}

TEST(WoodsByTheLake, PlacedDirectorsHoldNothingUntilTheirZoneStartsThem) {
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save", fs::path(TEST_DATA_DIR) / "chapter" / "lvWoodsLake",
               "lvWoodsLake");
  // The gardener's talk by the lake holds the Hand first.
  std::string first_holder;
  for (int n = 0; n < 200 && first_holder.empty(); ++n) {
    p.frame();
    if (!HandFree()) first_holder = Autoplayer::holder();
  }
  EXPECT_EQ(first_holder, "oTextGardenerWoods");
  long free_at = -1;
  for (int n = 0; n < 1500 && free_at < 0; ++n) {
    p.frame();
    if (HandFree() && Autoplayer::holder().empty()) free_at = p.frames();
  }
  ASSERT_GE(free_at, 0) << "the Hand never walked free, held by '" << Autoplayer::holder() << "'";
  // Free, with the Handpals' directors and the warps standing by.
  EXPECT_TRUE(Autoplayer::exists("oCTSHandpalWoods"));
  EXPECT_TRUE(Autoplayer::exists("oCTSHandpalWoods1"));
  EXPECT_TRUE(rt::instance_exists<oWarpRoom>());
  // The scared Handpal's zone starts its director, which holds the Hand while its beats run.
  for (int n = 0; n < 1500 && ZoneLeft(0); ++n) {
    p.walk_to_zone(0);
    p.frame();
  }
  ASSERT_FALSE(ZoneLeft(0)) << "the scared Handpal's zone was never reached";
  p.release_all();
  p.frame();
  EXPECT_EQ(Autoplayer::holder(), "oCTSHandpalWoods");
  long freed_again = -1;
  for (int n = 0; n < 900 && freed_again < 0; ++n) {
    p.frame();
    if (HandFree() && Autoplayer::holder().empty()) freed_again = p.frames();
  }
  EXPECT_GE(freed_again, 0) << "held by '" << Autoplayer::holder() << "'";
  EXPECT_EQ(p.stuck(), "");
}

}  // namespace
}  // namespace chapter
