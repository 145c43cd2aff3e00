// The hedge labyrinth on the game's own map: a map post saves and becomes the respawn point, all
// eight are the achievement; a gate that shuts on the Hand sends it back to the last post with the
// lantern; a searchlight that catches the Hand sets the chaser down at its checkpoint; the chaser's
// landing, its walk-up rule and its kill; after a death the glows hang on the new Hand and the new
// chaser, and the Hand stands clear of its post, as it does when a saved game starts at one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "chase_fixture.h"
#include "chases/jumpscares.h"
#include "chases/labyrinth/oFlowerEyeLight.h"
#include "chases/labyrinth/oLabyrinth.h"
#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "core/oSettings.h"
#include "runtime/assets.h"
#include "runtime/codec.h"
#include "runtime/collision.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/light/lights.h"

namespace chasetest {
namespace {

class Labyrinth : public ChaseTest {
 protected:
  void SetUp() override {
    ChaseTest::SetUp();
    enter("lvLabyrinth");
    step(3);
    hand_ = rt::instance_first<oMousePlayer>();
    ASSERT_NE(hand_, nullptr);
    ASSERT_NE(rt::instance_first<oLabyrinth>(), nullptr) << "the map places the respawn point";
  }
  rt::Instance* post(int point) {
    rt::Instance* found = nullptr;
    world_each("oLabyrinthMapPost", [&](rt::Instance& p) {
      if (p.xstart == kPlaces[point - 1][0] && p.ystart == kPlaces[point - 1][1]) found = &p;
    });
    return found;
  }
  template <class F>
  static void world_each(const char* cls, F fn) {
    if (const rt::ObjectType* t = rt::object_find(cls)) rt::for_each_instance(*t, fn);
  }
  // Interact at a post, and again to close its map.
  void touch_post(int point) {
    rt::Instance* p = post(point);
    ASSERT_NE(p, nullptr) << "post " << point;
    hand_ = rt::instance_first<oMousePlayer>();
    hand_->Place(p->x, p->y - 4);
    step(1);
    tap(rt::Key::Z);
    step(6);
    tap(rt::Key::Z);
    step(6);
  }
  nlohmann::json file_json(const char* name, bool base64) {
    std::ifstream in(save_dir() / name);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (base64) text = rt::base64_decode(text).value_or("");
    return nlohmann::json::parse(text, nullptr, false);
  }
  static constexpr double kPlaces[8][2] = {{1648, 4592}, {911, 3568},  {1358, 3359},
                                           {3370, 3734}, {4626, 3568}, {3369, 2766},
                                           {2283, 3017}, {4222, 4315}};
  oMousePlayer* hand_ = nullptr;
};

// The rectangle an instance's picture covers in the room.
struct Drawn {
  double left, top, right, bottom;
};
Drawn DrawnBox(const rt::Instance& i) {
  const double l = i.x - rt::sprite_get_xoffset(i.sprite_index) * i.image_xscale;
  const double t = i.y - rt::sprite_get_yoffset(i.sprite_index) * i.image_yscale;
  return {l, t, l + rt::sprite_get_width(i.sprite_index) * i.image_xscale,
          t + rt::sprite_get_height(i.sprite_index) * i.image_yscale};
}
bool Covers(const Drawn& a, const Drawn& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The lantern hanging on the thing at (x, y), the labyrinth's 10 pixels below it; null if none.
const oLightLantern* LanternAt(double x, double y) {
  const oLightLantern* found = nullptr;
  rt::with<oLightLantern>([&](const oLightLantern& l) {
    if (std::abs(l.x - x) < 1 && std::abs(l.y - (y + l.offsety)) < 1) found = &l;
  });
  return found;
}

TEST_F(Labyrinth, PostThreeIsTheRespawnPointAndIsSaved) {
  rt::Instance* p = post(3);
  ASSERT_NE(p, nullptr);
  hand_->Place(p->x, p->y - 4);
  step(1);
  tap(rt::Key::Z);
  step(1);
  const oSettings* s = Controller();
  EXPECT_EQ(s->handLabyrinthMap, 3);
  EXPECT_EQ(s->handLMap[3], 1);
  EXPECT_EQ(s->currentAct, 8);
  const oLabyrinth* lab = rt::instance_first<oLabyrinth>();
  EXPECT_DOUBLE_EQ(lab->spawnx, 1358);
  EXPECT_DOUBLE_EQ(lab->spawny, 3359);
  EXPECT_EQ(hand_->state, "IDLE") << "the map is up";
  step(5);
  const nlohmann::json save = file_json("save.txt", false);
  ASSERT_TRUE(save.is_object());
  EXPECT_EQ(save.value("handLabyrinthMap", -1), 3);
  EXPECT_EQ(save.value("handLMap3", -1), 1);
  const nlohmann::json settings = file_json("settings.txt", true);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings.value("currentAct", -1), 8);
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(hand_->state, "MOVE") << "the second press closes the map";
}

TEST_F(Labyrinth, AllEightPostsAreTheAchievement) {
  for (int n = 1; n <= 8; ++n) {
    touch_post(n);
    EXPECT_EQ(Controller()->handLMap[static_cast<size_t>(n)], 1) << "post " << n;
    EXPECT_EQ(Controller()->ach[15] != 0, n == 8) << "after post " << n;
  }
  const nlohmann::json settings = file_json("settings.txt", true);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings.value("a15", 0), 1);
}

TEST_F(Labyrinth, AGateShuttingOnTheHandSendsItBackToTheLastPostWithTheLantern) {
  touch_post(3);
  const rt::ObjectType* gate_t = rt::object_find("oLabyrinthGate");
  ASSERT_NE(gate_t, nullptr);
  rt::Instance* gate = rt::instance_find(*gate_t, 0);
  ASSERT_NE(gate, nullptr) << "the labyrinth places its gates";
  hand_ = rt::instance_first<oMousePlayer>();
  hand_->lantern = false;
  // Into the gate's passage while it is open, then wait for it to shut.
  ASSERT_LT(step_until([&] { return gate->x == 0 && gate->y == 0; }, 200), 200);
  hand_->Place(gate->xstart, gate->ystart);
  ASSERT_LT(step_until([] { return rt::instance_exists<oJumpscareLabyrinth>(); }, 100), 100);
  EXPECT_TRUE(hand_->idle);
  EXPECT_FALSE(rt::instance_exists<oRuviduLabyrinth>()) << "the chaser goes at once";
  step(401);
  const oMousePlayer* back = rt::instance_first<oMousePlayer>();
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->x, 1358, 1);
  EXPECT_NEAR(back->y, 3359 + chases::kStandBelowPostPx, 1);
  EXPECT_TRUE(back->lantern);
  const oRuviduLabyrinth* chaser = rt::instance_first<oRuviduLabyrinth>();
  ASSERT_NE(chaser, nullptr);
  EXPECT_DOUBLE_EQ(chaser->x, 70);
  EXPECT_DOUBLE_EQ(chaser->y, 5000);
  EXPECT_EQ(chaser->state, "WAIT");
  step(10);
  EXPECT_FALSE(rt::instance_first<oMousePlayer>()->idle);
}

