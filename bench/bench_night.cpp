// bench_night: a lit night room on one core, beside the runtime's own figures.
//
//   build/bench/bench_night [frames] [night.png]
//
// The room: the lighting pass over a 640 x 360 garden with 20 lights (lamp posts, some of them
// flickering, pools under the trees following the Hand, the lantern on the Hand, a coloured post),
// three rain sources and a grass field of 4,000 blades. The optional PNG is its last frame.
// Wall-clock time is fine here: this is a measurement, not game logic.
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "world/light/lights.h"
#include "world/scenery/grass.h"
#include "world/weather/rain.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr double kTargetMs = 1.5;
constexpr int kLampposts = 10;
constexpr int kBrokenEvery = 3;  // every third post flickers
constexpr int kTreePools = 8;
constexpr int kRainSources = 3;
constexpr int kBlades = 4000;

rt::LayerDef layer(const char* name, double depth) {
  rt::LayerDef l;
  l.name = name;
  l.depth = depth;
  return l;
}

rt::PlacedInstance placed(const char* object, const char* layer, double x, double y) {
  rt::PlacedInstance p;
  p.object = object;
  p.layer = layer;
  p.x = x;
  p.y = y;
  return p;
}

// A field stretched by the room's data, as a Tiled rectangle gives it: 640 x 250 is 4,000 blades.
rt::PlacedInstance field() {
  rt::PlacedInstance p = placed("oGrassArea", "Instances", 0, 100);
  p.properties["width"] = 640;
  p.properties["height"] = kBlades * 40 / 640;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 2000;
  if (frames < 1) {
    std::fprintf(stderr, "usage: bench_night [frames] [night.png]\n");
    return 2;
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu() < 0 ? 0 : sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);

  const std::filesystem::path save_dir =
      std::filesystem::temp_directory_path() / ("bench-night-" + std::to_string(::getpid()));
  rt::Config c;
  c.save_dir = save_dir;
  c.seed = 1;
  c.asset_roots = app::game_asset_roots();

  double ms = 0;
  int blades = 0, streaks = 0;
  {
    rt::Runtime runtime(c, rt::make_headless_backend());
    app::load_game_assets();
    rt::RoomDef def;
    def.name = "rmBenchNight";
    def.width = 640;
    def.height = 360;
    def.view = {160, 90, 320, 180};
    rt::LayerDef ground = layer("Ground", 100);
    ground.kind = rt::LayerKind::Background;
    ground.colour = rt::make_colour_rgb(42, 74, 47);
    ground.has_colour = true;
    def.layers.push_back(ground);
    def.layers.push_back(layer("Instances", 0));
    def.layers.push_back(layer("Lights", -100));
    def.instances.push_back(placed("oLight", "Instances", 0, 0));
    def.instances.push_back(placed("oMousePlayer", "Instances", 320, 180));
    def.instances.push_back(field());
    for (int i = 0; i < kLampposts; ++i) {
      rt::PlacedInstance p = placed("oLamppost", "Instances", 40 + i * 62, i % 2 ? 150 : 260);
      def.instances.push_back(p);
    }
    for (int i = 0; i < kTreePools; ++i)
      def.instances.push_back(placed("oTreeLight", "Lights", 70 + i * 72, i % 2 ? 120 : 230));
    def.instances.push_back(placed("oLightLantern", "Lights", 320, 180));
    def.instances.push_back(placed("oLightPostColored", "Lights", 500, 80));
    for (int i = 0; i < kRainSources; ++i) def.instances.push_back(placed("oRain", "Instances", 0, 0));
    runtime.start(rt::room_add(std::move(def)));
    global.color = 9467766;
    // The flickering posts: what a room's set-up gives them, before their lights are made.
    int n = 0;
    rt::with<oLamppost>([&](oLamppost& lamp) { lamp.broken = n++ % kBrokenEvery == 0; });
    runtime.run(30);  // lights made, rain at its steady count, caches warm
    if (const auto* g = rt::instance_first<oGrassArea>()) blades = g->blades;
    const auto t0 = Clock::now();
    runtime.run(frames);
    ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
    streaks = rt::instance_number<obj_rain>();
    if (argc > 2) rt::screen_save(argv[2]);
  }
  std::error_code ec;
  std::filesystem::remove_all(save_dir, ec);

  std::printf("bench_night: a lit night room on one core\n");
  std::printf("  %-30s %-50s %s\n", "", "measured", "target");
  char what[120], measured[160], target[40];
  std::snprintf(what, sizeof what, "night room, %ld frames", frames);
  std::snprintf(measured, sizeof measured, "%.0f ns/frame, %.1f%% of %.2f ms (%d blades, %d streaks)",
                ms * 1e6, 100.0 * ms / kBudgetMs, kBudgetMs, blades, streaks);
  std::snprintf(target, sizeof target, "< %.1f ms", kTargetMs);
  std::printf("  %-30s %-50s %-13s %s\n", what, measured, target, ms < kTargetMs ? "ok" : "MISSED");
  return 0;
}
