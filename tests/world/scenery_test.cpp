// Scenery: tall grass sorting by the walker, the grass field in one frozen buffer, the woods'
// trunks the Hand breaks, the well's walls and tops cross-fading, the lake's roof.
#include <gtest/gtest.h>

#include <ostream>

#include "core/globals.h"
#include "dialogue/actors/boxers.h"
#include "runtime/audio.h"
#include "runtime/vertex.h"
#include "runtime/vibration.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"
#include "world/scenery/grass.h"
#include "world/scenery/props.h"
#include "world/scenery/trees.h"
#include "world/scenery/well.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// One row puts the Hand at hand_y and gives the depth the tuft must have after one step; depth is
// the value expected of the tuft, not of the Hand.
struct SortCase {
  const char* name;
  double hand_y;  // the tuft stands at y 100
  double depth;
};
// A failing row reads as its name in the test output.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class TallGrassSort : public WorldTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(TallGrassSort, ByTheWalkersY) {
  start_in({"lvGrassy"});
  auto* tuft = rt::instance_create_layer<oTallGrass>(100, 100, "Instances");
  hand_at(100, GetParam().hand_y);
  step(1);
  EXPECT_DOUBLE_EQ(tuft->depth, GetParam().depth);
}

// The rows lie on both sides of the tuft's y of 100. At 110 the tuft gets depth 100, at 90 it gets
// -101, and the tie at 100 goes with the -101 side, so a change of the comparison's strictness
// fails the last row.
INSTANTIATE_TEST_SUITE_P(Walker, TallGrassSort,
                         ::testing::Values(SortCase{"HandBelowIsInFront", 110, 100},
                                           SortCase{"HandAboveIsBehind", 90, -101},
                                           SortCase{"HandLevelIsBehind", 100, -101}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, TallGrassTakesItsWoodsFormAfterFiveFramesInTheWoods) {
  start_in({"lvWoodsLake1"});
  auto* tuft = rt::instance_create_layer<oTallGrass>(100, 100, "Instances");
  // The starting frame may be any of the five whole numbers from 0 to 4, so the test accepts each
  // of them; a fraction between two frames would fail.
  const double frame = tuft->image_index;
  EXPECT_TRUE(frame == 0 || frame == 1 || frame == 2 || frame == 3 || frame == 4);
  // Four steps and then one more pin the change to the fifth frame: a tuft that changed earlier
  // fails the first check, a later one the second.
  step(4);
  EXPECT_EQ(rt::sprite_get_name(tuft->sprite_index), "sTallGrass");
  step(1);
  EXPECT_EQ(rt::sprite_get_name(tuft->sprite_index), "sTallGrassWoods");
}

TEST_F(WorldTest, TheGrassFieldIsOneFrozenBufferOfBladesAndLeavesTheTestsOff) {
  start_in({"lvField"});
  auto* field = rt::instance_create_layer<oGrassArea>(20, 40, "Instances");
  // Both scales are the wanted size over 40, so they come to 10 and 1. The field is then 400 x 40
  // = 16000 pixels, which at one blade per 40 gives the 400 blades below.
  field->image_xscale = 400.0 / 40;
  field->image_yscale = 40.0 / 40;
  step(1);
  EXPECT_EQ(field->blades, 400);
  EXPECT_EQ(rt::vertex_get_number(field->buffer), 400 * 6);
  EXPECT_TRUE(rt::vertex_is_frozen(field->buffer));
  // These tests are global drawing state, so a field that left them on would change how whatever
  // is drawn after it looks.
  EXPECT_FALSE(rt::gpu_get_ztestenable());
  EXPECT_FALSE(rt::gpu_get_alphatestenable());
  // The buffer's id is copied out first because the field can't be read once it is destroyed; the
  // copy then shows that the buffer went with its owner.
  const rt::VertexBuffer b = field->buffer;
  rt::instance_destroy(field);
  step(1);
  EXPECT_FALSE(rt::vertex_buffer_exists(b));
}

struct BladeCase {
  const char* name;
  double area;
  int blades;
};
// A failing row reads as its name in the test output.
void PrintTo(const BladeCase& c, std::ostream* os) { *os << c.name; }
class Blades : public ::testing::TestWithParam<BladeCase> {};
TEST_P(Blades, OnePerFortyPixels) {
  EXPECT_EQ(GrassBladeCount(GetParam().area), GetParam().blades);
}
// Part blades are dropped: 79 / 40 is 1.975 and gives 1, while 39 gives 0, so a very small area
// has no blade at all rather than at least one.
INSTANTIATE_TEST_SUITE_P(Areas, Blades,
                         ::testing::Values(BladeCase{"Field", 16000, 400},
                                           BladeCase{"RoundsDown", 79, 1},
                                           BladeCase{"TooSmall", 39, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, ATrunkBreaksOnceUnderTheHandWithItsShakeSoundAndRumble) {
  rt::VibrationRecorder rec;
  rt::vibration_set_sink(&rec);
  start_in({"lvWoodsRun"});
  // The break's shake is read from this camera further down, so one has to exist before the trunk
  // breaks.
  rt::instance_create_layer<oCamera>(100, 100, "Instances");
  global.vibration = true;
  auto* trunk = rt::instance_create_layer<oTrunkWoods>(100, 100, "Instances");
  const rt::Handle trunk_id = trunk->handle();
  oMousePlayer* hand = hand_at(100, 95);
  step(1);
  // The recorder lives on this function's stack, so it is unhooked before the test ends; the
  // requests it gathered stay readable.
  rt::vibration_set_sink(nullptr);
  EXPECT_FALSE(rt::instance_exists(trunk_id));
  EXPECT_TRUE(hand->hit);
  EXPECT_GE(hand->alarm[6], 48);
  EXPECT_EQ(rt::instance_number<oTrunkWoodsDestroy>(), 1);
  const double pitch = rt::audio_sound_get_pitch(rt::sound_find("aTrunkBreak"));
  EXPECT_GE(pitch, 0.9);
  EXPECT_LE(pitch, 1.1);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aTrunkBreak")));
  EXPECT_GT(rt::instance_first<oCamera>()->shakeMagnitude, 0);
  int envelopes = 0;
  for (const auto& r : rec.requests)
    if (r.kind == rt::VibrationRequest::Kind::Envelope) {
      ++envelopes;
      // With no attack and a sustain level of 0, the rumble starts at its full 0.6 and has died
      // away when the decay of 30 is over.
      EXPECT_DOUBLE_EQ(r.strength, 0.6);
      EXPECT_DOUBLE_EQ(r.pan, 0.2);
      EXPECT_DOUBLE_EQ(r.sustain_level, 0);
      EXPECT_EQ(r.attack, 0);
      EXPECT_EQ(r.decay, 30);
      EXPECT_EQ(r.sustain, 60);
      EXPECT_EQ(r.release, 60);
    }
  EXPECT_EQ(envelopes, 1);
}

TEST_F(WorldTest, ATrunkWithoutVibrationRumblesNothing) {
  rt::VibrationRecorder rec;
  rt::vibration_set_sink(&rec);
  start_in({"lvWoodsRun"});
  global.vibration = false;
  rt::instance_create_layer<oTrunkWoods>(100, 100, "Instances");
  hand_at(100, 95);
  step(1);
  rt::vibration_set_sink(nullptr);
  // The trunk must still break here; otherwise the lack of an envelope would prove nothing about
  // the setting.
  EXPECT_EQ(rt::instance_number<oTrunkWoodsDestroy>(), 1);
  for (const auto& r : rec.requests) EXPECT_NE(r.kind, rt::VibrationRequest::Kind::Envelope);
}

TEST_F(WorldTest, TheWellWallsCrossFadeAsTheHandWalksInAndOut) {
  start_in({"lvGardenWell1"});
  oMousePlayer* hand = hand_at(500, 300);
  auto* wall = rt::instance_create_layer<oWellRoomWall>(0, 0, "Instances");
  wall->image_alpha = 0;
  auto* top = rt::instance_create_layer<oWellRoomTop>(0, 0, "Instances");
  auto* other = rt::instance_create_layer<oWellRoomTop1>(0, 0, "Instances");
  hand->Place(100, 100);  // on the wall's picture (320 x 180 at the origin)
  // Going from 0 to 1 within ten frames takes 0.1 a frame on average; the top is allowed to differ
  // from the wall by one such step.
  step(10);
  EXPECT_NEAR(wall->image_alpha, 1, 1e-9);
  EXPECT_FALSE(wall->fade);
  EXPECT_NEAR(top->image_alpha, wall->image_alpha, 0.1 + 1e-9);
  EXPECT_LE(other->image_alpha, 1e-9);
  // Off the picture again, the roles swap: the wall fades out while the other top, gone a moment
  // ago, comes back to full.
  hand->Place(500, 300);
  step(11);
  EXPECT_LE(wall->image_alpha, 1e-9);
  EXPECT_NEAR(other->image_alpha, 1, 1e-9);
}

// The well's upper room is shaded black over its picture while the Boxers stand in the dark.
TEST_F(WorldTest, TheWellsUpperRoomIsShadedWhileTheBoxersAreDark) {
  start_in({"lvGardenWell1"});
  hand_at(500, 300);
  auto* top = rt::instance_create_layer<oWellRoomTop1>(0, 0, "Instances");
  auto* boxers = rt::instance_create_layer<oBoxers>(2000, 2000, "Instances");  // out of sight
  step(12);
  ASSERT_NEAR(top->image_alpha, 1, 1e-9);
  // Adds up the three colour bytes of the pixel at 160, 90, giving 0 to 765, so the order of the
  // channels doesn't matter.
  auto brightness = [this] {
    const rt::Colour c = test::colour_at(screen(), 160, 90);
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
  };
  const auto lit = brightness();
  ASSERT_GT(lit, 60u) << "the picture shows";
  boxers->dark = true;
  step(1);
  // Black at 0.85 leaves 0.15 of the light, well under the third allowed: a sum of 300 would drop
  // to about 45 against a limit of 100.
  EXPECT_LT(brightness(), lit / 3) << "shaded 0.85 black";
  // The Boxers go while dark is still true, so the shade must depend on their being there and not
  // on a remembered flag.
  rt::instance_destroy(boxers);
  step(1);
  EXPECT_EQ(brightness(), lit) << "no Boxers, no shade";
}

TEST_F(WorldTest, TheLakeRoofFadesWhileTheHandIsUnderIt) {
  start_in({"lvLakeRoof"});
  oMousePlayer* hand = hand_at(500, 300);
  auto* roof = rt::instance_create_layer<oLakeWaterHouse>(0, 0, "Instances");
  step(1);
  hand->Place(40, 30);
  int frames = 0;
  // The cap of 50 ends the loop if the roof never fades, and the 1e-9 keeps a rounding error at
  // 0.4 from costing an extra frame.
  while (roof->a > 0.4 + 1e-9 && frames < 50) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 13);  // one frame to notice, then 12 of fading
  hand->Place(500, 300);
  // The roof must be whole again within 8 frames, sooner than the 13 it took to fade.
  step(8);
  EXPECT_NEAR(roof->image_alpha, 1, 1e-9);
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(WorldTest, AWalkingScenesForegroundTreeGoesOnceFarBehindTheView) {
  start_in({"ctsGardenWalkDay2"});
  auto* slow = rt::instance_create_depth<oTreeFrontWalk>(320, 0, -500);
  const rt::Handle slow_id = slow->handle();
  auto* fast = rt::instance_create_depth<oTreeFrontWalk1>(320, 0, -500);
  const rt::Handle fast_id = fast->handle();
  step(1);
  // One step moves the slow tree 11 pixels and the fast one 14. At that pace the slow one is at
  // 320 - 56 * 11 = -296 after 56 steps and at -461 after 71, on either side of a view's width of
  // 320.
  EXPECT_DOUBLE_EQ(slow->x, 309);
  EXPECT_DOUBLE_EQ(fast->x, 306);
  step(55);
  EXPECT_TRUE(rt::instance_exists(slow_id));  // still within a view's width of the left edge
  step(15);
  EXPECT_FALSE(rt::instance_exists(slow_id));
  EXPECT_FALSE(rt::instance_exists(fast_id));
}

}  // namespace
}  // namespace worldtest