TEST_F(Labyrinth, ASearchlightThatCatchesTheHandSetsTheChaserDownAtItsCheckpoint) {
  oFlowerEyeLight* light = rt::instance_first<oFlowerEyeLight>();
  ASSERT_NE(light, nullptr);
  ASSERT_EQ(light->lightType, 1);
  step(6);
  ASSERT_EQ(light->state, "RIGHT");
  hand_->Place(light->x, light->y + 100);
  step(2);
  ASSERT_FALSE(hand_->grass);
  EXPECT_EQ(light->state, "CAUGHT");
  EXPECT_TRUE(hand_->idle);
  step(80);
  const oRuviduLabyrinth* chaser = rt::instance_first<oRuviduLabyrinth>();
  ASSERT_NE(chaser, nullptr);
  EXPECT_DOUBLE_EQ(chaser->x, 1068);
  EXPECT_DOUBLE_EQ(chaser->y, 4446);
  EXPECT_EQ(light->state, "STOP");
  step(1);
  EXPECT_NE(LanternAt(chaser->x, chaser->y), nullptr)
      << "the chaser's lantern goes with the new one";
  step(160);
  EXPECT_EQ(chaser->state, "WANDER");
  EXPECT_DOUBLE_EQ(chaser->yy, 4446 + 80);
  EXPECT_FALSE(hand_->idle);
  EXPECT_EQ(hand_->state, "MOVE");
}

TEST_F(Labyrinth, ALandingThatEndsAfterTheWanderLeavesTheChaserWandering) {
  auto* chaser = rt::instance_create_layer<oRuviduLabyrinth>(1068, 4446, "Instances");
  EXPECT_EQ(chaser->state, "SPAWN");
  EXPECT_TRUE(chaser->idle);
  chaser->state = "WANDER";
  ASSERT_LT(step_until([&] { return !chaser->idle; }, 200), 200);
  EXPECT_EQ(chaser->state, "WANDER") << "never put back to sleep";
}

