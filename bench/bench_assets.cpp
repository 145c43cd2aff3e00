// bench_assets: the runtime with the finished game's amount of content.
//
//   build/bench/bench_assets [content_dir]
//
// Writes a synthetic content set into a temporary folder (or content_dir, kept afterwards):
// 1,500 sprites (8,000 frames, 16x16 up to 320x180) as PNG strips, 400 effects of 0.2 to 3 s as
// WAV, 40 music tracks of 3 minutes and 1,500 voice clips of 4 s as Ogg Vorbis, all named by
// their assets in sprites/ and sounds/ with manifests beside them. Then measures, each beside its
// target:
//   - start-up to the first frame with the game's assets and that content;
//   - resident memory after visiting 20 rooms that each draw 200 distinct sprites and play 20
//     effects, 2 voices and a music track (sound mixed offline, as a device would pull it);
//   - streaming two music tracks through a crossfade, as a share of one core;
//   - the first draw of an uncached 320x180 strip of 10 frames.
// Wall-clock and CPU time are fine here: this is a measurement, not game logic.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/audio_system.h"
#include "bench_kit.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/surface.h"
#include "tests/runtime/vorbis_encoder.h"

namespace {

using bench::Clock;
using bench::fmt;
using bench::ms_since;
namespace fs = std::filesystem;

constexpr int kSprites = 1500;
constexpr int kFrames = 8000;
constexpr int kBigStrips = 20;    // 320x180, 10 frames: half for the rooms, half for first draws
constexpr int kBackgrounds = 40;  // 320x180, 1 frame
constexpr int kEffects = 400;
constexpr int kMusic = 40;
constexpr int kVoices = 1500;
constexpr double kMusicSeconds = 180;
constexpr double kVoiceSeconds = 4;

constexpr int kRooms = 20;
constexpr int kRoomSprites = 200;
constexpr int kRoomEffects = 20;
constexpr int kRoomVoices = 2;
constexpr int kRoomFrames = 30;
constexpr double kCrossfadeSeconds = 60;

constexpr double kTargetStartupMs = 200;
constexpr double kTargetRssMb = 100;
constexpr double kTargetStreamPercent = 1;
constexpr double kTargetFirstDrawMs = 2;

std::uint32_t g_seed = 12345;
std::uint32_t rnd() {
  g_seed = g_seed * 1664525u + 1013904223u;
  return g_seed >> 8;
}

double thread_cpu_s() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// --- The content set -----------------------------------------------------------------------------

struct SyntheticSprite {
  std::string name;
  int w, h, frames;
};

std::vector<SyntheticSprite> synthetic_sprites() {
  std::vector<SyntheticSprite> out;
  g_seed = 12345;
  int frames_left = kFrames;
  for (int i = 0; i < kSprites; ++i) {
    SyntheticSprite s;
    s.name = "sBench" + std::to_string(i);
    if (i < kBigStrips) {
      s = {s.name, 320, 180, 10};
    } else if (i < kBigStrips + kBackgrounds) {
      s = {s.name, 320, 180, 1};
    } else {
      // Characters, props and effects: mostly small, a few large, sizes spread evenly on a log
      // scale between 16 and 160 wide, 16 and 120 high.
      const double u = (rnd() % 1000) / 1000.0, v = (rnd() % 1000) / 1000.0;
      s.w = static_cast<int>(16 * std::pow(10.0, u));
      s.h = static_cast<int>(16 * std::pow(7.5, v));
      s.frames = 1 + static_cast<int>(rnd() % 9);
    }
    frames_left -= s.frames;
    out.push_back(s);
  }
  // Even out to the exact total, a frame at a time on the small sprites.
  for (size_t i = 0; frames_left != 0; ++i) {
    SyntheticSprite& s = out[kBigStrips + kBackgrounds + i % (kSprites - kBigStrips - kBackgrounds)];
    if (frames_left > 0 && s.frames < 12) ++s.frames, --frames_left;
    if (frames_left < 0 && s.frames > 1) --s.frames, ++frames_left;
  }
  return out;
}

// Pixel art of a sort: a flat body with a darker outline and a lighter band, on transparency,
// a little different in every frame.
rt::Image make_strip(const SyntheticSprite& s, int index) {
  rt::Image img(s.w * s.frames, s.h);
  const rt::Colour body = rt::make_colour_hsv((index * 37) % 256, 150, 180);
  const rt::Colour dark = rt::make_colour_hsv((index * 37) % 256, 180, 90);
  const rt::Colour light = rt::make_colour_hsv((index * 37 + 20) % 256, 90, 240);
  for (int f = 0; f < s.frames; ++f) {
    const double cx = s.w / 2.0, cy = s.h / 2.0;
    const double rx = s.w * (0.35 + 0.01 * f), ry = s.h * 0.4;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry, d = dx * dx + dy * dy;
        rt::Pixel p = 0;
        if (d < 0.8)
          p = rt::make_pixel(((y + f) / 4) % 5 == 0 ? light : body, 255);
        else if (d < 1)
          p = rt::make_pixel(dark, 255);
        img.at(f * s.w + x, y) = p;
      }
  }
  return img;
}

