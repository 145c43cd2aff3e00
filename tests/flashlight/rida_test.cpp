// Rida on the strand's own maps: walking every facing, running on the controller's stamina, her
// footsteps by floor, her shadow and reflection, sitting, and the flashlight's cone and switch.
#include <cmath>

#include "assets/names.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oFloor.h"
#include "flashlight/oGhabitt.h"
#include "flashlight/oPlayerShadow.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "strand_fixture.h"
#include "support/param_name.h"
#include "world/light/lights.h"

namespace strandtest {
namespace {

using rt::Key;

struct WalkCase {
  const char* name;
  std::vector<Key> keys;
  int face;
  double step;  // px per frame once walking
  rt::Sprite walking;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.name;
}

class RidaWalks : public StrandTest, public ::testing::WithParamInterface<WalkCase> {};

// The yard is wide open: every facing has room to walk.
TEST_P(RidaWalks, EachFacingHasItsStepAndSprite) {
  const WalkCase& c = GetParam();
  enter_seen("lvHouseOutside");
  oPlayer* r = rida_at(1000, 1000);
  for (Key k : c.keys) press(k);
  step(4);
  const double x0 = r->x, y0 = r->y;
  step(1);
  EXPECT_EQ(r->face, c.face);
  EXPECT_NEAR(std::hypot(r->x - x0, r->y - y0), c.step, 1e-6);
  EXPECT_EQ(r->sprite_index, c.walking);
  for (Key k : c.keys) release(k);
  step(2);
  EXPECT_EQ(r->sprite_index, oPlayer::Standing(c.face));
  EXPECT_FALSE(r->move);
}

INSTANTIATE_TEST_SUITE_P(
    Facings, RidaWalks,
    ::testing::Values(WalkCase{"Right", {Key::Right}, 0, 1, sPlayerRightWalk},
                      WalkCase{"UpRight", {Key::Up, Key::Right}, 45, 1.3, sPlayerRightUpWalk},
                      WalkCase{"Up", {Key::Up}, 90, 1, sPlayerUpWalk},
                      WalkCase{"UpLeft", {Key::Up, Key::Left}, 135, 1.3, sPlayerLeftUpWalk},
                      WalkCase{"Left", {Key::Left}, 180, 1, sPlayerLeftWalk},
                      WalkCase{"DownLeft", {Key::Down, Key::Left}, 225, 1.3, sPlayerLeftDownWalk},
                      WalkCase{"Down", {Key::Down}, 270, 1, sPlayerDownWalk},
                      WalkCase{"DownRight", {Key::Down, Key::Right}, 315, 1.3,
                               sPlayerRightDownWalk}),
    [](const ::testing::TestParamInfo<WalkCase>& i) { return std::string(i.param.name); });

// The step of a frame is the length the last moving frame left: after a diagonal run, the first
// step to the right is still 2.6 px, the next 1.
TEST_F(StrandTest, TheFirstStepKeepsTheLastMovesLength) {
  enter_seen("lvHouseOutside");
  oPlayer* r = rida_at(1000, 1000);
  press(Key::LShift);
  walk({Key::Down, Key::Right}, 6);
  step(3);
  EXPECT_NEAR(r->spd, 2.6, 1e-9);
  release(Key::LShift);
  press(Key::Right);
  step(1);
  double x0 = r->x;
  step(1);
  // The first frame of the key was read at the frame's start: this frame is the second.
  EXPECT_NEAR(r->x - x0, 1, 1e-6);
  release(Key::Right);
  step(2);
  // Standing still and then walking: one frame at the kept length.
  r->spd = 2.6;
  press(Key::Right);
  x0 = r->x;
  step(1);
  EXPECT_NEAR(r->x - x0, 2.6, 1e-6);
  x0 = r->x;
  step(1);
  EXPECT_NEAR(r->x - x0, 1, 1e-6);
}

TEST_F(StrandTest, RunningNeedsAMovingFrameAndAFreeRida) {
  enter_seen("lvHouseOutside");
  oPlayer* r = rida_at(1000, 1000);
  press(Key::LShift);
  press(Key::Right);
  step(1);
  EXPECT_FALSE(r->running);  // the first frame of a move is never a run
  step(3);
  EXPECT_TRUE(r->running);
  EXPECT_EQ(r->sprite_index, sPlayerRightRun);
  EXPECT_NEAR(r->spd, 2, 1e-9);
  r->idle = true;
  const double x0 = r->x;
  step(3);
  EXPECT_EQ(r->x, x0);  // frozen: no steering
  EXPECT_TRUE(r->move);  // and her last move stays set until she is steered again
  EXPECT_EQ(r->sprite_index, sPlayerRight);
}

// Holding "run" spends a point a frame (and ten more per press, two frames later); at 0 she is
// exhausted until the stamina is full again, and an exhausted Rida walks.
TEST_F(StrandTest, StaminaRunsOutAndComesBack) {
  enter_seen("lvHouseOutside");
  oPlayer* r = rida_at(400, 1000);
  oSettings* s = Controller();
  ASSERT_NE(s, nullptr);
  press(Key::LShift);
  step(1);
  step(3);
  EXPECT_NEAR(s->stamina, 200 - 10 - 3, 1.01);
  press(Key::Right);
  int frames = 0;
  while (!s->hit0 && frames < 400) {
    step(1);
    ++frames;
  }
  ASSERT_TRUE(s->hit0);
  EXPECT_LT(frames, 200);
  step(3);
  EXPECT_FALSE(r->running);
  EXPECT_NEAR(r->spd, 1, 1e-9);
  release(Key::LShift);
  release(Key::Right);
  step(205);
  EXPECT_FALSE(s->hit0);
  EXPECT_EQ(s->stamina, 200);
}

TEST_F(StrandTest, FootstepsKnockOnTheHouseFloorAndRustleOutside) {
  enter("lvHouse1");
  oPlayer* r = rida_at(500, 250);
  ASSERT_TRUE(rt::place_meeting<oFloor>(*r, r->x, r->y));
  EXPECT_EQ(r->footstep, aFootstep);
  enter_seen("lvHouseOutside");
  r = rida_at(1000, 1000);
  EXPECT_EQ(r->footstep, aFootstepGrass);
  r->step = false;
  step(1);
  EXPECT_FALSE(r->footstep.valid());
}

TEST_F(StrandTest, HerShadowFollowsAndHerReflectionDrawsBelowHer) {
  enter("lvStreetHidden");  // not the yard, which puts her back when she is gone
  oPlayer* r = rida_at(300, 700);
  walk({Key::Right}, 10);
  step(1);
  const oPlayerShadow* shadow = rt::instance_first<oPlayerShadow>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_NEAR(shadow->x, r->x, 2.1);
  EXPECT_EQ(shadow->depth, 20);
  rt::instance_create_layer<oPlayerReflection>(0, 0, "Instances");
  rt::instance_destroy(r);
  step(2);
  EXPECT_FALSE(rt::instance_exists<oPlayerShadow>());
}

TEST_F(StrandTest, SheSitsOnASeatAndStandsUpWithTheLightOff) {
  enter_seen("lvHouseOutside");
  oPlayer* r = rida_at(1000, 1000);
  rt::Instance* seat = rt::instance_create_layer<oSit>(990, 990, "Instances");
  seat->image_xscale = seat->image_yscale = 2;
  tap(Key::X);
  step(3);
  ASSERT_TRUE(rt::instance_exists<oFlashlight>());
  press(Key::Up);
  step(2);
  release(Key::Up);
  EXPECT_EQ(r->state, "SIT");
  EXPECT_EQ(r->sprite_index, sPlayerSit);
  step(2);
  EXPECT_FALSE(rt::instance_exists<oFlashlight>());
  EXPECT_TRUE(r->idle);
  press(Key::Down);
  int frames = 0;
  while (r->state == "SIT" && frames < 120) {
    step(1);
    ++frames;
  }
  release(Key::Down);
  EXPECT_EQ(r->state, "MOVE");
  EXPECT_FALSE(r->idle);
  step(3);
  EXPECT_FALSE(rt::instance_exists<oFlashlight>());
}

// --- The flashlight -------------------------------------------------------------------------------

struct ConeCase {
  const char* name;
  std::vector<Key> keys;
  int face;
  bool walking;  // keys held while the cone is looked at; else tapped and let go
  rt::Sprite cone;
  double angle;  // image_angle: counter-clockwise, so a clockwise turn is negative
  double dx, dy;
};

void PrintTo(const ConeCase& c, std::ostream* os) {
  *os << c.name;
}

class Cone : public StrandTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(Cone, FollowsHerFacing) {
  const ConeCase& c = GetParam();
  enter_seen("lvHouseOutside");
  oPlayer* r = rida_at(1000, 1000);
  r->flashlight = true;
  for (Key k : c.keys) press(k);
  step(4);
  if (!c.walking) {
    for (Key k : c.keys) release(k);
    step(3);
  }
  ASSERT_EQ(r->face, c.face);
  const oFlashlight* f = rt::instance_first<oFlashlight>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->sprite_index, c.cone);
  if (c.cone != sFlashlight) {
    EXPECT_NEAR(f->image_index, r->image_index, 0.5);  // her frame, as her step left it
  }
  EXPECT_NEAR(std::fmod(f->image_angle + 720, 360), std::fmod(c.angle + 720, 360), 1e-9);
  EXPECT_NEAR(f->x - r->x, c.dx, 1e-9);
  EXPECT_NEAR(f->y - r->y, c.dy, 1e-9);
  for (Key k : c.keys) release(k);
}

INSTANTIATE_TEST_SUITE_P(
    Facings, Cone,
    ::testing::Values(
        ConeCase{"Right", {Key::Right}, 0, false, sFlashlight, -270, 7, 6},
        ConeCase{"UpRight", {Key::Up, Key::Right}, 45, false, sFlashlightUpRight, 0, 2, -1},
        ConeCase{"UpRightWalking", {Key::Up, Key::Right}, 45, true, sFlashlightUpRightWalk, 0, 2,
                 -1},
        ConeCase{"Up", {Key::Up}, 90, false, sFlashlightUp, 0, 0, -1},
        ConeCase{"UpWalking", {Key::Up}, 90, true, sFlashlightUpWalk, 0, 0, -1},
        ConeCase{"UpLeft", {Key::Up, Key::Left}, 135, false, sFlashlightUpLeft, 0, 2, 3},
        ConeCase{"UpLeftWalking", {Key::Up, Key::Left}, 135, true, sFlashlightUpLeftWalk, 0, 2, 3},
        ConeCase{"Left", {Key::Left}, 180, false, sFlashlight, -90, -7, 6},
        ConeCase{"DownLeft", {Key::Down, Key::Left}, 225, false, sFlashlight, -45, -10, 6},
        ConeCase{"Down", {Key::Down}, 270, false, sFlashlight, 0, -15, 7},
        ConeCase{"DownRight", {Key::Down, Key::Right}, 315, false, sFlashlight, -315, -11, 12}),
    [](const ::testing::TestParamInfo<ConeCase>& i) { return std::string(i.param.name); });

TEST_F(StrandTest, ActionSwitchesTheLightUnlessItIsForced) {
  enter_seen("lvHouseOutside");
  oPlayer* r = rida_at(1000, 1000);
  tap(Key::X);
  step(1);
  const oFlashlight* f = rt::instance_first<oFlashlight>();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->visible);  // a fresh cone is not seen in its first two frames
  step(2);
  EXPECT_TRUE(rt::instance_first<oFlashlight>()->visible);
  EXPECT_TRUE(rt::instance_exists<oFlashlightCam>());
  tap(Key::X);
  step(2);
  EXPECT_FALSE(rt::instance_exists<oFlashlight>());
  EXPECT_TRUE(rt::audio_is_playing(aClickOff));
  EXPECT_TRUE(rt::instance_exists<oFlashlightCam>());  // the camera still leads her
  r->flashlight = true;
  step(2);
  EXPECT_TRUE(rt::instance_exists<oFlashlight>());
  tap(Key::X);
  step(2);
  EXPECT_TRUE(rt::instance_exists<oFlashlight>());
}

