// Shared by the audio tests: a fresh sound state per test, frames that render their own samples,
// sound fixtures made in code and measures taken on the rendered signal.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/src/audio/audio_system.h"
#include "support/harness.h"

namespace audio_test {

constexpr int kFrame = rt::kAudioSamplesPerFrame;  // stereo samples per game frame
constexpr int kRate = rt::kAudioSampleRate;

/// Interleaved stereo samples as rendered.
struct Signal {
  std::vector<float> s;
  int frames() const { return static_cast<int>(s.size() / 2); }
  float at(int i, int ch) const { return s[2 * static_cast<size_t>(i) + ch]; }

  /// Root mean square of one channel (0 left, 1 right) over samples [begin, end).
  double rms(int ch, int begin, int end) const {
    double sum = 0;
    for (int i = begin; i < end; ++i) sum += static_cast<double>(at(i, ch)) * at(i, ch);
    return end > begin ? std::sqrt(sum / (end - begin)) : 0.0;
  }
  double rms(int ch = 0) const { return rms(ch, 0, frames()); }
  /// RMS of the n-th game frame's samples.
  double frame_rms(int n, int ch = 0) const { return rms(ch, n * kFrame, (n + 1) * kFrame); }
  double peak(int begin, int end) const {
    double p = 0;
    for (int i = begin; i < end; ++i)
      p = std::max({p, std::fabs(double(at(i, 0))), std::fabs(double(at(i, 1)))});
    return p;
  }
  /// Sign changes of the left channel over [begin, end).
  int zero_crossings(int begin, int end) const {
    int n = 0;
    for (int i = begin + 1; i < end; ++i)
      if ((at(i - 1, 0) < 0) != (at(i, 0) < 0)) ++n;
    return n;
  }
  /// Largest jump between neighbouring samples of the left channel over [begin, end).
  double max_delta(int begin, int end) const {
    double d = 0;
    for (int i = begin + 1; i < end; ++i)
      d = std::max(d, std::fabs(double(at(i, 0)) - at(i - 1, 0)));
    return d;
  }
};

/// Writes a 16-bit PCM WAV; declared_frames above the real count makes a truncated file.
inline void write_wav(const std::filesystem::path& p, int rate, int channels,
                      const std::vector<std::int16_t>& samples, std::int64_t declared_frames = -1) {
  std::ofstream f(p, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 255));
  };
  auto u16 = [&](std::uint32_t v) {
    f.put(static_cast<char>(v & 255));
    f.put(static_cast<char>((v >> 8) & 255));
  };
  const std::uint32_t frames = static_cast<std::uint32_t>(
      declared_frames >= 0 ? declared_frames
                           : static_cast<std::int64_t>(samples.size()) / channels);
  const std::uint32_t data_bytes = frames * 2 * static_cast<std::uint32_t>(channels);
  f.write("RIFF", 4);
  u32(36 + data_bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<std::uint32_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<std::uint32_t>(channels * 2));
  u16(16);
  f.write("data", 4);
  u32(data_bytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::log_clear();
    rt::audio_system_init(false);
  }
  void TearDown() override { rt::audio_system_shutdown(); }

  static bool logged(const std::string& text) { return rt::log_contains(text); }

  /// Runs n frames, each followed by rendering its samples, as the device would hear them.
  Signal run(int n) {
    Signal sig;
    sig.s.resize(static_cast<size_t>(n) * kFrame * 2);
    for (int i = 0; i < n; ++i) {
      rt::audio_system_frame();
      EXPECT_TRUE(rt::audio_render(sig.s.data() + static_cast<size_t>(i) * kFrame * 2, kFrame));
    }
    return sig;
  }

  /// A plain test tone from a WAV: 300 Hz, so a second holds whole cycles and the whole sound
  /// repeats without a click; a loop keeps one amplitude, a blip rises and falls. (Placeholders
  /// sound like their kind and move, so measures of gain, pan and pitch take this instead.)
  rt::Sound tone(const std::string& name, double seconds, bool loop = true,
                 rt::AudioGroup group = rt::AudioGroup::Effects) {
    constexpr int kPeriod = kRate / 300;
    const auto frames = static_cast<std::int64_t>(std::llround(seconds * kRate));
    std::vector<std::int16_t> pcm(static_cast<size_t>(frames));
    const double attack = 0.01 * kRate, release = std::min(0.06 * kRate, 0.3 * frames);
    for (std::int64_t i = 0; i < frames; ++i) {
      double amp = loop ? 0.12 : 0.2;
      if (!loop)
        amp *= std::min({1.0, i / attack, static_cast<double>(frames - i) / release});
      pcm[static_cast<size_t>(i)] = static_cast<std::int16_t>(std::lround(
          32767 * amp * std::sin(2 * std::numbers::pi * static_cast<double>(i % kPeriod) / kPeriod)));
    }
    const auto path = dir.path() / (name + ".wav");
    write_wav(path, kRate, 1, pcm);
    rt::SoundDef d;
    d.name = name;
    d.file = path.string();
    d.loop = loop;
    d.group = group;
    return rt::sound_add(d);
  }

  /// A sound from a 48 kHz mono WAV written into the test's own directory.
  rt::Sound wav_sound(const std::string& name, const std::vector<std::int16_t>& samples,
                      double loop_start = 0, double loop_end = 0,
                      rt::AudioGroup group = rt::AudioGroup::Effects) {
    const auto path = dir.path() / (name + ".wav");
    write_wav(path, kRate, 1, samples);
    rt::SoundDef d;
    d.name = name;
    d.file = path.string();
    d.loop_start = loop_start;
    d.loop_end = loop_end;
    d.group = group;
    const rt::Sound s = rt::sound_add(d);
    EXPECT_FALSE(rt::audio_sound_is_placeholder(s));
    return s;
  }

  /// A sine of exactly ten cycles per frame (600 Hz), so every frame holds whole cycles and the
  /// RMS of a frame is the same wherever the voice is.
  rt::Sound frame_sine(const std::string& name, rt::AudioGroup group = rt::AudioGroup::Effects) {
    std::vector<std::int16_t> pcm(2 * kRate);
    for (size_t i = 0; i < pcm.size(); ++i)
      pcm[i] = static_cast<std::int16_t>(
          std::lround(16000 * std::sin(2 * std::numbers::pi * static_cast<double>(i % 80) / 80.0)));
    return wav_sound(name, pcm, 0, 0, group);
  }

  test::TempDir dir;
};

}  // namespace audio_test
