// The bear trap in the chaser's woods (the game's lvWoodsLake2): the creature run into it with the
// Hand near is caught for good and the code is made; asked at, the trapped creature shows the six
// symbols one every 50 frames, the same code every time, the narrator's box after the first
// showing only; a Hand 180 pixels off or more sees nothing happen; the creature is asked by a Hand
// that walks up beside it. The pacer of the labyrinth.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "chase_fixture.h"
#include "chases/oHandThing.h"
#include "chases/oHandThingTrap.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/zones/markers.h"

namespace chasetest {
namespace {

class Trap : public ChaseTest {
 protected:
  void SetUp() override {
    ChaseTest::SetUp();
    enter("lvWoodsLake2");
    step(2);
    trap_ = rt::instance_first<oHandThingTrap>();
    hand_ = rt::instance_first<oMousePlayer>();
    ASSERT_NE(trap_, nullptr) << "the woods place the trap";
    ASSERT_NE(hand_, nullptr);
  }
  // The creature steps onto the trap with the Hand gap pixels from it.
  void lure(double handOffsetY) {
    hand_->Place(trap_->x, trap_->y + handOffsetY);
    oHandThing* thing = rt::instance_first<oHandThing>();
    ASSERT_NE(thing, nullptr);
    thing->x = trap_->x;
    thing->y = trap_->y;
    step(1);
  }
  // The talk zone over the trap (the chest has a question marker of its own).
  oColQuestion* talk() { return rt::instance_nearest<oColQuestion>(trap_->x, trap_->y); }
  oHandThingTrap* trap_ = nullptr;
  oMousePlayer* hand_ = nullptr;
};

TEST_F(Trap, TheLockCannotMatchBeforeTheTrapping) {
  EXPECT_EQ(trap_->state, "IDLE");
  for (int a = 0; a < 64; ++a) {
    std::array<int, 6> e{};
    for (int k = 0; k < 6; ++k) e[static_cast<size_t>(k)] = (a >> k) & 1 ? 2 : 1;
    ASSERT_FALSE(trap_->Matches(e));
  }
}

TEST_F(Trap, ACreatureRunIntoItFarFromTheHandWalksOn) {
  lure(400);
  EXPECT_EQ(trap_->state, "IDLE");
  EXPECT_TRUE(rt::instance_exists<oHandThing>());
}

TEST_F(Trap, TheTrappedCreatureShowsTheSameCodeEveryTime) {
  lure(60);
  ASSERT_EQ(trap_->state, "TRAPPED");
  EXPECT_FALSE(rt::instance_exists<oHandThing>()) << "every woods creature goes";
  EXPECT_TRUE(hand_->idle);
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), trap_);
  const std::array<int, 6> code = trap_->code;
  for (int s : code) EXPECT_TRUE(s == 1 || s == 2);
  EXPECT_EQ(code[0], 1);
  EXPECT_EQ(code[3], 2);
  EXPECT_TRUE(trap_->Matches(code));
  step(160);
  EXPECT_FALSE(hand_->idle) << "freed 160 frames after the trapping";
  oColQuestion* zone = talk();
  ASSERT_NE(zone, nullptr);
  EXPECT_NEAR(zone->bbox_right() - zone->bbox_left(), 45, 1) << "0.703125 of a 64-pixel zone";
  EXPECT_NEAR(zone->bbox_bottom() - zone->bbox_top(), 37, 1) << "0.578125 of a 64-pixel zone";