// "BROKEN" lights the cone in about one frame in four, "SCARED" in about one in two; the street
// lights take the colour without the flicker.
TEST_F(StrandTest, BrokenAndScaredFlicker) {
  enter_seen("lvStreet");
  rt::instance_destroy_all<oGhabitt>();  // the stalker writes the state too
  oPlayer* r = rida_at(400, 156);
  r->flashlight = true;
  step(3);
  for (const auto& [state, colour, lit_share] :
       {std::tuple{"BROKEN", 8421376, 0.25}, std::tuple{"SCARED", 255, 0.5}}) {
    int lit = 0;
    for (int n = 0; n < 800; ++n) {
      flashlight::SetState(state);
      step(1);
      const oFlashlight* f = rt::instance_first<oFlashlight>();
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->c, static_cast<rt::Colour>(colour));
      if (f->a > 0) ++lit;
    }
    EXPECT_NEAR(lit / 800.0, lit_share, 0.06) << state;
    const oLightPost* post = rt::instance_first<oLightPost>();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->c, static_cast<rt::Colour>(colour));
  }
  flashlight::SetState("NORMAL");
  step(1);
  EXPECT_FALSE(rt::audio_is_playing(aFlashlightFlicker));
  EXPECT_FALSE(rt::audio_is_playing(aFlashlightFlicker1));
}

}  // namespace
}  // namespace strandtest
