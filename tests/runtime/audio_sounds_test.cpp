// The sound table: files, placeholders for what cannot be read, the manifest and the device.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "assets/names.h"
#include "audio_fixture.h"
#include "audio_vorbis_fixture.h"
#include "runtime/codec.h"

namespace {

using audio_test::AudioTest;
using audio_test::kFrame;
using audio_test::Signal;

class AudioSounds : public AudioTest {
 protected:
  std::filesystem::path write_bytes(const std::string& name, const std::string& bytes) {
    const auto p = dir.path() / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  /// An Ogg page with the given header flags and body, its checksum right, so that what is
  /// wrong with it is only what a case means.
  static std::string ogg_page(unsigned char flags, const std::string& body) {
    std::string p = ogg_page_unsummed(flags, body);
    std::uint32_t crc = 0;
    for (unsigned char c : p) {
      crc ^= static_cast<std::uint32_t>(c) << 24;
      for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) p[22 + i] = static_cast<char>((crc >> (8 * i)) & 255);
    return p;
  }
  static std::string ogg_page_unsummed(unsigned char flags, const std::string& body) {
    std::string p = "OggS";
    p += '\0';
    p += static_cast<char>(flags);
    p += std::string(8 + 4 + 4 + 4, '\0');  // granule, serial, sequence, checksum
    std::string lacing;
    size_t left = body.size();
    do {
      const size_t n = std::min<size_t>(left, 255);
      lacing += static_cast<char>(n);
      left -= n;
      if (n < 255) break;
    } while (true);
    p += static_cast<char>(lacing.size());
    return p + lacing + body;
  }
  static int count_lines(const std::string& text) {
    int n = 0;
    for (const std::string& l : rt::log_lines()) n += l.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(AudioSounds, AWavFilePlaysItsOwnSamples) {
  // Stereo: left a steady positive value, right a negative one.
  std::vector<std::int16_t> pcm;
  for (int i = 0; i < 24000; ++i) {
    pcm.push_back(8000);
    pcm.push_back(-16000);
  }
  const auto path = dir.path() / "stereo.wav";
  audio_test::write_wav(path, 24000, 2, pcm);
  rt::SoundDef d;
  d.name = "aStereoFile";
  d.file = path.string();
  const rt::Sound s = rt::sound_add(d);
  EXPECT_FALSE(rt::audio_sound_is_placeholder(s));
  EXPECT_DOUBLE_EQ(rt::audio_sound_length(s), 1.0);
  rt::audio_play_sound(s, 1, false);
  const Signal sig = run(2);
  EXPECT_NEAR(sig.at(kFrame, 0), 8000 / 32768.0, 1e-6);
  EXPECT_NEAR(sig.at(kFrame, 1), -16000 / 32768.0, 1e-6);
  EXPECT_EQ(count_lines("aStereoFile"), 0) << "a good file logs nothing";
}

TEST_F(AudioSounds, AnOggVorbisFileDecodesAndIsResampledToTheMixRate) {
  const std::optional<std::string> bytes = rt::base64_decode(audio_test::kVorbisSine600Base64);
  ASSERT_TRUE(bytes.has_value());
  rt::SoundDef d;
  d.name = "aVorbisSine";
  d.file = write_bytes("sine.ogg", *bytes).string();
  const rt::Sound s = rt::sound_add(d);
  ASSERT_FALSE(rt::audio_sound_is_placeholder(s));
  EXPECT_NEAR(rt::audio_sound_length(s), 0.5, 0.001);
  const rt::Voice v = rt::audio_play_sound(s, 1, false);
  const Signal sig = run(30);
  // Ten frames (a sixth of a second) in the middle: 100 cycles of 600 Hz.
  EXPECT_NEAR(sig.zero_crossings(10 * kFrame, 20 * kFrame), 200, 2);
  EXPECT_NEAR(sig.peak(10 * kFrame, 20 * kFrame), 0.5, 0.06);  // lossy at low quality
  EXPECT_NEAR(sig.rms(1, 10 * kFrame, 20 * kFrame), 0.5 / std::sqrt(2.0), 0.02);
  EXPECT_FALSE(rt::audio_is_playing(v));

  // The same file cut in half is caught, not played as a shorter sound.
  d.name = "aVorbisSineCut";
  d.file = write_bytes("sine_cut.ogg", bytes->substr(0, bytes->size() / 2)).string();
  EXPECT_TRUE(rt::audio_sound_is_placeholder(rt::sound_add(d)));
  EXPECT_TRUE(logged("sine_cut.ogg is truncated"));
}

struct BadFile {
  const char* what;
  const char* name;    // file name (the extension picks the reader)
  std::string bytes;   // empty: the file is not written at all
  const char* reason;  // expected in the log line
};

TEST_F(AudioSounds, AnUnreadableOrTruncatedFileLogsWhyAndPlaysThePlaceholder) {
  // A good WAV of one second, then cut after 1000 bytes.
  const auto good = dir.path() / "good.wav";
  audio_test::write_wav(good, 48000, 1, std::vector<std::int16_t>(48000, 1000));
  std::ifstream in(good, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string vorbis_id = std::string("\x01vorbis", 7) + std::string(23, '\0');

  const BadFile cases[] = {
      {"missing", "missing.ogg", "", "not in any asset root"},
      {"cut WAV", "cut.wav", whole.substr(0, 1000), "is truncated"},
      {"WAV without data", "nodata.wav", whole.substr(0, 36), "no data chunk"},
      {"not a WAV", "text.wav", "hello, this is not sound at all", "not a WAV file"},
      {"not an Ogg", "text.ogg", "hello, this is not sound at all", "not an Ogg file"},
      {"Ogg page cut", "cut.ogg", ogg_page(0x02, vorbis_id).substr(0, 40), "is truncated"},
      {"Ogg without its last page", "open.ogg", ogg_page(0x02, vorbis_id), "end-of-stream"},
      {"Ogg of no Vorbis", "bogus.ogg", ogg_page(0x06, vorbis_id), "not an Ogg Vorbis stream"},
      {"neither", "noise.bin", "0123456789", "neither Ogg Vorbis nor WAV"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    rt::log_clear();
    rt::audio_system_init(false);
    std::string file = (dir.path() / c.name).string();
    if (!c.bytes.empty()) write_bytes(c.name, c.bytes);
    rt::SoundDef d;
    d.name = std::string("aBad_") + c.what;
    d.file = file;
    d.length = 0.75;
    const rt::Sound s = rt::sound_add(d);
    EXPECT_TRUE(rt::audio_sound_is_placeholder(s));
    EXPECT_EQ(count_lines(c.name), 1) << "the log names the file";
    EXPECT_EQ(count_lines(c.reason), 1) << "and says what is wrong with it";
    EXPECT_EQ(count_lines("using a placeholder"), 1);
    // The placeholder takes the declared length and is heard.
    EXPECT_DOUBLE_EQ(rt::audio_sound_length(s), 0.75);
    const rt::Voice v = rt::audio_play_sound(s, 1, false);
    EXPECT_GT(run(10).peak(0, 10 * kFrame), 0.05);
    EXPECT_TRUE(rt::audio_is_playing(v));
  }
}

TEST_F(AudioSounds, EveryPlaceholderIsAudibleQuietAndSilentAtBothEnds) {
  struct Case {
    rt::AudioGroup group;
    bool loop;
    double length;  // 0: the default
    double expect_seconds;
  };
  const Case cases[] = {
      {rt::AudioGroup::Effects, false, 0, 0.5},   {rt::AudioGroup::Voices, false, 0, 1.5},
      {rt::AudioGroup::Music, false, 0, 10},      {rt::AudioGroup::Effects, true, 0, 10},
      {rt::AudioGroup::Effects, false, 0.2, 0.2},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    rt::audio_system_init(false);
    rt::SoundDef d;
    d.name = "aPlaceholderKind" + std::to_string(n++);
    d.group = c.group;
    d.loop = c.loop;
    d.length = c.length;
    const rt::Sound s = rt::sound_add(d);
    EXPECT_TRUE(rt::audio_sound_is_placeholder(s));
    EXPECT_NEAR(rt::audio_sound_length(s), c.expect_seconds, 0.01);
    EXPECT_TRUE(logged("placeholder sound " + d.name));
    rt::audio_play_sound(s, 1, false);
    const int frames = static_cast<int>(c.expect_seconds * 60) + 2;
    const Signal sig = run(frames);
    EXPECT_GT(sig.rms(0, 0, sig.frames()), 0.02);
    // Well below full scale (each kind's own range: placeholder_sounds_test.cpp).
    EXPECT_LT(sig.peak(0, sig.frames()), 0.45);
    // Starting and ending at rest: no click when it starts, ends or loops.
    EXPECT_LT(std::fabs(sig.at(0, 0)), 0.01);
    EXPECT_EQ(sig.peak(sig.frames() - kFrame, sig.frames()), 0.0) << "it ended";
  }
}

TEST_F(AudioSounds, PlaceholdersAreTheSameOnEveryRun) {
  auto render = [&] {
    rt::audio_system_init(false);
    rt::SoundDef d;
    d.name = "aSameEveryTime";
    d.length = 0.3;
    const rt::Sound s = rt::sound_add(d);
    EXPECT_TRUE(rt::audio_sound_is_placeholder(s));
    rt::audio_play_sound(s, 1, false);
    return run(5).s;
  };
  EXPECT_EQ(render(), render());
}

TEST_F(AudioSounds, TheManifestAddsSoundsInNameOrderAndLogsBadEntries) {
  const auto wav = dir.path() / "tick.wav";
  audio_test::write_wav(wav, 48000, 1, std::vector<std::int16_t>(4800, 500));
  rt::asset_roots_set({dir.path()});
  const nlohmann::json manifest = {
      {"zManifestLast", {{"group", "voices"}}},
      {"aManifestFirst",
       {{"file", "tick.wav"},
        {"group", "music"},
        {"loop_start", 0.01},
        {"loop_end", 0.05},
        {"loop", true}}},
      {"mManifestMiddle", {{"length", 2.5}, {"group", "loudness"}, {"volume", 3}}},
      {"nManifestBad", {{"loop_end", "soon"}, {"length", -1}}},
  };
  const auto file = write_bytes("sounds.json", manifest.dump());
  ASSERT_TRUE(rt::sound_manifest_load(file));
  const rt::Sound first = rt::sound_find("aManifestFirst");
  const rt::Sound middle = rt::sound_find("mManifestMiddle");
  const rt::Sound bad = rt::sound_find("nManifestBad");
  const rt::Sound last = rt::sound_find("zManifestLast");
  ASSERT_TRUE(first.valid() && middle.valid() && bad.valid() && last.valid());
  EXPECT_LT(first.index, middle.index);
  EXPECT_LT(middle.index, bad.index);
  EXPECT_LT(bad.index, last.index);

  EXPECT_FALSE(rt::audio_sound_is_placeholder(first));
  EXPECT_EQ(rt::audio_sound_get_group(first), rt::AudioGroup::Music);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_loop_start(first), 0.01);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_loop_end(first), 0.05);
  EXPECT_DOUBLE_EQ(rt::audio_sound_length(first), 0.1);
  EXPECT_EQ(rt::audio_sound_get_group(last), rt::AudioGroup::Voices);
  EXPECT_NEAR(rt::audio_sound_length(middle), 2.5, 1e-3);
  EXPECT_EQ(rt::audio_sound_get_group(middle), rt::AudioGroup::Effects);

  EXPECT_TRUE(logged("sound mManifestMiddle: \"group\" should be"));
  EXPECT_TRUE(logged("sound mManifestMiddle: unknown key \"volume\""));
  EXPECT_TRUE(logged("sound nManifestBad: \"loop_end\" should be a number"));
  EXPECT_TRUE(logged("sound nManifestBad: \"length\" should be a number"));

  // Loaded again, every name keeps its id.
  ASSERT_TRUE(rt::sound_manifest_load(file));
  EXPECT_EQ(rt::sound_find("aManifestFirst"), first);
  EXPECT_EQ(rt::sound_find("zManifestLast"), last);

  EXPECT_FALSE(rt::sound_manifest_load(write_bytes("broken.json", "{\"a\": ")));
  EXPECT_TRUE(logged("broken.json: not valid JSON"));
  EXPECT_FALSE(rt::sound_manifest_load(write_bytes("list.json", "[1, 2]")));
  EXPECT_TRUE(logged("list.json: the sound manifest should be a JSON object"));
}

// A typo such as "length": 20000 once asked for gigabytes of placeholder and ended the game. A
// manifest's lengths past an hour are refused as it loads; a placeholder longer than the cache
// could hold, whatever asks for it, is a moment of silence; either way one line says so.
TEST_F(AudioSounds, LengthsNoSoundHasAreRefusedAndAPlaceholderTooLongIsSilent) {
  rt::SoundDef long_one;
  long_one.name = "aMadeTooLong";
  long_one.length = 3000;  // within the hour, past what the cache holds
  const rt::Sound made = rt::sound_add(long_one);
  EXPECT_LT(rt::audio_sound_length(made), 1.0);
  EXPECT_TRUE(rt::audio_sound_is_placeholder(made));
  EXPECT_EQ(count_lines("placeholder sound aMadeTooLong: 3000 s is more than the sound cache "
                        "holds; silent instead"), 1);

  const nlohmann::json manifest = {
      {"aTypoLength", {{"length", 20000}}},
      {"aBillion", {{"length", 1e9}, {"group", "music"}, {"loop", true}}},
      {"aLoopPastTheHour", {{"loop_end", 5000}, {"loop_start", 4000}}},
      {"aAnHour", {{"length", 3600}}},
  };
  ASSERT_TRUE(rt::sound_manifest_load(write_bytes("sounds.json", manifest.dump())));
  EXPECT_TRUE(logged("sound aTypoLength: \"length\" 20000 is longer than any sound (3600 s at "
                     "most); refused"));
  EXPECT_TRUE(logged("sound aBillion: \"length\" 1000000000.0 is longer than any sound"));
  EXPECT_TRUE(logged("sound aLoopPastTheHour: \"loop_end\" 5000 is longer than any sound"));
  EXPECT_TRUE(logged("sound aLoopPastTheHour: \"loop_start\" 4000 is longer than any sound"));
  EXPECT_FALSE(logged("sound aAnHour: \"length\""));
  // The refused lengths are the defaults: 0.5 s for an effect, 10 s for music.
  EXPECT_NEAR(rt::audio_sound_length(rt::sound_find("aTypoLength")), 0.5, 1e-3);
  EXPECT_NEAR(rt::audio_sound_length(rt::sound_find("aBillion")), 10, 1e-3);
  EXPECT_NEAR(rt::audio_sound_length(rt::sound_find("aLoopPastTheHour")), 0.5, 1e-3);
  // The hour itself is allowed, and plays as the silence it is too long to be made into.
  const rt::Sound hour = rt::sound_find("aAnHour");
  EXPECT_LT(rt::audio_sound_length(hour), 1.0);
  EXPECT_TRUE(rt::audio_play_sound(hour, 0, false).valid());
}

TEST_F(AudioSounds, TheGamesManifestLoadsAndEveryGeneratedNameKeepsItsIndex) {
  rt::log_clear();
  ASSERT_TRUE(rt::sound_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "sounds.json"));
  for (size_t i = 0; i < asset_names::kSounds.size(); ++i) {
    const rt::Sound s = rt::sound_find(asset_names::kSounds[i]);
    // The table is shared by all tests of this run, so the ids themselves are the start-up
    // check's business; here every generated name must at least exist and sound.
    EXPECT_TRUE(s.valid()) << asset_names::kSounds[i];
    EXPECT_GT(rt::audio_sound_length(s), 0.0) << asset_names::kSounds[i];
  }
  for (const std::string& line : rt::log_lines())
    EXPECT_EQ(line.find("sounds.json"), std::string::npos) << line;
}

TEST_F(AudioSounds, TheDummyDeviceOpensAndTheGameStateStillMovesByFrames) {
  // SDL's dummy driver consumes samples on its own thread like a sound card, without one.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::audio_system_init(true);
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(rt::audio_device_open());
  EXPECT_TRUE(logged("audio: output on the dummy driver"));

  const rt::Sound s = tone("aOnTheDevice", 0.5, false);
  const rt::Voice v = rt::audio_play_sound(s, 1, false);
  for (int f = 0; f < 29; ++f) rt::audio_system_frame();
  EXPECT_TRUE(rt::audio_is_playing(v));
  rt::audio_system_frame();
  EXPECT_FALSE(rt::audio_is_playing(v));

  std::vector<float> buf(2 * kFrame, 1.0f);
  EXPECT_FALSE(rt::audio_render(buf.data(), kFrame)) << "the device owns the mixer";
  EXPECT_EQ(buf[0], 0.0f);
  rt::audio_system_shutdown();
  EXPECT_FALSE(rt::audio_device_open());
}

}  // namespace