  for (int showing = 0; showing < 2; ++showing) {
    hand_->Place((zone->bbox_left() + zone->bbox_right()) / 2,
                 (zone->bbox_top() + zone->bbox_bottom()) / 2);
    step(2);
    ASSERT_TRUE(zone->meet);
    tap(rt::Key::Z);
    step(1);
    ASSERT_EQ(trap_->state, "CODE");
    EXPECT_TRUE(hand_->idle);
    std::array<int, 6> seen{};
    for (int k = 0; k < 6; ++k) {
      step(49);
      step_until([this, k] { return trap_->addl == k + 1; }, 3);
      seen[static_cast<size_t>(k)] =
          trap_->sprite_index == rt::sprite_find("sHandThingTrapped1") ? 1 : 2;
      tap(rt::Key::Z);  // does nothing during a showing
    }
    EXPECT_EQ(seen, code) << "showing " << showing;
    step_until([this] { return trap_->state == "TRAPPED"; }, 60);
    EXPECT_EQ(trap_->state, "TRAPPED");
    const bool box = rt::instance_number(*rt::object_find("oTextHandpalHandThing")) > 0;
    EXPECT_EQ(box, showing == 0) << "the narrator after the first showing only";
    if (box) {
      rt::instance_destroy_all(*rt::object_find("oTextHandpalHandThing"));
      hand_->idle = false;
      hand_->state = "MOVE";
    } else {
      EXPECT_FALSE(hand_->idle) << "a later showing frees the Hand at once";
    }
    hand_->Place(zone->x + 300, zone->y);
    step(5);
  }
  EXPECT_EQ(trap_->code, code);
}

// Asking the trapped creature as a player does: walking up to it and pressing interact while
// standing beside it, from either side or from below.
struct Approach {
  std::string name;
  double dx, dy;  // where the Hand starts, from the middle of the creature's box
  rt::Key way;    // the key it walks with
};
std::string RowName(const Approach& a) {
  return a.name;
}
void PrintTo(const Approach& a, std::ostream* os) {
  *os << a.name;
}

class TrapAsked : public Trap, public ::testing::WithParamInterface<Approach> {};

TEST_P(TrapAsked, ByAHandStandingBesideTheCreature) {
  lure(60);
  ASSERT_EQ(trap_->state, "TRAPPED");
  step(161);  // the Hand is let go and the zone stands over the creature
  ASSERT_FALSE(hand_->idle);
  const Approach& a = GetParam();
  const double mid_x = (trap_->bbox_left() + trap_->bbox_right()) / 2;
  const double mid_y = (trap_->bbox_top() + trap_->bbox_bottom()) / 2;
  hand_->Place(mid_x + a.dx, mid_y + a.dy);
  step(1);
  // Walks until its box meets the creature's, and stops there, beside it.
  press(a.way);
  const int frames = step_until(
      [&] {
        return hand_->bbox_right() >= trap_->bbox_left() &&
               hand_->bbox_left() <= trap_->bbox_right() &&
               hand_->bbox_bottom() >= trap_->bbox_top() &&
               hand_->bbox_top() <= trap_->bbox_bottom();
      },
      120);
  release(a.way);
  ASSERT_LE(frames, 120) << "it reached the creature";
  step(2);
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(trap_->state, "CODE") << "the press beside the creature asks it";
}

INSTANTIATE_TEST_SUITE_P(Sides, TrapAsked,
                         ::testing::Values(Approach{"FromTheLeft", -50, 0, rt::Key::Right},
                                           Approach{"FromTheRight", 50, 0, rt::Key::Left},
                                           Approach{"FromBelow", 0, 45, rt::Key::Up}),
                         test::NameRows());

TEST_F(ChaseTest, TheLabyrinthsPacerTurnsAtWallsAtMostEveryTwentyFrames) {
  enter("lvLabyrinth");
  const rt::ObjectType* t = rt::object_find("oGhabbitLabyrinth");
  ASSERT_NE(t, nullptr);
  rt::Instance* pacer = rt::instance_find(*t, 0);
  ASSERT_NE(pacer, nullptr) << "the labyrinth places one";
  double lastX = pacer->x;
  int lastTurn = -100, turns = 0, dirWas = 0;
  for (int n = 0; n < 900; ++n) {
    step(1);
    const int dir = pacer->x > lastX ? 1 : -1;
    EXPECT_DOUBLE_EQ(std::abs(pacer->x - lastX), 1);
    if (dirWas != 0 && dir != dirWas) {
      EXPECT_GE(n - lastTurn, 20);
      lastTurn = n;
      ++turns;
    }
    dirWas = dir;
    lastX = pacer->x;
  }
  EXPECT_GE(turns, 2) << "it paces to and fro";
}

}  // namespace
}  // namespace chasetest
