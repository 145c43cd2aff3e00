// bench_runtime: speed and memory of the headless runtime on one core.
//
//   build/bench/bench_runtime [empty_frames] [stress_frames] [stress.png]
//
// The optional PNG is the stress room's last frame, to see that it draws what it claims.
//
// Measures start-up to the first frame (as the game starts), an empty room, and a stress room
// built here (500 animated sprites, 20 full-view surfaces blended with Multiply and Add, 2000
// characters of text per frame), then the resident memory. Wall-clock time is fine here: this is
// a measurement, not game logic.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/names.h"
#include "bench_kit.h"
#include "runtime/draw.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/view.h"

namespace {

using bench::Clock;
using bench::fmt;
using bench::kBudgetMs;
using bench::layer;
using bench::ms_since;
using bench::placed;

constexpr int kStressSprites = 500;
constexpr int kStressSurfaces = 20;
constexpr int kTextLines = 25;
constexpr int kTextLineChars = 80;  // 25 lines of 80: 2000 characters per frame

constexpr double kTargetStressMs = 1.0;
constexpr double kTargetEmptyFps = 20000;
constexpr double kTargetStartupMs = 200;
constexpr double kTargetRssMb = 100;

class oBenchSprite : public rt::Instance {
  RT_OBJECT(oBenchSprite, rt::Instance)

 public:
  void on_create() override { sprite_index = sHand; }
  // A slow drift that wraps at the room's edges, so every sprite moves every frame.
  void on_step() override {
    x += 0.5;
    y += 0.25;
    if (x > rt::room_width()) x -= rt::room_width();
    if (y > rt::room_height()) y -= rt::room_height();
  }
};
RT_DEFINE_OBJECT(oBenchSprite)

// Light passes of the kind the game's rooms stack up: full-view surfaces over the world.
class oBenchSurfaces : public rt::Instance {
  RT_OBJECT(oBenchSurfaces, rt::Instance)

 public:
  void on_draw() override {
    for (int i = 0; i < kStressSurfaces; ++i) {
      rt::SurfaceId& s = surfaces_[static_cast<size_t>(i)];
      if (!rt::surface_exists(s)) s = make_surface(i);
      // Multiply passes near white and Add passes near black keep the picture from saturating.
      rt::gpu_set_blendmode(i % 2 ? rt::BlendMode::Add : rt::BlendMode::Multiply);
      rt::draw_surface(s, rt::view_x(), rt::view_y());
    }
    rt::gpu_set_blendmode(rt::BlendMode::Normal);
  }
  void on_clean_up() override {
    for (rt::SurfaceId s : surfaces_)
      if (rt::surface_exists(s)) rt::surface_free(s);
  }

 private:
  static rt::SurfaceId make_surface(int i) {
    const rt::SurfaceId s = rt::surface_create(rt::kScreenWidth, rt::kScreenHeight);
    rt::surface_set_target(s);
    const bool add = i % 2;
    rt::draw_clear(add ? rt::make_colour_rgb(4, 3, 2) : rt::make_colour_rgb(252, 250, 248));
    rt::draw_set_colour(add ? rt::make_colour_rgb(24, 16, 8) : rt::make_colour_rgb(230, 230, 255));
    rt::draw_circle(40 + i * 12, 90, 30, false);
    rt::draw_set_colour(rt::c_white);
    rt::surface_reset_target();
    return s;
  }

  std::array<rt::SurfaceId, kStressSurfaces> surfaces_{};
};
RT_DEFINE_OBJECT(oBenchSurfaces)

class oBenchText : public rt::Instance {
  RT_OBJECT(oBenchText, rt::Instance)

 public:
  void on_create() override {
    const std::string words = "The garden is quiet tonight, but something moves under the well. ";
    while (line_.size() < static_cast<size_t>(kTextLineChars)) line_ += words;
    line_.resize(static_cast<size_t>(kTextLineChars));
  }
  void on_draw_gui() override {
    rt::draw_set_font(fntMain);
    rt::draw_set_colour(rt::c_white);
    for (int i = 0; i < kTextLines; ++i) rt::draw_text(2, (i * 7) % rt::kScreenHeight, line_);
  }

