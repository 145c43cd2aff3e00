// bench_audio: the cost of mixing 32 voices at 48 kHz, as a share of one CPU core.
//
// Half the voices are stereo 44.1 kHz files (resampled), half mono placeholder tones; every voice
// has its own pitch, which wobbles each frame, and fades keep running on sounds and groups, so
// the gain ramps are always busy. Audio is rendered a frame at a time, as the device pulls it.
// Target: under 2% of a core.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "audio/audio_system.h"
#include "runtime/audio.h"

namespace {

constexpr int kVoices = 32;
constexpr int kSeconds = 120;
constexpr double kTargetPercent = 2.0;

// A stereo 44.1 kHz 16-bit WAV of a few seconds, so the file path (and its resampling) is timed.
std::filesystem::path write_stereo_wav() {
  const auto path = std::filesystem::temp_directory_path() / "bench_audio_stereo.wav";
  constexpr int kRate = 44100, kFrames = kRate * 3;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 255));
  };
  auto u16 = [&](std::uint32_t v) {
    f.put(static_cast<char>(v & 255));
    f.put(static_cast<char>((v >> 8) & 255));
  };
  f.write("RIFF", 4);
  u32(36 + kFrames * 4);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(2);
  u32(kRate);
  u32(kRate * 4);
  u16(4);
  u16(16);
  f.write("data", 4);
  u32(kFrames * 4);
  for (int i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    u16(static_cast<std::uint16_t>(
        static_cast<std::int16_t>(6000 * std::sin(2 * std::numbers::pi * 220 * t))));
    u16(static_cast<std::uint16_t>(
        static_cast<std::int16_t>(6000 * std::sin(2 * std::numbers::pi * 330 * t))));
  }
  return path;
}

}  // namespace

int main() {
  rt::audio_system_init(false);
  const auto wav = write_stereo_wav();

  std::vector<rt::Sound> sounds;
  for (int i = 0; i < 8; ++i) {
    rt::SoundDef d;
    d.name = "aBench" + std::to_string(i);
    d.group = static_cast<rt::AudioGroup>(i % rt::kAudioGroupCount);
    if (i % 2 == 0) {
      d.file = wav.string();
    } else {
      d.length = 4;
      d.loop = true;
    }
    sounds.push_back(rt::sound_add(d));
  }
  std::vector<rt::Voice> voices;
  for (int i = 0; i < kVoices; ++i) {
    const rt::Sound s = sounds[static_cast<size_t>(i % sounds.size())];
    voices.push_back(rt::audio_play_sound(s, 1, true, 0.5, 0.01 * i, 0.8 + 0.4 * i / kVoices));
  }

  const int frames = kSeconds * 60;
  std::vector<float> out(2 * rt::kAudioSamplesPerFrame);
  double checksum = 0;
  std::chrono::duration<double> mixing{0};
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    for (int i = 0; i < kVoices; ++i)
      rt::audio_sound_pitch(voices[static_cast<size_t>(i)],
                            0.8 + 0.4 * i / kVoices + 0.02 * std::sin(0.1 * f + i));
    if (f % 90 == 0) {
      for (size_t i = 0; i < sounds.size(); ++i)
        rt::audio_sound_gain(sounds[i], (f / 90 + i) % 2 ? 1.0 : 0.2, 1500);
      rt::audio_group_set_gain(static_cast<rt::AudioGroup>((f / 90) % rt::kAudioGroupCount),
                               (f / 90) % 2 ? 1.0 : 0.5, 1000);
    }
    rt::audio_system_frame();
    const auto m0 = std::chrono::steady_clock::now();
    rt::audio_render(out.data(), rt::kAudioSamplesPerFrame);
    mixing += std::chrono::steady_clock::now() - m0;
    checksum += out[static_cast<size_t>(f % 1600)];
  }
  const std::chrono::duration<double> total = std::chrono::steady_clock::now() - start;

  const double percent = 100.0 * total.count() / kSeconds;
  const double mix_percent = 100.0 * mixing.count() / kSeconds;
  std::printf("bench_audio: %d voices with pitch and fades, %d s of 48 kHz stereo in %.1f ms\n",
              rt::audio_voice_count(), kSeconds, 1000 * total.count());
  std::printf(
      "  cost: %.3f%% of one core (mixer %.3f%%, game-side frames %.3f%%); target < %.0f%%\n",
      percent, mix_percent, percent - mix_percent, kTargetPercent);
  std::printf("  (checksum %.6f)\n", checksum);
  rt::audio_system_shutdown();
  std::error_code ec;
  std::filesystem::remove(wav, ec);
  return percent < kTargetPercent ? 0 : 1;
}
