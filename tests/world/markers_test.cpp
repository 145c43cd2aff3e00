// Markers and audio zones: the question marker, the grass rustle following the Hand's walk, the
// positional emitter's linear fall-off (heard through the mixer), one-shot emitters and cues.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/src/audio/audio_system.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

double rms_of_next_frame() {
  std::vector<float> out(2 * rt::kAudioSamplesPerFrame);
  rt::audio_render(out.data(), rt::kAudioSamplesPerFrame);
  double sum = 0;
  for (size_t i = 0; i < out.size(); i += 2) sum += double(out[i]) * out[i];  // the left ear
  return std::sqrt(sum / rt::kAudioSamplesPerFrame);
}

TEST_F(WorldTest, TheQuestionMarkerMeetsTheHandAndKeepsItsLastAnswer) {
  start_in({"lvMarked"});
  oMousePlayer* hand = hand_at(40, 40);
  auto* marker = rt::instance_create_layer<oColQuestion>(100, 100, "Instances");
  step(1);
  EXPECT_FALSE(marker->meet);
  hand->Place(105, 105);
  step(1);
  EXPECT_TRUE(marker->meet);
  rt::instance_destroy(hand);
  step(2);
  EXPECT_TRUE(marker->meet);
}

class Rustle : public WorldTest {
 protected:
  double rustle() const { return rt::audio_sound_get_gain(rt::sound_find("aGrass")); }
};

TEST_F(Rustle, FadesInWhileTheHandWalksInGrassAndOutWhenItStops) {
  start_in({"lvGrassy"});
  oMousePlayer* hand = hand_at(110, 110);
  auto* grass = rt::instance_create_layer<oColGrass>(100, 100, "Instances");
  grass->image_xscale = 4;
  grass->image_yscale = 2;
  EXPECT_TRUE(rt::audio_is_playing(grass->sound));
  EXPECT_DOUBLE_EQ(rustle(), 0);
  press(rt::Key::Right);
  step(3);
  ASSERT_TRUE(hand->move);
  EXPECT_GT(rustle(), 0);
  EXPECT_LT(rustle(), 1);
  step(6);
  EXPECT_DOUBLE_EQ(rustle(), 1);
  release(rt::Key::Right);
  step(8);  // 100 ms, and the frame the Hand stops
  EXPECT_DOUBLE_EQ(rustle(), 0);
  // A frozen Hand walked through the grass by a scene makes no rustle.
  hand->idle = true;
  press(rt::Key::Right);
  step(10);
  EXPECT_DOUBLE_EQ(rustle(), 0);
}

TEST_F(Rustle, SilentGrassFirstLeavesTheRustleAlone) {
  start_in({"lvGrassy"});
  hand_at(110, 110);
  auto* silent = rt::instance_create_layer<oColGrass>(100, 100, "Instances");
  silent->grassType = -1;
  rt::instance_create_layer<oColGrass>(100, 100, "Instances");
  press(rt::Key::Right);
  step(10);
  EXPECT_FALSE(silent->sound.valid());
  EXPECT_DOUBLE_EQ(rustle(), 0);
}

TEST_F(Rustle, ALoudRustleStopsInARoomWithoutGrass) {
  start_in({"lvGrassy", "lvBare", "lvMoreGrass"});
  hand_at(110, 110);
  rt::instance_create_layer<oColGrass>(100, 100, "Instances")->image_xscale = 4;
  press(rt::Key::Right);
  step(10);
  ASSERT_DOUBLE_EQ(rustle(), 1);
  go("lvBare");
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aGrass")));
}

// --- The emitter's fall-off, heard ----------------------------------------------------------------

struct FalloffCase {
  const char* name;
  double distance;  // straight ahead of the listener, so both ears hear it alike
  double gain;
};
// A failing row reads as its name in the test output.
void PrintTo(const FalloffCase& c, std::ostream* os) { *os << c.name; }

class EmitterFalloff : public test::RuntimeTest, public ::testing::WithParamInterface<FalloffCase> {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    load_asset_manifests();
    start(make_room("lvEmitters", {{"Instances", 0}}, 640, 640));
    rt::audio_listener_position(0, 0, 0);
  }

  double heard_at(double distance) {
    auto* e = rt::instance_create_layer<oAudioEmitter>(0, distance, "Instances");
    step(3);
    rms_of_next_frame();
    step(1);
    const double rms = rms_of_next_frame();
    rt::instance_destroy(e);
    step(1);
    return rms;
  }
};

TEST_P(EmitterFalloff, FallsLinearlyBetweenOneHundredAndThreeHundredPixels) {
  const double full = heard_at(0);
  ASSERT_GT(full, 0.001);
  EXPECT_NEAR(heard_at(GetParam().distance) / full, GetParam().gain, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Distances, EmitterFalloff,
                         ::testing::Values(FalloffCase{"AtFullUpTo100", 100, 1},
                                           FalloffCase{"Quarter150", 150, 0.75},
                                           FalloffCase{"Half200", 200, 0.5},
                                           FalloffCase{"ThreeQuarters250", 250, 0.25},
                                           FalloffCase{"SilentAt300", 300, 0},
                                           FalloffCase{"SilentBeyond", 420, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, AOneShotEmitterGoesWithItsOwnPlaybackOnly) {
  start_in({"lvLamps"});
  // A looped emitter and a one-shot one of the same (short) sound.
  auto* hum = rt::instance_create_layer<oAudioEmitter>(50, 50, "Instances");
  hum->sound = rt::sound_find("aCricket");
  auto* chirp = rt::instance_create_layer<oAudioEmitter>(60, 50, "Instances");
  const rt::Handle chirp_id = chirp->handle();
  chirp->sound = rt::sound_find("aCricket");
  chirp->loop = false;
  chirp->destroy = true;
  step(2);
  const rt::Voice hum_voice = hum->playing;
  ASSERT_TRUE(rt::audio_is_playing(hum_voice));
  ASSERT_TRUE(rt::audio_is_playing(chirp->playing));
  // The chirp's sound ends (half a second of placeholder), and the chirp goes with it although
  // the same sound plays on at the lamp.
  int frames = 0;
  while (rt::instance_exists(chirp_id) && frames < 120) {
    step(1);
    ++frames;
  }
  EXPECT_FALSE(rt::instance_exists(chirp_id));
  EXPECT_LT(frames, 60);
  EXPECT_TRUE(rt::audio_is_playing(hum_voice));
  // Removing the lamp's emitter stops its hum.
  rt::instance_destroy(hum);
  step(1);
  EXPECT_FALSE(rt::audio_is_playing(hum_voice));
}

TEST_F(WorldTest, ACueFiresOnceWithOnePlaybackThatRoomCodeCanStop) {
  start_in({"lvTunnel"});
  auto* cue = rt::instance_create_layer<oAudioCue>(100, 100, "Instances");
  const rt::Handle cue_id = cue->handle();
  cue->sound = rt::sound_find("aWind");
  cue->loop = true;
  step(2);
  EXPECT_TRUE(rt::instance_exists(cue_id));
  rt::instance_create_layer<oPlayer>(105, 105, "Instances")->sprite_index = rt::sprite_find("sHand");
  step(1);
  EXPECT_FALSE(rt::instance_exists(cue_id));
  int voices = 0;
  const nlohmann::json state = rt::audio_dump_state();
  for (const auto& v : state["voices"])
    if (v["sound"] == "aWind") ++voices;
  EXPECT_EQ(voices, 1);
  rt::audio_stop_sound(rt::sound_find("aWind"));
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aWind")));
}

}  // namespace
}  // namespace worldtest
