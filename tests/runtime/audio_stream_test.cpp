// Streamed sounds: music played from its file sounds exactly as the same file decoded whole, and a
// file cut short stops where it is cut.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "audio_vorbis_fixture.h"
#include "runtime/assets.h"
#include "runtime/codec.h"
#include "support/param_name.h"
#include "vorbis_encoder.h"

namespace {

using audio_test::AudioTest;
using audio_test::kFrame;
using audio_test::Signal;

struct StreamCase {
  const char* name;
  bool loop;
  double loop_start, loop_end;  // seconds
  double pitch;
  double offset;    // seconds into the sound
  int fade_frames;  // a gain fade to 0.3 from this frame on (0: none)
  int seek_frame;   // a jump to 0.05 s at this frame (0: none)
};
// A failing row reads as its name in the test output.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class StreamMatchesDecoded : public AudioTest, public ::testing::WithParamInterface<StreamCase> {
 protected:
  rt::Sound ogg_sound(const std::string& name, rt::AudioGroup group, const std::string& bytes) {
    const auto p = dir.path() / (name + ".ogg");
    std::ofstream(p, std::ios::binary) << bytes;
    rt::SoundDef d;
    d.name = name;
    d.file = p.string();
    d.group = group;
    d.loop_start = GetParam().loop_start;
    d.loop_end = GetParam().loop_end;
    return rt::sound_add(d);
  }
  Signal play(rt::Sound s, int frames) {
    rt::audio_system_init(false);
    const StreamCase& c = GetParam();
    const rt::Voice v = rt::audio_play_sound(s, 1, c.loop, 1, c.offset, c.pitch);
    Signal sig;
    sig.s.resize(static_cast<size_t>(frames) * kFrame * 2);
    for (int i = 0; i < frames; ++i) {
      if (c.fade_frames && i == c.fade_frames) rt::audio_sound_gain(v, 0.3, 100);
      if (c.seek_frame && i == c.seek_frame) rt::audio_sound_set_track_position(v, 0.05);
      rt::audio_system_frame();
      rt::audio_render(sig.s.data() + static_cast<size_t>(i) * kFrame * 2, kFrame);
    }
    return sig;
  }
};

TEST_P(StreamMatchesDecoded, SampleForSampleThroughTheMixer) {
  const std::optional<std::string> bytes = rt::base64_decode(audio_test::kVorbisSine600Base64);
  ASSERT_TRUE(bytes.has_value());
  // The same file twice: as music it streams, as an effect it is decoded whole.
  const rt::Sound streamed = ogg_sound("aStreamedSine", rt::AudioGroup::Music, *bytes);
  const rt::Sound decoded = ogg_sound("aDecodedSine", rt::AudioGroup::Effects, *bytes);
  ASSERT_TRUE(rt::audio_sound_is_streamed(streamed));
  ASSERT_FALSE(rt::audio_sound_is_streamed(decoded));
  ASSERT_FALSE(rt::audio_sound_is_placeholder(streamed));
  EXPECT_DOUBLE_EQ(rt::audio_sound_length(streamed), rt::audio_sound_length(decoded));
  EXPECT_FALSE(rt::audio_sound_is_loaded(streamed)) << "a streamed sound holds no samples";

  // Two seconds: four times the half-second file, so a loop goes round several times and the
  // 12,000-sample file outgrows the stream's window of 8,192.
  const int frames = 120;
  const Signal a = play(streamed, frames);
  const Signal b = play(decoded, frames);
  EXPECT_GT(b.rms(0), 0.05) << "the decoded sound is heard";
  ASSERT_EQ(a.s.size(), b.s.size());
  int first_diff = -1;
  for (size_t i = 0; i < a.s.size() && first_diff < 0; ++i)
    if (a.s[i] != b.s[i]) first_diff = static_cast<int>(i / 2);
  EXPECT_EQ(first_diff, -1) << "streamed and decoded part at sample " << first_diff;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StreamMatchesDecoded,
    ::testing::Values(StreamCase{"Once", false, 0, 0, 1, 0, 0, 0},
                      StreamCase{"LoopWhole", true, 0, 0, 1, 0, 0, 0},
                      StreamCase{"LoopSection", true, 0.12, 0.41, 1, 0, 0, 0},
                      StreamCase{"LoopSectionPitchedUpAndFaded", true, 0.2, 0.45, 1.7, 0, 30, 0},
                      StreamCase{"PitchedDownFromAnOffset", true, 0.05, 0, 0.6, 0.3, 0, 0},
                      StreamCase{"TrackPositionSet", true, 0.3, 0.48, 1, 0, 0, 50}),
    [](const auto& info) { return std::string(info.param.name); });

