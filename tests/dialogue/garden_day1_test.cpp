// The garden's directors of the first day, each beat at its frame: the bush scenes, the host's
// hop, the Handpal's meeting, the Boxers' pages, the sculpture hold, the footprints, the
// afternoon tint, the arrival film, the cabin at night and the night sky.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/names.h"
#include "core/oSettings.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/props.h"
#include "dialogue/boxes.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/directors/oCTSBoxersPages.h"
#include "world/effects/overlays.h"
#include "dialogue/oColText.h"
#include "minigames/oCTSGardening.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"

namespace dialoguetest {
namespace {

class GardenDay1 : public CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
  }
  // The garden in code: its camera, the Hand, and the anchors the scenes point at.
  oMousePlayer* garden(std::vector<std::string> more = {}) {
    std::vector<std::string> rooms{"lvGarden"};
    rooms.insert(rooms.end(), more.begin(), more.end());
    start_in(rooms, 2400, 2600);
    cam = rt::instance_create_layer<oCamera>(300, 300, "Instances");
    oMousePlayer* h = hand_at(300, 300);
    cam->follow = CameraTarget(h);
    for (int k = 0; k < 3; ++k)
      anchors[k] = rt::instance_create_layer<oPoint>(500 + 100 * k, 200, "Instances");
    return h;
  }
  rt::Instance* create(const char* director, double x = 0, double y = 0) {
    return rt::instance_create_layer(x, y, "Text", *rt::object_find(director));
  }
  oCamera* cam = nullptr;
  rt::Instance* anchors[3] = {};
};

TEST_F(GardenDay1, TheBushSceneHoldsOnTheBushAndWipesIntoTheShow) {
  oMousePlayer* h = garden({"qmrRida"});
  cts::SetRole("bush", *anchors[2]);
  rt::Instance* d = create("oCTSBushRida");
  const rt::Handle d_handle = d->handle();
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(h->face, 90);
  step(1);
  EXPECT_EQ(camera_target(), anchors[2]);
  step(98);
  EXPECT_FALSE(rt::instance_exists<oTransitionCreate>());
  step(1);  // frame 100
  const oTransitionCreate* w = rt::instance_first<oTransitionCreate>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->rm, rt::room_get_index("qmrRida"));
  // The director gives the camera back as it goes, in the frame the wipe changes room.
  EXPECT_LE(step_until([&] { return !rt::instance_exists(d_handle); }, 30), 30);
  EXPECT_LE(step_until([&] { return here() == "qmrRida"; }, 60), 60);
}

TEST_F(GardenDay1, TheSecondBushSceneWipesToTheNextShowRoomAndTakesTheGardenerAway) {
  oMousePlayer* h = garden({"qmrRida1"});
  rt::Instance* smile =
      rt::instance_create_layer(700, 350, "Instances", *rt::object_find("oGardenerSmile"));
  const rt::Handle smile_handle = smile->handle();
  create("oCTSBushRida1");
  EXPECT_EQ(h->face, 270);
  step(1);
  EXPECT_EQ(camera_target(), anchors[2]);  // no role named: the room's third anchor
  step(79);
  ASSERT_NE(rt::instance_first<oTransitionCreate>(), nullptr);
  EXPECT_EQ(rt::instance_first<oTransitionCreate>()->rm, rt::room_get_index("qmrRida1"));
  step(30);
  EXPECT_FALSE(rt::instance_exists(smile_handle));
}

// The host's hop: the stomp on frame 32 of the hop's start rumbles and re-arms the shake's end,
// "Shake" is hidden 5 frames after it; the hop rumbles once; its removal opens the question and
// loops the show's music at 0.27.
TEST_F(GardenDay1, TheHostHopsOnStageAndItsRemovalOpensTheQuestion) {
  start_in({"qmrRida"}, 320, 180);
  make_room("qmrRidaShow", {{"Instances", 0}, {"Shake", -5}, {"Text", -20}});
  go("qmrRidaShow");
  rt::layer_set_visible("Shake", true);
  rt::Instance* d =
      rt::instance_create_layer(160, 120, "Instances", *rt::object_find("oCTSGardenRida"));
  const rt::Handle d_handle = d->handle();
  step(149);
  EXPECT_DOUBLE_EQ(d->image_index, 0);  // held on its first frame
  step(1);                              // frame 150: the hop's start runs
  const int stomp = step_until([&] { return std::floor(d->image_index) == 32; }, 100);
  ASSERT_LE(stomp, 100);
  step(1);  // the director's step sees the frame it shows
  EXPECT_EQ(rumble_count(rt::VibrationRequest::Kind::Constant), 1);
  EXPECT_TRUE(playing("aVO_GardenRida_What"));
  const int hidden = step_until([] { return !rt::layer_get_visible("Shake"); }, 20);
  EXPECT_EQ(hidden, 5);  // 5 frames from the stomp's step
  ASSERT_LE(step_until([&] { return !rt::instance_exists(d_handle); }, 200), 200);
  EXPECT_EQ(rumble_count(rt::VibrationRequest::Kind::Constant), 2);  // the hop's, once
  EXPECT_TRUE(open("oTextGardenRida"));
  EXPECT_TRUE(playing("aGarden"));
  EXPECT_NEAR(rt::audio_sound_get_gain(aGarden), 0.27, 1e-9);
}

