// Coin pickups: each kind and size pays its amount once, plays the coin sound and fades away,
// gone 122 frames after the touch; without a Hand nothing pays; a bag's total is drawn by the
// controller.
#include <gtest/gtest.h>

#include <ostream>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/oBunBun.h"
#include "runtime/audio.h"
#include "world/effects/overlays.h"

namespace collecttest {
namespace {

struct CoinCase {
  const char* name;
  bool bag;
  int coinType;
  int gain;
};
// A failing row reads as its name in the test output.
void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }

class Coins : public CollectTest, public ::testing::WithParamInterface<CoinCase> {
 protected:
  oBunBun* place(double px, double py) {
    oBunBun* c = GetParam().bag ? rt::instance_create_layer<oBunBun_Bag>(px, py, "Instances")
                                : rt::instance_create_layer<oBunBun>(px, py, "Instances");
    c->coinType = GetParam().coinType;
    return c;
  }
};

TEST_P(Coins, PaysOnceSoundsAndIsGoneAt122Frames) {
  s_->coins = 7;
  oBunBun* c = place(100, 100);
  const rt::Handle h = c->handle();
  step(2);
  EXPECT_EQ(s_->coins, 7) << "nothing pays without a Hand";
  hand_at(100, 100);
  step(1);
  EXPECT_EQ(s_->coins, 7 + GetParam().gain);
  EXPECT_EQ(c->coinsGain, GetParam().gain);
  EXPECT_EQ(c->state, 1);
  EXPECT_TRUE(rt::audio_is_playing(aBunBun));
  // The pop: one sparkle where the coin was, in front of it, gone after its play.
  ASSERT_EQ(rt::instance_number<oShine>(), 1) << "the pop";
  const oShine* pop = rt::instance_first<oShine>();
  EXPECT_DOUBLE_EQ(pop->x, 100);
  EXPECT_DOUBLE_EQ(pop->y, 100);
  EXPECT_DOUBLE_EQ(pop->depth, c->depth);
  EXPECT_TRUE(pop->destroy);
  step(110);
  ASSERT_NE(rt::resolve(h), nullptr);
  EXPECT_EQ(c->state, 1);
  step(1);
  EXPECT_EQ(c->state, 2) << "the total starts fading 111 frames after the touch";
  step(10);
  EXPECT_NE(rt::resolve(h), nullptr);
  step(1);
  EXPECT_EQ(rt::resolve(h), nullptr) << "gone 122 frames after the touch";
  EXPECT_EQ(s_->coins, 7 + GetParam().gain) << "standing on it paid only once";
  EXPECT_EQ(rt::instance_number<oShine>(), 0) << "one sparkle, and it has gone";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Coins,
                         ::testing::Values(CoinCase{"Coin", false, 0, 5}, CoinCase{"Bag", true, 0, 50},
                                           CoinCase{"LargeCoin", false, 1, 150},
                                           CoinCase{"LargeBag", true, 1, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

class CoinDraw : public CollectTest {};

TEST_F(CoinDraw, ABagShowsThePurseInTheTopRightCornerAndACoinDoesNot) {
  auto count_gold = [this] {
    int n = 0;
    for (int yy = 0; yy < 12; ++yy)
      for (int xx = 240; xx < 302; ++xx)
        if (test::colour_at(screen(), xx, yy) == 2862832) ++n;
    return n;
  };
  s_->coins = 12345;
  rt::instance_create_layer<oBunBun>(100, 100, "Instances");
  hand_at(100, 100);
  step(3);
  EXPECT_EQ(count_gold(), 0) << "a single coin shows no total";
  rt::instance_create_layer<oBunBun_Bag>(140, 100, "Instances");
  if (auto* h = rt::instance_first<oMousePlayer>()) h->Place(140, 100);
  step(3);
  EXPECT_GT(count_gold(), 0) << "the bag's total in gold";
}

TEST_F(CoinDraw, TheLakeRoomsDrawTheTotalLower) {
  level("lvGardenLakeBelow");
  go("lvGardenLakeBelow");
  auto* bag = rt::instance_create_layer<oBunBun_Bag>(100, 100, "Instances");
  step(1);
  EXPECT_EQ(bag->yy, 32);
}

}  // namespace
}  // namespace collecttest