TEST_F(Labyrinth, NoKillDuringTheWalkUpTheFirstTouchAfterItKills) {
  rt::instance_destroy_all<oRuviduLabyrinth>();
  auto* chaser = rt::instance_create_layer<oRuviduLabyrinth>(1648, 4592, "Instances");
  step(100);  // landed
  ASSERT_FALSE(chaser->idle);
  chaser->state = "MOVE";
  chaser->alarm[GridChaser::kChasePlanner] = -1;
  hand_ = rt::instance_first<oMousePlayer>();
  hand_->state = "UP";
  for (int f = 0; f < 40; ++f) {
    hand_->Place(chaser->x + 3, chaser->y);
    step(1);
  }
  EXPECT_LT(chaser->timer, 0);
  EXPECT_FALSE(rt::instance_exists<oJumpscareRuvidu>());
  hand_->state = "MOVE";
  hand_->Place(chaser->x + 3, chaser->y);
  step(1);
  EXPECT_EQ(chaser->state, "KILL");
  step(1);
  EXPECT_TRUE(rt::instance_exists<oJumpscareRuvidu>());
  EXPECT_EQ(chaser->state, "");
}

// How the Hand dies in the labyrinth: the respawn that follows makes a new Hand at the last post
// and parks a new chaser outside the maze.
struct LossCase {
  std::string name;
  std::function<void(oMousePlayer& hand)> lose;  // sets it up; the scare follows
};
std::string RowName(const LossCase& c) {
  return c.name;
}
void PrintTo(const LossCase& c, std::ostream* os) {
  *os << c.name;
}

class LabyrinthLoss : public Labyrinth, public ::testing::WithParamInterface<LossCase> {};

const LossCase kLosses[] = {
    {"AGateShutsOnTheHand",
     [](oMousePlayer& hand) {
       const rt::ObjectType* gate_t = rt::object_find("oLabyrinthGate");
       ASSERT_NE(gate_t, nullptr);
       rt::Instance* gate = rt::instance_find(*gate_t, 0);
       ASSERT_NE(gate, nullptr);
       hand.Place(gate->xstart, gate->ystart);  // in its passage, waiting for it to shut
     }},
    {"TheChaserCatchesTheHand",
     [](oMousePlayer& hand) {
       auto* chaser = rt::instance_first<oRuviduLabyrinth>();
       ASSERT_NE(chaser, nullptr);
       chaser->x = hand.x + 3;
       chaser->y = hand.y;
       chaser->idle = false;
       chaser->state = "MOVE";
       chaser->alarm[GridChaser::kChasePlanner] = -1;  // it stays on the Hand
     }},
};

TEST_P(LabyrinthLoss, TheLanternsGoWithTheHandAndTheChaserMadeAnew) {
  GetParam().lose(*hand_);
  ASSERT_LT(step_until([] { return rt::instance_exists<oJumpscare>(); }, 200), 200);
  const double died_x = hand_->x, died_y = hand_->y;
  const rt::Handle old_hand = rt::instance_first<oMousePlayer>()->handle();
  ASSERT_LT(step_until([&] { return !rt::instance_exists(old_hand); }, 420), 420);
  step(11);  // the new Hand is given back
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(hand, nullptr);
  ASSERT_FALSE(hand->idle);
  EXPECT_NE(LanternAt(hand->x, hand->y), nullptr) << "the Hand's glow is on the new Hand";
  EXPECT_EQ(LanternAt(died_x, died_y), nullptr) << "no glow is left where the Hand died";
  const oRuviduLabyrinth* chaser = rt::instance_first<oRuviduLabyrinth>();
  ASSERT_NE(chaser, nullptr);
  EXPECT_NE(LanternAt(chaser->x, chaser->y), nullptr) << "the chaser's glow is on the new chaser";
  // The new Hand stands clear of the post it comes back to, which is drawn over it.
  const rt::Instance* first = post(1);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(Covers(DrawnBox(*hand), DrawnBox(*first)));
  // And walks off with its glow.
  press(rt::Key::Down);
  step(30);
  release(rt::Key::Down);
  step(1);
  EXPECT_GT(hand->y, chases::kFirstPostY + chases::kStandBelowPostPx);
  EXPECT_NE(LanternAt(hand->x, hand->y), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Losses, LabyrinthLoss, ::testing::ValuesIn(kLosses), test::NameRows());

// A continued game starts at the last post touched, standing where the player sees the Hand.
TEST_F(Labyrinth, ASavedGameStartsAtTheLastPostInView) {
  Controller()->handLabyrinthMap = 5;
  enter("lvLabyrinth");
  step(3);
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(hand, nullptr);
  const rt::Instance* fifth = post(5);
  ASSERT_NE(fifth, nullptr);
  EXPECT_DOUBLE_EQ(hand->x, fifth->x);
  EXPECT_DOUBLE_EQ(hand->y, fifth->y + chases::kStandBelowPostPx);
  EXPECT_FALSE(Covers(DrawnBox(*hand), DrawnBox(*fifth)));
  EXPECT_DOUBLE_EQ(rt::instance_first<oLabyrinth>()->spawny, fifth->y)
      << "the post stays the point";
}

}  // namespace
}  // namespace chasetest