// The Handpal walks down to the fallen Hand, waves, speaks twice and walks off; each scene's end
// hands back the director's next timer.
TEST_F(GardenDay1, TheHandpalMeetsTheHandAndLeavesItFree) {
  oMousePlayer* h = garden();
  cts::SetRole("handpal", *anchors[1]);
  rt::Instance* pal = rt::instance_create_depth(1186, 2143, -80, *rt::object_find("oCTSHandPal"));
  const rt::Handle pal_handle = pal->handle();
  step(130);
  const double stopped = pal->y;
  EXPECT_NEAR(stopped, 2143 + 130, 1);
  step(60);
  EXPECT_EQ(pal->sprite_index, sHandpalWave);
  EXPECT_EQ(camera_target(), pal);
  step(100);
  EXPECT_DOUBLE_EQ(pal->y, stopped);
  ASSERT_TRUE(open("oTextHandpal"));
  EXPECT_TRUE(h->idle);
  ASSERT_TRUE(read_out("oTextHandpal"));
  step(80);
  EXPECT_EQ(camera_target(), anchors[1]);
  ASSERT_TRUE(read_out("oTextHandpalBack"));
  step(99);
  EXPECT_TRUE(h->idle);
  step(1);
  EXPECT_FALSE(h->idle);
  EXPECT_EQ(h->state, "MOVE");
  EXPECT_EQ(camera_target(), h);
  step(10);
  EXPECT_LT(pal->y, stopped);  // walking off up the path
  EXPECT_LT(pal->image_alpha, 1);
  EXPECT_FALSE(h->idle);
  step(300);
  EXPECT_FALSE(rt::instance_exists(pal_handle));
}

// All sound waits the 260 frames between the pages' timers 1 and 0 while the jingle plays; the
// gate goes, the pages fade, and the Handpal's hint ends on its narrator.
TEST_F(GardenDay1, TheBoxersPagesPauseAllSoundForTheirJingle) {
  oMousePlayer* h = garden();
  rt::instance_create_layer<oGate>(600, 600, "Instances");
  const rt::Voice bg = rt::audio_play_sound(aGardenBG, 0, true);
  step(1);
  auto* pages = rt::instance_create_depth<oCTSBoxersPages>(0, 0, -99999999999999);
  EXPECT_TRUE(h->idle);
  step(60);
  EXPECT_TRUE(rt::audio_is_paused(bg));
  EXPECT_TRUE(playing("aJingleSlow"));
  step(259);
  EXPECT_TRUE(rt::audio_is_paused(bg));
  EXPECT_TRUE(rt::instance_exists<oGate>());
  step(1);  // frame 320
  EXPECT_FALSE(rt::audio_is_paused(bg));
  EXPECT_FALSE(rt::instance_exists<oGate>());
  EXPECT_TRUE(pages->fade);
  step(60);
  rt::Instance* hint = world::first_named("oCTSHandpal2");
  ASSERT_NE(hint, nullptr);
  EXPECT_DOUBLE_EQ(hint->xstart, 1020);
  EXPECT_DOUBLE_EQ(hint->ystart, 1414);
  EXPECT_LE(hint->y, 1414 - 50 + 2);  // 50 higher, then walking down 1 px a frame
  // The sparkle over the spot it points out plays once and goes by itself.
  ASSERT_LE(step_until([] { return rt::instance_exists<oShine>(); }, 600), 600);
  const oShine* shine = rt::instance_first<oShine>();
  EXPECT_DOUBLE_EQ(shine->x, 643);
  EXPECT_DOUBLE_EQ(shine->y, 1156);
  EXPECT_TRUE(shine->destroy);
  EXPECT_LE(step_until([] { return !rt::instance_exists<oShine>(); }, 60), 60);
  ASSERT_LE(step_until([] { return open("oTextHandpal2"); }, 600), 600);
  EXPECT_FALSE(rt::instance_exists<oCTSBoxersPages>());
  EXPECT_FALSE(world::exists_named("oCTSHandpal2"));
  EXPECT_EQ(camera_target(), h);
}

