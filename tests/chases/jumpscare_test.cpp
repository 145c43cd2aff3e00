// The jumpscares: every kind counts as an oJumpscare; the same-room kinds step aside while a
// respawn runs; oJumpscareEnd's black, its fade by room (one outside the table too) and the woods'
// put-back; the labyrinth's respawn at the point that held when the scare began; the tunnel
// restart, which leaves no paused voice behind; the street's way to the game-over screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chases/jumpscares.h"
#include "chases/labyrinth/oLabyrinth.h"
#include "chases/oJumpscareEnd.h"
#include "chase_fixture.h"
#include "runtime/log.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oFadeOut.h"

namespace chasetest {
namespace {

struct KindCase {
  std::string name;
  std::function<rt::Instance*()> make;
  bool sameRoom;
};
std::string RowName(const KindCase& c) { return c.name; }
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

template <class T>
std::function<rt::Instance*()> maker() {
  return [] { return rt::instance_create_depth<T>(0, 0, 0); };
}

const KindCase kKinds[] = {
    {"Hand", maker<oJumpscareHand>(), true},
    {"Gardener", maker<oJumpscareGardener>(), true},
    {"Fish", maker<oJumpscareFish>(), true},
    {"Fish1", maker<oJumpscareFish1>(), true},
    {"Ruvidu", maker<oJumpscareRuvidu>(), false},
    {"Labyrinth", maker<oJumpscareLabyrinth>(), false},
    {"RuviduTunnel", maker<oJumpscareRuviduTunnel>(), false},
    {"Ghabbit", maker<oJumpscareGhabbit>(), false},
    {"Plain", maker<oJumpscare>(), false},
};

class Scare : public ChaseTest {
 protected:
  void SetUp() override {
    ChaseTest::SetUp();
    rt::room_goto(make_room("rmScare", {{"Instances", 0}, {"Text", -20}}, 640, 360));
    step(1);
  }
};

class ScareKind : public Scare, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ScareKind, CountsAsAJumpscareAndGoesWithThem) {
  EXPECT_FALSE(chases::JumpscareShowing());
  GetParam().make();
  EXPECT_TRUE(rt::instance_exists<oJumpscare>());
  EXPECT_TRUE(chases::JumpscareShowing()) << "the world's question finds it";
  chases::EndEveryJumpscare();
  step(1);
  EXPECT_FALSE(rt::instance_exists<oJumpscare>());
}

// While a respawn runs, a same-room scare goes at once without a sound; the others do not care.
TEST_P(ScareKind, ASameRoomKindStepsAsideWhileARespawnRuns) {
  rt::instance_create_depth<oJumpscareEnd>(0, 0, 0);
  rumbles_.requests.clear();
  const rt::Instance* s = GetParam().make();
  EXPECT_EQ(s->alive(), !GetParam().sameRoom);
  if (GetParam().sameRoom) {
    EXPECT_TRUE(rumbles_.requests.empty()) << "no rumble either";
    EXPECT_FALSE(playing("aJumpscareHand"));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScareKind, ::testing::ValuesIn(kKinds), test::NameRows());

TEST_F(Scare, ASameRoomScareSilencesShakesRumblesAndEndsInTheRespawn) {
  play("aCaughtFish", true);
  auto* s = rt::instance_create_depth<oJumpscareHand>(0, 0, 0);
  EXPECT_FALSE(playing("aCaughtFish")) << "every sound stops";
  EXPECT_TRUE(playing("aJumpscareHand"));
  ASSERT_FALSE(rumbles_.requests.empty());
  EXPECT_DOUBLE_EQ(rumbles_.requests.back().strength, 0.7);
  EXPECT_EQ(rumbles_.requests.back().frames, 50);
  step(35);
  EXPECT_NEAR(s->a, 0.7, 1e-9) << "the black layer rises by 0.02 a frame up to 0.7";
  rumbles_.requests.clear();
  step(15);
  ASSERT_FALSE(rumbles_.requests.empty());
  EXPECT_EQ(rumbles_.requests.back().kind, rt::VibrationRequest::Kind::Stop) << "at 50 frames";
  const int n = step_until([] { return rt::instance_exists<oJumpscareEnd>(); }, 200);
  EXPECT_LT(n, 200);
  EXPECT_FALSE(rt::instance_exists<oJumpscareHand>()) << "the end takes its place";
}

// A room outside the table is entered again too, never no room.
TEST_F(Scare, TheEndFadesBackIntoTheRoomItIsIn) {
  auto* end = rt::instance_create_depth<oJumpscareEnd>(0, 0, 0);
  EXPECT_TRUE(end->darken);
  step(209);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  EXPECT_TRUE(end->darken) << "black until the reveal";
  step(1);
  const oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->rm, rt::room_get_index("rmScare"));
  ASSERT_LT(step_until([] { return rt::instance_exists<oFadeOut>(); }, 120), 120);
  EXPECT_EQ(here(), "rmScare");
}

// Rule 2: 400 frames, then a new Hand with the lantern at the point that held at the start, and a
// new chaser waiting outside the maze; 10 frames later control and every paused sound come back.
TEST_F(Scare, TheLabyrinthRespawnsAtThePointThatHeldWhenItBegan) {
  auto* lab = rt::instance_create_depth<oLabyrinth>(0, 0, 0);
  lab->spawnx = 300;
  lab->spawny = 200;
  auto* cam = rt::instance_create_layer<oCamera>(0, 0, "Instances");
  auto* old_hand = rt::instance_create_layer<oMousePlayer>(100, 100, "Instances");
  old_hand->lantern = false;
  const rt::Handle old_handle = old_hand->handle();  // the Hand itself is gone after the respawn
  play("aAmbience4", true);
  rt::instance_create_depth<oJumpscareLabyrinth>(0, 0, 0);
  EXPECT_TRUE(rt::audio_is_paused(rt::sound_find("aAmbience4")));
  lab->spawnx = 500;  // a post touched during the scare does not reach it
  step(399);
  EXPECT_TRUE(rt::instance_exists(old_handle));
  step(1);
  EXPECT_FALSE(rt::instance_exists(old_handle));
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(hand, nullptr);
  EXPECT_DOUBLE_EQ(hand->x, 300);
  EXPECT_DOUBLE_EQ(hand->y, 200 + chases::kStandBelowPostPx) << "just below the post, in view";
  EXPECT_TRUE(hand->lantern);
  EXPECT_TRUE(hand->idle);
  EXPECT_DOUBLE_EQ(cam->x, 300);
  EXPECT_TRUE(rt::instance_exists<oFadeOut>());
  EXPECT_TRUE(rt::audio_is_paused(rt::sound_find("aAmbience4")));
  step(10);
  hand = rt::instance_first<oMousePlayer>();
  EXPECT_EQ(hand->state, "MOVE");
  EXPECT_FALSE(hand->idle);
  EXPECT_FALSE(rt::audio_is_paused(rt::sound_find("aAmbience4"))) << "410 frames after the start";
  EXPECT_FALSE(rt::instance_exists<oJumpscare>());
}

// Rule 3: the first tunnel room, 400 frames on; the voices the scare paused do not stay paused.
TEST_F(Scare, TheTunnelScareRestartsTheTunnelsAndLeavesNoVoicePaused) {
  enter("qmrLabyrinthL");
  play("aAmbience4", true);
  rt::instance_create_depth<oJumpscareRuviduTunnel>(0, 0, 0);
  EXPECT_TRUE(rt::audio_is_paused(rt::sound_find("aAmbience4")));
  step(399);
  EXPECT_EQ(here(), "qmrLabyrinthL");
  step(1);
  EXPECT_EQ(here(), "qmrLabyrinth1");
  const rt::Sound amb = rt::sound_find("aAmbience4");
  EXPECT_FALSE(rt::audio_is_paused(amb) && !rt::audio_is_playing(amb))
      << "no voice waits paused for ever";
  EXPECT_FALSE(rt::audio_is_paused(amb));
}

// Rule 4: the street's scare leads to the game-over screen at the end of its picture.
TEST_F(Scare, TheStreetScareLeadsToTheGameOverScreen) {
  rt::instance_create_depth<oJumpscareGhabbit>(0, 0, 0);
  EXPECT_TRUE(playing("aJumpscare"));
  ASSERT_LT(step_until([&] { return here() == "GAMEOVER"; }, 200), 200);
  EXPECT_FALSE(rt::instance_exists<oJumpscare>());
}

// In the woods by the chest the rule object goes along and puts the Hand back by the chain gate.
TEST_F(Scare, TheWoodsByTheChestPutTheHandBackOnThePath) {
  enter("lvWoodsLake2");
  rt::log_clear();
  rt::instance_create_depth<oJumpscareEnd>(0, 0, 0);
  step(210);
  ASSERT_TRUE(rt::instance_exists<oFadeIn>());
  const int changed = step_until([&] { return rt::instance_exists<oFadeOut>(); }, 120);
  ASSERT_LT(changed, 120);
  EXPECT_TRUE(rt::instance_exists<oJumpscareEnd>()) << "it keeps itself across the change";
  const int put = step_until([&] { return logged("FADE IN - SPECIFIC FUNCTION"); }, 200);
  EXPECT_EQ(changed + put, 180) << "180 frames after the fade began";
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(hand, nullptr);
  // The chain gate is shut: the path's start (where the Hand walks on up the path at once).
  EXPECT_NEAR(hand->x, 1785, 3);
  EXPECT_NEAR(hand->y, 1384, 3);
  EXPECT_FALSE(rt::instance_exists<oJumpscareEnd>());
}

}  // namespace
}  // namespace chasetest