class AudioStreamCut : public AudioTest {};

TEST_F(AudioStreamCut, AStreamCutInHalfStopsAtTheCutLogsOnceAndDoesNotSpin) {
  // Eight seconds over many pages, cut in half.
  const std::string whole = vorbis_test::encode(22050, 1, 8.0);
  const auto p = dir.path() / "cut.ogg";
  std::ofstream(p, std::ios::binary) << whole.substr(0, whole.size() / 2);
  rt::SoundDef d;
  d.name = "aCutMusic";
  d.file = p.string();
  d.group = rt::AudioGroup::Music;
  const rt::Sound s = rt::sound_add(d);
  ASSERT_TRUE(rt::audio_sound_is_streamed(s))
      << (rt::log_lines().empty() ? "" : rt::log_lines().front());
  const rt::Voice v = rt::audio_play_sound(s, 1, true);
  const Signal sig = run(300);
  EXPECT_GT(sig.frame_rms(2), 0.05) << "what is there plays";
  EXPECT_FALSE(rt::audio_is_playing(v)) << "the loop stopped at the cut instead of going round";
  EXPECT_LT(rt::audio_sound_length(s), 4.5);
  EXPECT_EQ(sig.peak(290 * kFrame, 300 * kFrame), 0.0);
  int lines = 0;
  for (const std::string& l : rt::log_lines())
    lines += l.find("cut.ogg is cut short or damaged: streaming stopped") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace

namespace {

// Found by the asset fuzzer: the old decoder read out of bounds on a setup header cut short, and
// leaked on other damaged headers. Such a file is now refused before it reaches the decoder.
TEST_F(AudioStreamCut, HeadersCutShortOrGarbledAreRefusedBeforeTheDecoder) {
  const std::optional<std::string> bytes = rt::base64_decode(audio_test::kVorbisSine600Base64);
  ASSERT_TRUE(bytes.has_value());
  std::string garbled = *bytes;
  garbled[200] ^= 0x40;  // inside the setup header's page
  struct Case {
    const char* name;
    std::string file;
    const char* problem;          // streamed
    const char* problem_decoded;  // decoded whole: its page walk sees a cut first
  };
  const Case cases[] = {
      {"cut", bytes->substr(0, 2000), "its headers are cut short", "is truncated"},
      {"garbled", garbled, "the checksum of a header page is wrong",
       "the checksum of a header page is wrong"},
  };
  for (const Case& c : cases) {
    for (rt::AudioGroup g : {rt::AudioGroup::Music, rt::AudioGroup::Effects}) {
      SCOPED_TRACE(std::string(c.name) + (g == rt::AudioGroup::Music ? " streamed" : " decoded"));
      rt::log_clear();
      const auto p = dir.path() / (std::string(c.name) + ".ogg");
      std::ofstream(p, std::ios::binary) << c.file;
      rt::SoundDef d;
      d.name = std::string("aHeaders_") + c.name + std::to_string(static_cast<int>(g));
      d.file = p.string();
      d.group = g;
      const rt::Sound s = rt::sound_add(d);
      EXPECT_TRUE(rt::audio_sound_is_placeholder(s));
      EXPECT_TRUE(logged(g == rt::AudioGroup::Music ? c.problem : c.problem_decoded));
      rt::audio_play_sound(s, 1, false);
      EXPECT_GT(run(5).rms(0), 0.01) << "the placeholder plays";
    }
  }
}

}  // namespace

namespace {

// Inputs the asset fuzzer keeps (tests/fuzz/corpus_assets/, the first byte there picks the
// decoder): a byte changed in the setup header with the page's checksum made right again, which
// the old decoder wrote out of bounds on, and streams damaged past their headers, which made it
// abort on a seek, and last pages that claim a length of terabytes, which the whole decode once
// reserved up front. Each is played decoded whole, streamed, and streamed from inside with a loop
// section (a seek at the start and one at each wrap); none may bring the game down, and each
// problem is one line naming the sound and its file.
struct DamagedCase {
  const char* file;
};
std::string RowName(const DamagedCase& c) {
  return c.file;
}
void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << RowName(c);
}

class DamagedVorbis : public AudioTest, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  std::filesystem::path copy_out() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/fuzz/corpus_assets/" + GetParam().file,
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(bytes.size(), 1u);
    const auto p = dir.path() / (std::string(GetParam().file) + ".ogg");
    std::ofstream(p, std::ios::binary) << bytes.substr(1);
    return p;
  }
  static int lines_naming(const std::string& text) {
    int n = 0;
    for (const std::string& l : rt::log_lines()) n += l.find(text) != std::string::npos;
    return n;
  }
};