void write_wav(const fs::path& p, int rate, const std::vector<std::int16_t>& samples) {
  std::ofstream f(p, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 255));
  };
  auto u16 = [&](std::uint32_t v) {
    f.put(static_cast<char>(v & 255));
    f.put(static_cast<char>((v >> 8) & 255));
  };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * 2));
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  f.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(bytes));
}

void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

void write_content(const fs::path& dir) {
  fs::create_directories(dir / "sprites");
  fs::create_directories(dir / "sounds");
  nlohmann::json sprites = nlohmann::json::object();
  const std::vector<SyntheticSprite> sprites_made = synthetic_sprites();
  for (size_t i = 0; i < sprites_made.size(); ++i) {
    const SyntheticSprite& s = sprites_made[i];
    rt::image_save_png(make_strip(s, static_cast<int>(i)), dir / "sprites" / (s.name + ".png"));
    sprites[s.name] = {
        {"w", s.w}, {"h", s.h}, {"frames", s.frames}, {"xorig", s.w / 2}, {"yorig", s.h / 2}};
  }
  std::ofstream(dir / "sprites.json") << sprites.dump(0);

  nlohmann::json sounds = nlohmann::json::object();
  g_seed = 777;
  for (int i = 0; i < kEffects; ++i) {
    const std::string name = "aBenchFx" + std::to_string(i);
    const double seconds = 0.2 + (rnd() % 2801) / 1000.0;
    const int rate = 44100;
    std::vector<std::int16_t> pcm(static_cast<size_t>(seconds * rate));
    const double hz = 300 + i % 50 * 20;
    for (size_t k = 0; k < pcm.size(); ++k) {
      const double env = 1.0 - static_cast<double>(k) / pcm.size();
      pcm[k] = static_cast<std::int16_t>(9000 * env * std::sin(2 * 3.14159265 * hz * k / rate));
    }
    write_wav(dir / "sounds" / (name + ".wav"), rate, pcm);
    sounds[name] = {{"group", "effects"}};
  }
  // The encoder is slow next to everything else here: a few distinct files, copied.
  const std::string voice[4] = {vorbis_test::encode(44100, 1, kVoiceSeconds, 0.1f, 1),
                                vorbis_test::encode(44100, 1, kVoiceSeconds, 0.1f, 2),
                                vorbis_test::encode(44100, 1, kVoiceSeconds, 0.1f, 3),
                                vorbis_test::encode(44100, 1, kVoiceSeconds, 0.1f, 4)};
  for (int i = 0; i < kVoices; ++i) {
    const std::string name = "aVO_Bench_" + std::to_string(i);
    write_file(dir / "sounds" / (name + ".ogg"), voice[i % 4]);
    sounds[name] = {{"group", "voices"}};
  }
  const std::string music[2] = {vorbis_test::encode(44100, 2, kMusicSeconds, 0.2f, 5),
                                vorbis_test::encode(44100, 2, kMusicSeconds, 0.2f, 6)};
  for (int i = 0; i < kMusic; ++i) {
    const std::string name = "aBenchMusic" + std::to_string(i);
    write_file(dir / "sounds" / (name + ".ogg"), music[i % 2]);
    sounds[name] = {{"group", "music"}, {"loop", true}, {"loop_start", 12.5}, {"loop_end", 170}};
  }
  std::ofstream(dir / "sounds.json") << sounds.dump(0);
}

