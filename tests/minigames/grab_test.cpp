// Fight 3's grab and its escape; fight 2's dark stage.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "fights_fixture.h"
#include "minigames/oGoodJob.h"
#include "minigames/fights/fight_banners.h"
#include "runtime/room.h"

namespace fighttest {
namespace {

using fights::FailureBannerShowing;

class Grab : public FightTest {
 protected:
  // A running fight 3 in its second stage with a grab landing now.
  oFightHUD* grabbed(double hp, int triesPlayer) {
    oFightHUD* hud = fight_running(3);
    if (!hud) return nullptr;
    hud->tries = 1;
    hud->triesPlayer = triesPlayer;
    hud->hp = hp;
    oFighter3* f = rt::instance_first<oFighter3>();
    f->grab = true;
    f->state = "ATTACK";
    f->sprite_index = sFighter3AttackL;
    f->image_index = 0;
    f->alarm[2] = 10;
    step(1);
    return hud;
  }
};

struct EscapeCase {
  const char* name;
  bool mashes;
  bool escapes;
};
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
class GrabEscape : public Grab, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(GrabEscape, MashingTheDirectionsBreaksFree) {
  const EscapeCase& c = GetParam();
  oFightHUD* hud = grabbed(90, 0);
  ASSERT_NE(hud, nullptr);
  oHandFightCrush* crush = rt::instance_first<oHandFightCrush>();
  ASSERT_NE(crush, nullptr);
  EXPECT_DOUBLE_EQ(hud->hp, 70) << "the grab's own hit";
  EXPECT_FALSE(rt::instance_first<oFighter3>()->grab);
  EXPECT_EQ(rt::instance_number<oHandFightDown>(), 0);
  // Seized: 80 frames without a count or a drain.
  const Player player{.breaksFree = c.mashes};
  for (int k = 0; k < 79; ++k) play(player);
  EXPECT_FALSE(crush->start);
  EXPECT_DOUBLE_EQ(hud->hp, 70);
  const rt::Handle h = crush->handle();
  if (c.escapes) {
    ASSERT_TRUE(until([&] { return crush->start; }, 5, player));
    // A press every frame; above 30 hp at least 21 are needed (115 / 5.5).
    const int presses = frames_until([&] { return crush->meter.run < 0; }, 400, player);
    EXPECT_GE(presses, 21);
    const double left = hud->hp;
    EXPECT_LT(left, 70);
    release_all();
    step(150);
    EXPECT_EQ(rt::resolve(h), nullptr);
    EXPECT_DOUBLE_EQ(hud->hp, left) << "escaping restores no health";
    EXPECT_EQ(hud->state, "IDLE");
    EXPECT_TRUE(hud->visible);
    EXPECT_EQ(rt::instance_first<oHandFight>()->state, "IDLE");
    EXPECT_EQ(rt::instance_first<oFighter3>()->state, "IDLE");
  } else {
    // The drain floors the Hand: the HUD's knock-down happens in the same frame the grip ends.
    ASSERT_TRUE(until([&] { return rt::resolve(h) == nullptr; }, 2000, player));
    EXPECT_EQ(rt::instance_number<oHandFightDown>(), 1);
    EXPECT_EQ(hud->triesPlayer, 1);
    EXPECT_EQ(hud->state, "WAIT");
    EXPECT_FALSE(FailureBannerShowing()) << rt::instance_first<oHandFightDown>()->lose << " "
                                         << rt::instance_first<oHandFightDown>()->ii;
  }
}

INSTANTIATE_TEST_SUITE_P(Escape, GrabEscape,
                         ::testing::Values(EscapeCase{"Mashed", true, true},
                                           EscapeCase{"NotMashed", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Grab, TwoDirectionsInOneFrameCountOnce) {
  ASSERT_NE(grabbed(90, 0), nullptr);
  oHandFightCrush* crush = rt::instance_first<oHandFightCrush>();
  ASSERT_TRUE(until([&] { return crush->start; }, 100));
  const double before = crush->meter.run;
  press(rt::Key::Up);
  press(rt::Key::Left);
  step(1);
  EXPECT_DOUBLE_EQ(before, 115);
  EXPECT_NEAR(crush->meter.run, before - 5.5, 1e-9);
}

TEST_F(Grab, FlooredInTheGripOnTheLosingKnockDownEndsTheFight) {
  // The grab's hit already leaves the Hand below 1: the art shows for 80 frames, then the loss.
  oFightHUD* hud = grabbed(15, 3);
  ASSERT_NE(hud, nullptr);
  EXPECT_LT(hud->hp, 1);
  EXPECT_EQ(rt::instance_number<oHandFightDown>(), 0) << "the HUD waits for the grip";
  const int at = frames_until([] { return FailureBannerShowing(); }, 200);
  EXPECT_EQ(at, 80);
  step(5);
  EXPECT_EQ(rt::instance_number<oHandFightDown>(), 0) << "a banner or a knock-down, never both";
  EXPECT_EQ(rt::room_get_name(rt::instance_first<oTooBad>()->rm), "lvFightStart3");
}

// Fight 2 turns dark when its boxer gets up from the second knock-down, and hits harder.
TEST_F(Grab, FightTwoTurnsDarkAfterTheSecondKnockDown) {
  oFightHUD* hud = fight_running(2);
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(rt::layer_get_visible("Fog"));
  const Player player{.dodges = true, .punches = true};
  ASSERT_TRUE(until([&] { return hud->tries == 1; }, 4000, player));
  ASSERT_TRUE(until([] { return rt::instance_exists<oFighter2>(); }, 1000, player));
  EXPECT_FALSE(rt::instance_first<oFighter2>()->i);
  ASSERT_TRUE(until([&] { return hud->tries == 2; }, 4000, player));
  ASSERT_TRUE(until([] { return rt::instance_exists<oFighter2>(); }, 1000, player));
  oFighter2* dark = rt::instance_first<oFighter2>();
  EXPECT_TRUE(dark->i);
  EXPECT_TRUE(rt::layer_get_visible("Fog"));
  EXPECT_TRUE(rt::layer_get_visible("Lights1"));
  EXPECT_EQ(dark->state, "STOP") << "it stands for 20 frames before its first attack";
  // A landed dark attack costs 20.
  release_all();
  ASSERT_TRUE(until([&] { return dark->state == "ATTACK"; }, 200));
  const double before = hud->hp;
  step(1);
  EXPECT_DOUBLE_EQ(hud->hp, before - 20);
}

}  // namespace
}  // namespace fighttest