TEST_P(DamagedVorbis, PlaysDecodedStreamedAndSoughtWithAtMostOneLine) {
  const auto path = copy_out();
  for (rt::AudioGroup g : {rt::AudioGroup::Effects, rt::AudioGroup::Music}) {
    SCOPED_TRACE(g == rt::AudioGroup::Music ? "streamed" : "decoded whole");
    rt::log_clear();
    rt::SoundDef d;
    d.name = std::string("aDamaged") + (g == rt::AudioGroup::Music ? "Music" : "Effect");
    d.file = path.string();
    d.group = g;
    d.loop_start = 0.05;
    d.loop_end = 0.3;
    const rt::Sound s = rt::sound_add(d);
    const bool placeholder = rt::audio_sound_is_placeholder(s);
    EXPECT_EQ(rt::audio_sound_is_streamed(s), g == rt::AudioGroup::Music && !placeholder);
    rt::audio_play_sound(s, 1, false);
    run(40);
    const rt::Voice looped = rt::audio_play_sound(s, 1, true, 1, 0.2);
    run(20);
    rt::audio_sound_set_track_position(looped, 0.1);
    const Signal sig = run(60);
    for (float v : sig.s) ASSERT_TRUE(std::isfinite(v));
    EXPECT_LE(lines_naming(path.string()), 1);
    if (placeholder) {
      EXPECT_EQ(lines_naming("sound " + d.name + ": " + path.string()), 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, DamagedVorbis,
                         ::testing::Values(DamagedCase{"ogg_setup_damaged"},
                                           DamagedCase{"stream_setup_damaged"},
                                           DamagedCase{"stream_seek_damaged"},
                                           DamagedCase{"ogg_audio_damaged"},
                                           DamagedCase{"ogg_length_claimed_huge"},
                                           DamagedCase{"ogg_length_claimed_large"}),
                         test::NameRows());

// Without a device the mixer still walks a stream as a device would pull it, so a headless run
// finds a file cut short where a player hears it stop.
TEST_F(AudioStreamCut, AHeadlessRunWithNoMixingFindsTheCutToo) {
  const std::string whole = vorbis_test::encode(22050, 1, 8.0);
  const auto p = dir.path() / "cut_headless.ogg";
  std::ofstream(p, std::ios::binary) << whole.substr(0, whole.size() / 2);
  rt::SoundDef d;
  d.name = "aCutHeadless";
  d.file = p.string();
  d.group = rt::AudioGroup::Music;
  const rt::Sound s = rt::sound_add(d);
  ASSERT_TRUE(rt::audio_sound_is_streamed(s));
  const rt::Voice v = rt::audio_play_sound(s, 1, true);
  for (int i = 0; i < 300; ++i) rt::audio_system_frame();  // nobody renders
  EXPECT_FALSE(rt::audio_is_playing(v)) << "the loop went round at the cut";
  int lines = 0;
  for (const std::string& l : rt::log_lines())
    lines += l.find("cut_headless.ogg is cut short or damaged: streaming stopped") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