 private:
  std::string line_;
};
RT_DEFINE_OBJECT(oBenchText)

}  // namespace

int main(int argc, char** argv) {
  const long empty_frames = argc > 1 ? std::atol(argv[1]) : 20000;
  const long stress_frames = argc > 2 ? std::atol(argv[2]) : 2000;
  if (empty_frames < 1 || stress_frames < 1) {
    std::fprintf(stderr, "usage: bench_runtime [empty_frames] [stress_frames] [stress.png]\n");
    return 2;
  }

  bench::pin_to_one_core();
  const bench::SaveDir save("bench-runtime");
  const std::filesystem::path& save_dir = save.path();

  // Start-up: create the runtime, load the assets, enter the first room, run and present one
  // frame. First, so that asset files are read cold as at a real start.
  double startup_ms = 0;
  {
    const auto t0 = Clock::now();
    rt::Runtime runtime(bench::config(save_dir), rt::make_headless_backend());
    app::load_game_assets();
    runtime.start(rt::room_count() > 0 ? rt::Room{0} : rt::no_room);
    runtime.run(1);
    startup_ms = ms_since(t0);
  }

  double empty_fps = 0;
  {
    rt::Runtime runtime(bench::config(save_dir), rt::make_headless_backend());
    rt::RoomDef def;
    def.name = "rmBenchEmpty";
    def.layers.push_back(layer("Instances", 0));
    runtime.start(rt::room_add(std::move(def)));
    const auto t0 = Clock::now();
    runtime.run(empty_frames);
    empty_fps = empty_frames / (ms_since(t0) / 1000.0);
  }

  double stress_ms = 0;
  {
    rt::Runtime runtime(bench::config(save_dir), rt::make_headless_backend());
    app::load_game_assets();
    rt::RoomDef def;
    def.name = "rmBenchStress";
    def.layers.push_back(layer("Instances", 0));
    def.layers.push_back(layer("Lights", -100));
    for (int i = 0; i < kStressSprites; ++i) {
      rt::PlacedInstance p = placed("oBenchSprite", "Instances", (i * 37) % rt::kScreenWidth,
                                    (i * 23) % rt::kScreenHeight);
      p.image_index = i % 4;
      p.has_image = true;
      def.instances.push_back(p);
    }
    def.instances.push_back(placed("oBenchSurfaces", "Lights"));
    def.instances.push_back(placed("oBenchText", "Lights"));
    runtime.start(rt::room_add(std::move(def)));
    runtime.run(10);  // surfaces made and caches warm before timing
    const auto t0 = Clock::now();
    runtime.run(stress_frames);
    stress_ms = ms_since(t0) / stress_frames;
    if (argc > 3) rt::screen_save(argv[3]);
  }

  double rss = 0, peak = 0;
  bench::memory_mb(rss, peak);

  const bench::Report report("bench_runtime: the headless runtime on one core", 30, 50);
  report.row("start-up to first frame", fmt("%.2f ms", startup_ms), fmt("< %.0f ms", kTargetStartupMs),
      startup_ms < kTargetStartupMs);
  report.row(fmt("empty room, %ld frames", empty_frames),
      fmt("%.0f fps (%.2f us/frame)", empty_fps, 1e6 / empty_fps),
      fmt("> %.0f fps", kTargetEmptyFps), empty_fps > kTargetEmptyFps);
  report.row(fmt("stress room, %ld frames", stress_frames),
      fmt("%.0f ns/frame, %.0f fps, %.1f%% of %.2f ms", stress_ms * 1e6, 1000.0 / stress_ms,
          100.0 * stress_ms / kBudgetMs, kBudgetMs),
      fmt("< %.0f ms", kTargetStressMs), stress_ms < kTargetStressMs);
  report.row("resident memory", fmt("%.1f MB (peak %.1f MB)", rss, peak), fmt("< %.0f MB", kTargetRssMb),
      peak < kTargetRssMb);
  return 0;
}
