// The hallway between the Boxers' upper hub and the far hallway, on the game's own maps. The room
// keeps its state while the player is away, so a Hand that left through a door is found in that
// doorway on return; the door's push must move it out of the doorway, not deeper in, or the door
// takes it straight back out again and the player can never leave.
#include <gtest/gtest.h>

#include <string>

#include "runtime/collision.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/world_fixture.h"
#include "world/zones/oColButton.h"

namespace worldtest {
namespace {

constexpr int kWalkLimitFrames = 900;
constexpr int kSettleFrames = 300;

class BoxersHallway : public WorldTest {
 protected:
  const oColButton* door(int number) {
    const oColButton* found = nullptr;
    rt::with<oColButton>([&](oColButton& z) {
      if (!found && z.button == number) found = &z;
    });
    return found;
  }
  // Holds the key toward a room point until the room changes; false if it never does.
  bool walk_out(rt::Key toward) {
    const std::string from = here();
    press(toward);
    int n = 0;
    for (; n < kWalkLimitFrames && here() == from; ++n) step(1);
    release(toward);
    return here() != from;
  }
  bool hand_free() {
    const oMousePlayer* h = rt::instance_first<oMousePlayer>();
    return h && !h->idle;
  }
};

TEST_F(BoxersHallway, BackFromTheFarHallwayTheHandStandsFreeOutsideTheDoorItLeftBy) {
  start_in_game_room("lvBoxersWellHallway1");
  for (int n = 0; n < kSettleFrames && !hand_free(); ++n) step(1);
  ASSERT_TRUE(hand_free());
  const oColButton* far = door(1);
  ASSERT_NE(far, nullptr);
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  const rt::Key toward_far = far->x < h->x ? rt::Key::Left : rt::Key::Right;
  ASSERT_TRUE(walk_out(toward_far));
  ASSERT_EQ(here(), "lvBoxersWellHallway");
  for (int n = 0; n < kSettleFrames && !hand_free(); ++n) step(1);
  const oColButton* exit = door(0);
  ASSERT_NE(exit, nullptr);
  h = rt::instance_first<oMousePlayer>();
  ASSERT_TRUE(walk_out(exit->x < h->x ? rt::Key::Left : rt::Key::Right));
  ASSERT_EQ(here(), "lvBoxersWellHallway1");

  // Found in the doorway it left by, pushed out of it and freed; the door lets it be.
  for (int n = 0; n < kSettleFrames; ++n) step(1);
  EXPECT_EQ(here(), "lvBoxersWellHallway1") << "the door took the Hand straight back out";
  EXPECT_TRUE(hand_free());
  h = rt::instance_first<oMousePlayer>();
  far = door(1);
  ASSERT_NE(h, nullptr);
  ASSERT_NE(far, nullptr);
  EXPECT_FALSE(rt::instance_overlaps(*h, *far)) << "the Hand still stands in the doorway";
}

}  // namespace
}  // namespace worldtest