// --- The rooms -----------------------------------------------------------------------------------

int g_room = 0;

// Draws the room's 200 sprites every frame, spread over the view.
class oBenchGallery : public rt::Instance {
  RT_OBJECT(oBenchGallery, rt::Instance)

 public:
  void on_draw() override {
    for (int k = 0; k < kRoomSprites; ++k) {
      // Rooms share some sprites with their neighbours, as areas share props; two of each
      // room's are full-screen strips. The other strips are kept for the first-draw figure.
      const int id = k < 2 ? (g_room + k) % (kBigStrips / 2)
                           : kBigStrips + (g_room * 60 + k * 7) % (kSprites - kBigStrips);
      const rt::Sprite s = rt::sprite_find("sBench" + std::to_string(id));
      rt::draw_sprite(s, static_cast<double>(rt::current_frame() + k), (k * 37) % 320,
                      (k * 23) % 180);
    }
  }
};
RT_DEFINE_OBJECT(oBenchGallery)

std::vector<double> g_first_draw_ms;

// Draws one strip never drawn before each frame, timing that first draw.
class oBenchFirstDraw : public rt::Instance {
  RT_OBJECT(oBenchFirstDraw, rt::Instance)

 public:
  void on_draw() override {
    const int n = static_cast<int>(g_first_draw_ms.size());
    if (n >= kBigStrips / 2) return;
    const rt::Sprite s = rt::sprite_find("sBench" + std::to_string(kBigStrips / 2 + n));
    if (rt::sprite_is_loaded(s)) std::fprintf(stderr, "bench_assets: strip %d was cached\n", n);
    const auto t0 = Clock::now();
    rt::draw_sprite(s, 0, 160, 90);
    g_first_draw_ms.push_back(ms_since(t0));
  }
};
RT_DEFINE_OBJECT(oBenchFirstDraw)

rt::Room bench_room(const std::string& name, const char* object) {
  rt::RoomDef def;
  def.name = name;
  rt::LayerDef layer;
  layer.name = "Instances";
  def.layers.push_back(layer);
  rt::PlacedInstance p;
  p.object = object;
  p.layer = "Instances";
  def.instances.push_back(p);
  return rt::room_add(std::move(def));
}

// The frame's sound as a device would pull it.
void render_frame_audio() {
  static std::vector<float> buf(2 * rt::kAudioSamplesPerFrame);
  rt::audio_render(buf.data(), rt::kAudioSamplesPerFrame);
}

}  // namespace