// The sculpture hold frees the Hand and removes the sculpture's anchor on its first frame when no
// examine box is open; the sculpture's zone still names the anchor, so a later look at it points
// the camera at no one, and the camera holds still instead of following something gone.
TEST_F(GardenDay1, TheSculptureHoldRemovesItsAnchorAndALaterLookHoldsTheCameraStill) {
  oMousePlayer* h = garden();
  auto* zone = rt::instance_create_layer<oColText>(280, 280, "Instances");
  zone->box = &oTextBoxSimple1::object_type();
  zone->myText = {"A stone hand, reaching."};
  zone->point = anchors[0]->handle();
  cts::SetRole("sculpture", *anchors[0]);
  h->idle = true;
  const rt::Handle anchor = anchors[0]->handle();
  create("oCTSBush", 280, 280);
  step(1);
  EXPECT_FALSE(world::exists_named("oCTSBush"));
  EXPECT_FALSE(rt::instance_exists(anchor));
  EXPECT_FALSE(h->idle);
  step(30);
  tap(rt::Key::Z);
  step(1);
  ASSERT_TRUE(rt::instance_exists<oTextBoxSimple1>());
  step(2);
  const double cx = cam->x, cy = cam->y;
  step(20);
  EXPECT_EQ(camera_target(), nullptr);
  EXPECT_DOUBLE_EQ(cam->x, cx);
  EXPECT_DOUBLE_EQ(cam->y, cy);
}

TEST_F(GardenDay1, FootprintsAppearTwentyFramesApartThenTheShowMovesOn) {
  start_in({"qmrRida", "qmrRida1"}, 320, 180);
  create("oCTSFootstep");
  const double at[3][2] = {{170, 153}, {137, 110}, {170, 58}};
  for (int k = 0; k < 3; ++k) {
    // Each print's timer is armed by the one before, so it counts from that timer's frame.
    ASSERT_LE(step_until([&] { return rt::instance_number<oFootstep>() == k + 1; }, 20), 20);
    const oFootstep* f = rt::instance_find<oFootstep>(k);
    EXPECT_DOUBLE_EQ(f->x, at[k][0]);
    EXPECT_DOUBLE_EQ(f->y, at[k][1]);
  }
  const int left = step_until([&] { return here() == "qmrRida1"; }, 300);
  EXPECT_GE(left, 199);
  EXPECT_LE(left, 200);
}

// The afternoon light goes from white to (0.95, 0.57, 0.57) along the curve in 100 frames, then
// the camera pans to the stage.
TEST_F(GardenDay1, TheAfternoonTintsTheLayerThenPansToTheStage) {
  start_in({"lvQuiet"}, 320, 180);
  make_room("qmrRida2", {{"Instances", 0}, {"Afternoon", 10}, {"Text", -20}});
  go("qmrRida2");
  auto* c = rt::instance_create_layer<oCamera>(0, 0, "Instances");
  rt::instance_create_layer<oPoint>(160, 90, "Instances");
  auto* show = rt::instance_create_layer<oCTSGardening>(0, 0, "Instances");
  show->accept = false;
  create("oCTSqmrRida2");
  EXPECT_EQ(camera_target(), nullptr);
  step(80 + 100 + 2);
  const rt::Layer* l = rt::layer_get("Afternoon");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->effect.kind, rt::LayerEffect::Kind::Multiply);
  EXPECT_EQ(l->effect.tint, rt::make_colour_rgb(242, 145, 145));
  step(20);
  EXPECT_TRUE(camera_target() && camera_target()->is<oPoint>());
  EXPECT_DOUBLE_EQ(c->a, 0.08);
  EXPECT_FALSE(show->accept) << "taken by the garden controller";
  ASSERT_NE(rt::object_find("oTextGardenRida2"), nullptr);
  EXPECT_EQ(rt::instance_number(*rt::object_find("oTextGardenRida2")), 1)
      << "the garden controller opens the host's scene";
}

TEST_F(GardenDay1, TheArrivalFilmFadesToTheNextRoomOfTheOrder) {
  start_in({"lvQuiet", "lvAfter"}, 320, 180);
  rt::Instance* d = create("oCTSEntrance");
  step(99);
  EXPECT_DOUBLE_EQ(d->image_index, 0);
  ASSERT_LE(step_until([&] { return !d->visible; }, 200), 200);
  EXPECT_TRUE(playing("aEntrance"));
  step(300);
  const oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->next);
  EXPECT_LE(step_until([&] { return here() == "lvAfter"; }, 200), 200);
}

TEST_F(GardenDay1, TheCabinAtNightAndTheNightSkyLeadOn) {
  garden({"lvCabinNight"});
  create("oCTSCabinOutside");
  step(10);
  EXPECT_EQ(camera_target(), anchors[0]);
  step(90);
  EXPECT_TRUE(open("oTextHandpal3"));
  // The narrator's line fades to the cabin when read; here the night sky is what is looked at.
  rt::instance_destroy_all(*rt::object_find("oTextHandpal3"));
  rt::audio_play_sound(aNight, 0, true);
  create("oCTSNightSky");
  step(599);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  step(1);
  const oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rm, rt::room_get_index("lvCabinNight"));
}

}  // namespace
}  // namespace dialoguetest
