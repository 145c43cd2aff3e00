// The Hand's fall into a room and its get-up, its transformation death, and the hand thing.
#include <gtest/gtest.h>

#include <string>

#include "assets/names.h"
#include "core/globals.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/oHandFall.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"

namespace dialoguetest {
namespace {

class HandFall : public CutsceneTest {
 protected:
  // The garden as tall as the fall needs, with its camera.
  oHandFall* fall_into_garden(double from_y = 2000) {
    start_in({"lvQuiet"}, 320, 180);
    make_room("lvGarden", {{"Instances", 0}, {"Text", -20}}, 1400, 2600);
    go("lvGarden");
    cam = rt::instance_create_layer<oCamera>(480, from_y, "Instances");
    auto* f = rt::instance_create_layer<oHandFall>(480, from_y, "Instances");
    cam->follow = CameraTarget(oHandFall::object_type());
    return f;
  }
  // Steps until the prompt asks for a press.
  void until_prompt(oHandFall* f) {
    ASSERT_LE(step_until([&] { return f->state == "MOVE"; }, 1000), 1000);
  }
  void press_interact() {
    tap(rt::Key::Z);
    step(1);
  }
  oCamera* cam = nullptr;
};

TEST_F(HandFall, LandsInTheGardenThenWaitsTwoHundredFramesForThePrompt) {
  oHandFall* f = fall_into_garden();
  const int fell = step_until([&] { return f->state == "LAND"; }, 1000);
  ASSERT_LE(fell, 1000);
  EXPECT_GT(f->y, 2334);
  EXPECT_LT(f->y, 2334 + f->spd + 0.2);  // the frame it passed the line
  EXPECT_EQ(cam->follow.get(), f);       // the camera went down with it
  EXPECT_EQ(rumble_count(rt::VibrationRequest::Kind::Constant), 1);
  step(199);
  EXPECT_EQ(f->state, "LAND");
  EXPECT_EQ(f->sprite_index, sHandLand);
  step(1);
  EXPECT_EQ(f->state, "MOVE");
  EXPECT_EQ(f->press, 1);
}

// Four presses leave the Hand down, presses during a press's shake are not heard, and the fifth
// starts the get-up at once.
TEST_F(HandFall, FivePressesGetTheHandUpAndTheShakeSwallowsPresses) {
  oHandFall* f = fall_into_garden();
  until_prompt(f);
  for (int k = 1; k <= 4; ++k) {
    press_interact();
    EXPECT_EQ(f->move, k);
    EXPECT_EQ(f->state, "");
    step(10);
    press_interact();  // during the shake: not heard
    EXPECT_EQ(f->move, k);
    step(30);
    ASSERT_EQ(f->state, "MOVE");
  }
  EXPECT_EQ(rt::instance_number<oMousePlayer>(), 0);
  press_interact();
  EXPECT_EQ(f->move, 5);
  EXPECT_EQ(f->state, "FALL_END");
  EXPECT_EQ(f->sprite_index, sHandFallEnd);
}

// The fifth press's own shake timer used to set "MOVE" again in the middle of the get-up, which
// restarted it; the get-up now runs through once and makes exactly one Hand, frozen.
TEST_F(HandFall, TheGetUpRunsOnceAndMakesOneHandThenTheHandpalComes) {
  oHandFall* f = fall_into_garden();
  until_prompt(f);
  for (int k = 0; k < 5; ++k) {
    press_interact();
    step(35);
  }
  ASSERT_EQ(f->move, 5);
  double last = f->image_index;
  int frames = 0;
  while (rt::instance_number<oMousePlayer>() == 0 && frames < 200) {
    if (f->state == "FALL_END") {
      EXPECT_GE(f->image_index, last) << "the get-up started over at frame " << frames;
      last = f->image_index;
    }
    step(1);
    ++frames;
  }
  ASSERT_EQ(rt::instance_number<oMousePlayer>(), 1);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  EXPECT_TRUE(h->idle);
  EXPECT_DOUBLE_EQ(h->depth, -80);
  EXPECT_FALSE(f->visible);
  ASSERT_LE(step_until([] { return world::exists_named("oCTSHandPal"); }, 200), 200);
  EXPECT_EQ(rt::instance_number<oMousePlayer>(), 1);
  EXPECT_FALSE(rt::instance_exists<oHandFall>());
  rt::Instance* pal = world::first_named("oCTSHandPal");
  EXPECT_DOUBLE_EQ(pal->xstart, 1186);  // where the fall made it; it walks down from there
  EXPECT_DOUBLE_EQ(pal->ystart, 2143);
  EXPECT_DOUBLE_EQ(pal->depth, -80);
  EXPECT_EQ(cam->follow.get(), pal);
}

// A room whose set-up starts the fall landed, with no presses: timer 4 gets it up.
TEST_F(HandFall, AFallWithoutPressesGetsUpByItsTimer) {
  start_in({"lvQuiet"}, 320, 180);
  make_room("lvRidaBasement", {{"Instances", 0}}, 320, 180);
  go("lvRidaBasement");
  auto* f = rt::instance_create_layer<oHandFall>(160, 100, "Instances");
  f->state = "LAND";
  f->alarm[4] = 200;
  bool prompted = false;
  for (int n = 0; n < 400 && rt::instance_number<oMousePlayer>() == 0; ++n) {
    prompted = prompted || f->state == "MOVE";
    step(1);
  }
  EXPECT_FALSE(prompted);
  EXPECT_EQ(rt::instance_number<oMousePlayer>(), 1);
}

struct DeathCase {
  const char* name;
  bool vibration;
  int rumbles;
};

std::string RowName(const DeathCase& c) {
  return c.name;
}
void PrintTo(const DeathCase& c, std::ostream* os) {
  *os << RowName(c);
}

class HandDeath : public CutsceneTest, public ::testing::WithParamInterface<DeathCase> {};

// The death plays the same with or without vibration and ends in the intro room 820 frames after
// the death animation began; the five rumbles only with vibration on, each once.
TEST_P(HandDeath, EndsInTheIntroRoomWithItsRumbles) {
  const DeathCase& c = GetParam();
  start_in({"lvQuiet", "qmrIntro"}, 320, 180);
  Controller()->vibration = c.vibration;  // the controller hands it to global.vibration
  global.vibration = c.vibration;
  auto* d = rt::instance_create_layer<oHandDeath>(0, 0, "Instances");
  const int began = step_until([&] { return d->change; }, 500);
  ASSERT_LE(began, 500);
  // The room changes at the end of the timer's frame, 820 frames on from timer 1's.
  step(818);
  EXPECT_EQ(here(), "lvQuiet");
  step(2);
  EXPECT_EQ(here(), "qmrIntro");
  EXPECT_EQ(static_cast<int>(rumbles.requests.size()), c.rumbles);
}

INSTANTIATE_TEST_SUITE_P(Vibration, HandDeath,
                         ::testing::Values(DeathCase{"VibrationOn", true, 5},
                                           DeathCase{"VibrationOff", false, 0}),
                         test::NameRows());

// The hand thing on the woods path leaves the room 50 frames after its leave begins.
TEST_F(CutsceneTest, TheHandThingLeavesFiftyFramesAfterItTurns) {
  start_in({"lvWoodsLake", "lvGardenLakeCabin"});
  hand_at(100, 100);
  auto* t = rt::instance_create_layer<oHandThingWoods>(200, 100, "Instances");
  t->start = true;
  t->alarm[0] = 80;
  step(80 + 120 + 270);
  EXPECT_TRUE(t->fadeout);
  t->alarm[4] = 80;  // what Rida's call hands back at its end
  step(80);
  EXPECT_TRUE(t->leave);
  step(50);
  EXPECT_FALSE(rt::instance_exists<oHandThingWoods>());
  const oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->rm, rt::room_get_index("lvGardenLakeCabin"));
}

}  // namespace
}  // namespace dialoguetest