int main(int argc, char** argv) {
  const bool keep = argc > 1;
  const fs::path content =
      keep ? fs::path(argv[1])
           : fs::temp_directory_path() / ("bench-assets-" + std::to_string(::getpid()));
  const fs::path save_dir = content.string() + "-save";

  // The content is written by a child process, so that none of its memory counts below.
  const auto tw = Clock::now();
  if (!fs::exists(content / "sounds.json")) {
    const pid_t child = fork();
    if (child == 0) {
      write_content(content);
      std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "bench_assets: writing the content set failed\n");
      return 1;
    }
  }
  const double write_s = ms_since(tw) / 1000;

  bench::pin_to_one_core();

  double startup_ms = 0, rss = 0, peak = 0, stream_percent = 0;
  double sprite_cache_mb = 0, sound_cache_mb = 0;
  {
    // Start-up: the runtime, the game's assets and the content's manifests, the first room and
    // its first frame.
    const auto t0 = Clock::now();
    rt::Runtime runtime(bench::config(save_dir, {content}), rt::make_headless_backend());
    app::load_game_assets({content});
    rt::sprite_manifest_load(content / "sprites.json");
    rt::sound_manifest_load(content / "sounds.json");
    runtime.start(rt::room_count() > 0 ? rt::Room{0} : rt::no_room);
    runtime.run(1);
    startup_ms = ms_since(t0);

    // Twenty rooms, each with its own sprites, effects, voices and music.
    std::vector<rt::Room> rooms;
    for (int r = 0; r < kRooms; ++r)
      rooms.push_back(bench_room("rmBenchGallery" + std::to_string(r), "oBenchGallery"));
    for (int r = 0; r < kRooms; ++r) {
      g_room = r;
      rt::room_goto(rooms[static_cast<size_t>(r)]);
      runtime.frame();
      rt::audio_stop_all();
      rt::audio_play_sound(rt::sound_find("aBenchMusic" + std::to_string(r % kMusic)), 10, true);
      for (int v = 0; v < kRoomVoices; ++v)
        rt::audio_play_sound(rt::sound_find("aVO_Bench_" + std::to_string(r * 70 + v)), 5, false);
      for (int f = 0; f < kRoomFrames; ++f) {
        if (f < kRoomEffects)
          rt::audio_play_sound(rt::sound_find("aBenchFx" + std::to_string((r * 20 + f) % kEffects)),
                               1, false);
        runtime.frame();
        render_frame_audio();
      }
    }
    bench::memory_mb(rss, peak);
    sprite_cache_mb = rt::sprite_cache_bytes() / 1048576.0;
    sound_cache_mb = rt::audio_cache_bytes() / 1048576.0;

    // First draws of strips no room has drawn.
    g_first_draw_ms.clear();
    rt::room_goto(bench_room("rmBenchFirstDraw", "oBenchFirstDraw"));
    for (int f = 0; f < kBigStrips / 2 + 2; ++f) runtime.frame();

    // Two tracks streamed through a crossfade, mixed as the device would pull them.
    rt::audio_stop_all();
    runtime.frame();
    const rt::Sound a = rt::sound_find("aBenchMusic0"), b = rt::sound_find("aBenchMusic1");
    rt::audio_play_sound(a, 10, true, 1, 20);
    const rt::Voice vb = rt::audio_play_sound(b, 10, true, 0, 5);
    rt::audio_sound_gain(vb, 0, 0);
    const int frames = static_cast<int>(kCrossfadeSeconds * rt::kFrameRate);
    const double c0 = thread_cpu_s();
    for (int f = 0; f < frames; ++f) {
      if (f == frames / 4) {
        rt::audio_sound_gain(a, 0, kCrossfadeSeconds * 1000 / 2);
        rt::audio_sound_gain(vb, 1, kCrossfadeSeconds * 1000 / 2);
      }
      rt::audio_system_frame();
      render_frame_audio();
    }
    stream_percent = 100 * (thread_cpu_s() - c0) / kCrossfadeSeconds;
  }

  std::vector<double> draws = g_first_draw_ms;
  std::sort(draws.begin(), draws.end());
  const double draw_median = draws.empty() ? 0 : draws[draws.size() / 2];
  const double draw_max = draws.empty() ? 0 : draws.back();

  std::error_code ec;
  if (!keep) fs::remove_all(content, ec);
  fs::remove_all(save_dir, ec);

  std::printf("  (content written in %.1f s)\n", write_s);
  const bench::Report report(fmt("bench_assets: %d sprites (%d frames), %d effects, %d music "
                                 "tracks, %d voices",
                                 kSprites, kFrames, kEffects, kMusic, kVoices),
                             44, 40);
  report.row("start-up to first frame, full content", fmt("%.2f ms", startup_ms),
      fmt("<= %.0f ms", kTargetStartupMs), startup_ms <= kTargetStartupMs);
  report.row(fmt("resident memory after %d rooms", kRooms), fmt("%.1f MB (peak %.1f MB)", rss, peak),
      fmt("<= %.0f MB", kTargetRssMb), rss <= kTargetRssMb);
  std::printf("  %-44s %.1f MB of sprites, %.1f MB of sounds\n", "  of which the caches hold",
              sprite_cache_mb, sound_cache_mb);
  report.row("two music streams crossfading", fmt("%.2f%% of a core", stream_percent),
      fmt("<= %.0f%%", kTargetStreamPercent), stream_percent <= kTargetStreamPercent);
  report.row(fmt("first draw of a 320x180 strip (x%zu)", draws.size()),
      fmt("%.2f ms median, %.2f ms max", draw_median, draw_max),
      fmt("<= %.0f ms", kTargetFirstDrawMs), draw_median <= kTargetFirstDrawMs);
  return 0;
}
