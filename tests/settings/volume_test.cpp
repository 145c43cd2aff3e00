// The volume screen: each row's steps down to silence and up again, the group's gain through the
// mixer, the test sound started afresh at every press, the rows skipped outside the main menu,
// and the volume in settings.txt once the screen is left.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/names.h"
#include "runtime/audio.h"
#include "runtime/runtime.h"
#include "runtime/src/audio/audio_system.h"
#include "settings/oAudioSettingsMenu.h"
#include "settings_fixture.h"
#include "support/param_name.h"

namespace settingstest {
namespace {

struct VolumeCase {
  const char* name;
  int row;
  const char* field;
  rt::AudioGroup group;
  rt::Sound test;
};
std::string RowName(const VolumeCase& c) { return c.name; }
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

double volume_of(const oSettings& s, int row) {
  return row == 0 ? s.bgmVol : row == 1 ? s.sfxVol : s.voicesVol;
}

// The mixer's next frame, left ear, past the 1 ms ramp.
// The mixer's level over a quarter of a second, past the group gain's 1 ms ramp: long enough to
// hear a test sound that opens with a breath of silence, as a voice does.
double rms_after_ramp() {
  constexpr int kSamples = 15 * rt::kAudioSamplesPerFrame;
  std::vector<float> out(2 * kSamples);
  rt::audio_render(out.data(), kSamples);
  double sum = 0;
  int n = 0;
  for (int i = 100; i < kSamples; ++i, ++n)
    sum += double(out[2 * i]) * out[2 * i];
  return std::sqrt(sum / n);
}

// The id of the test sound's voice now playing (-1: none), to tell a restart from a voice left on.
long voice_id(rt::Sound s) {
  long id = -1;
  const nlohmann::json state = rt::audio_dump_state();
  for (const auto& v : state["voices"])
    if (v["sound"] == rt::sound_get_name(s)) id = v["id"].get<long>();
  return id;
}

class Volumes : public SettingsTest, public ::testing::WithParamInterface<VolumeCase> {
 protected:
  oAudioSettingsMenu* open_volumes() {
    open_hub_from_menu();
    down(2);
    tap_then(kInteract, 1);
    auto* v = rt::instance_first<oAudioSettingsMenu>();
    step(2);
    return v;
  }
};

TEST_P(Volumes, EachStepReachesTheGroupAndTheFileAndTheTestSoundStartsAgain) {
  const VolumeCase& c = GetParam();
  oSettings* s = to_menu();
  // The test sound at full gain, as the reference for the mixer's output below.
  rt::audio_stop_all();
  rt::audio_play_sound(c.test, 1, false);
  step(1);
  const double full = rms_after_ramp();
  ASSERT_GT(full, 0.001);
  rt::audio_stop_all();
  step(1);

  oAudioSettingsMenu* v = open_volumes();
  ASSERT_NE(v, nullptr);
  down(c.row);
  ASSERT_EQ(v->menu_index, c.row);
  std::vector<int> bars;
  long last_voice = -1;
  for (int k = 1; k <= 21; ++k) {
    tap_then(rt::Key::Left, 1);
    const long id = voice_id(c.test);
    EXPECT_NE(id, -1) << "press " << k;
    EXPECT_NE(id, last_voice) << "press " << k << " did not start the test sound again";
    last_voice = id;
    bars.push_back(v->bar[static_cast<size_t>(c.row)]);
    if (k == 10) {
      EXPECT_NEAR(volume_of(*s, c.row), 0.5, 1e-9);
      EXPECT_NEAR(rt::audio_group_get_gain(c.group), 0.5, 1e-9);
      // Heard from its start as the reference was, the test sound is half as loud.
      rt::audio_stop_sound(c.test);
      rt::audio_play_sound(c.test, 1, false);
      step(1);
      EXPECT_NEAR(rms_after_ramp() / full, 0.5, 0.02);
    }
    step(10);
  }
  // Twenty steps show every bar from 1 to 20; the twenty-first is refused at silence.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(bars[static_cast<size_t>(k)], k + 1);
  EXPECT_EQ(bars[20], 20);
  EXPECT_NEAR(volume_of(*s, c.row), 0, 1e-9);
  EXPECT_NEAR(rt::audio_group_get_gain(c.group), 0, 1e-9);
  EXPECT_LT(rms_after_ramp(), 1e-6);

  for (int k = 0; k < 4; ++k) tap_then(rt::Key::Right, 11);
  EXPECT_NEAR(volume_of(*s, c.row), 0.2, 1e-9);
  tap_then(kAction, 2);
  EXPECT_NEAR(settings_file().value(c.field, -1.0), 0.2, 1e-9);
  step(1);
  EXPECT_FALSE(rt::instance_exists<oAudioSettingsMenu>());
  EXPECT_FALSE(rt::audio_is_playing(c.test));
  EXPECT_TRUE(rt::instance_first<oSettingsMenu>()->accept);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Volumes,
    ::testing::Values(VolumeCase{"Music", 0, "bgmVol", rt::AudioGroup::Music, aMusicTest},
                      VolumeCase{"Effects", 1, "sfxVol", rt::AudioGroup::Effects, aSFXTest},
                      VolumeCase{"Voices", 2, "voicesVol", rt::AudioGroup::Voices, aVoiceTest}),
    test::NameRows());

TEST_F(SettingsTest, OutsideTheMainMenuTheReturnRowIsSkippedAndInItInteractLeaves) {
  oSettingsMenu* hub = open_hub_from_pause();
  ASSERT_NE(hub, nullptr);
  down(2);
  tap_then(kInteract, 1);
  auto* v = rt::instance_first<oAudioSettingsMenu>();
  ASSERT_NE(v, nullptr);
  step(2);
  down(3);
  EXPECT_EQ(v->menu_index, 0);  // voices -> music
  tap_then(rt::Key::Up, 11);
  EXPECT_EQ(v->menu_index, 2);
  tap_then(kInteract, 11);
  EXPECT_TRUE(rt::instance_exists<oAudioSettingsMenu>());
  // Holding right and left together: from full it drops once, then stays.
  press(rt::Key::Right);
  press(rt::Key::Left);
  step(31);
  release(rt::Key::Right);
  release(rt::Key::Left);
  EXPECT_NEAR(Controller()->voicesVol, 0.95, 1e-9);
}

TEST_F(SettingsTest, InTheMainMenuDownFromVoicesIsReturnAndInteractThereLeaves) {
  to_menu();
  open_hub_from_menu();
  down(2);
  tap_then(kInteract, 1);
  auto* v = rt::instance_first<oAudioSettingsMenu>();
  ASSERT_NE(v, nullptr);
  step(2);
  down(3);
  EXPECT_EQ(v->menu_index, 3);
  tap_then(kInteract, 3);
  EXPECT_FALSE(rt::instance_exists<oAudioSettingsMenu>());
}

TEST(VolumeBar, TwentyStepsOfAFiftiethFindEveryLevel) {
  double v = 1;
  for (int k = 0; k <= 20; ++k) {
    EXPECT_EQ(VolumeBarFrame(v), k) << v;
    v -= 0.05;
  }
  EXPECT_EQ(VolumeBarFrame(0.33), -1);
}

}  // namespace
}  // namespace settingstest
