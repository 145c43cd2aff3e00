// The garden's first day as one run through the game's own garden: the Hand falls in with the
// camera on it, gets up after five presses, the Handpal meets it, the bush scene wipes it into the
// show, where the host hops on stage and the show's music loops under the question.
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup.h"
#include "assets/names.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/zones/oColButton.h"
#include "world/avatar/oMousePlayer.h"

namespace dialoguetest {
namespace {

class FirstDay : public CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
  }
  // The garden's own map, where the Hand falls in, and the show's stage.
  rt::Room garden_with_the_fall() {
    // The show's stage, with the host's hop placed in it.
    rt::RoomDef show;
    show.name = "qmrRida";
    for (const char* l : {"Instances", "Shake", "Text"}) {
      rt::LayerDef d;
      d.name = l;
      show.layers.push_back(d);
    }
    rt::PlacedInstance hop;
    hop.object = "oCTSGardenRida";
    hop.layer = "Instances";
    hop.x = 160;
    hop.y = 120;
    show.instances.push_back(hop);
    rt::room_add(show);
    return rt::room_get_index("lvGarden");
  }
};

TEST_F(FirstDay, FromTheFallToTheHostsQuestion) {
  ASSERT_TRUE(app::load_game_assets());
  start(garden_with_the_fall());
  ASSERT_EQ(here(), "lvGarden");
  oHandFall* fall = rt::instance_first<oHandFall>();
  oCamera* cam = rt::instance_first<oCamera>();
  ASSERT_NE(fall, nullptr);
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->follow.get(), fall);

  // The fall lands below 2334 with the camera following it down.
  ASSERT_LE(step_until([&] { return fall->state == "LAND"; }, 600), 600);
  EXPECT_GT(fall->y, 2334);
  EXPECT_EQ(cam->follow.get(), fall);
  ASSERT_LE(step_until([&] { return fall->state == "MOVE"; }, 201), 201);

  // Five presses get it up.
  for (int k = 0; k < 5; ++k) {
    tap(rt::Key::Z);
    step(31);
  }
  ASSERT_LE(step_until([] { return rt::instance_exists<oMousePlayer>(); }, 100), 100);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();

  // The Handpal comes 60 frames later and the camera goes to it.
  ASSERT_LE(step_until([] { return world::exists_named("oCTSHandPal"); }, 61), 61);
  EXPECT_EQ(rt::instance_number<oMousePlayer>(), 1);
  EXPECT_EQ(camera_target(), world::first_named("oCTSHandPal"));
  ASSERT_LE(step_until([] { return open("oTextHandpal"); }, 300), 300);
  ASSERT_TRUE(read_out("oTextHandpal"));
  ASSERT_LE(step_until([] { return open("oTextHandpalBack"); }, 81), 81);
  ASSERT_TRUE(read_out("oTextHandpalBack"));
  ASSERT_LE(step_until([&] { return !h->idle; }, 101), 101);
  EXPECT_EQ(camera_target(), h);
  // It frees the Hand every frame while it walks off, so the walk to the bush comes after.
  ASSERT_LE(step_until([] { return !world::exists_named("oCTSHandPal"); }, 301), 301);

  // Into the bush: the scene holds the camera on the bush's anchor and wipes into the show.
  const oColButton* bush = nullptr;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 1) bush = &z;
  });
  ASSERT_NE(bush, nullptr);
  h->Place(bush->x + 20, bush->y + 20);
  ASSERT_LE(step_until([] { return world::exists_named("oCTSBushRida"); }, 5), 5);
  EXPECT_TRUE(h->idle);
  step(1);
  ASSERT_NE(camera_target(), nullptr);
  EXPECT_TRUE(camera_target()->is<oPoint>());
  ASSERT_LE(step_until([&] { return here() == "qmrRida"; }, 200), 200);

  // The host hops on stage; its stomp rumbles, and its end opens the question over the music.
  rt::Instance* hop = world::first_named("oCTSGardenRida");
  ASSERT_NE(hop, nullptr);
  const std::size_t before = rumbles.requests.size();
  ASSERT_LE(step_until([&] { return std::floor(hop->image_index) == 32; }, 300), 300);
  step(1);
  EXPECT_EQ(rumbles.requests.size(), before + 1);
  ASSERT_LE(step_until([] { return open("oTextGardenRida"); }, 200), 200);
  EXPECT_TRUE(playing("aGarden"));
  EXPECT_NEAR(rt::audio_sound_get_gain(aGarden), 0.27, 1e-9);
}

}  // namespace
}  // namespace dialoguetest
