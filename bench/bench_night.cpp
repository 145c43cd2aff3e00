// bench_night: a lit night room on one core, beside the runtime's own figures.
//
//   build/bench/bench_night [frames] [night.png]
//
// The room: the lighting pass over a 640 x 360 garden with 20 lights (lamp posts, some of them
// flickering, pools under the trees following the Hand, the lantern on the Hand, a coloured post),
// three rain sources and a grass field of 4,000 blades. The optional PNG is its last frame.
// Wall-clock time is fine here: this is a measurement, not game logic.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_kit.h"
#include "core/globals.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "world/light/lights.h"
#include "world/scenery/grass.h"
#include "world/weather/rain.h"

namespace {

using bench::layer;
using bench::placed;

constexpr double kTargetMs = 1.5;
constexpr int kLampposts = 10;
constexpr int kBrokenEvery = 3;  // every third post flickers
constexpr int kTreePools = 8;
constexpr int kRainSources = 3;
constexpr int kBlades = 4000;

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
  bench::pin_to_one_core();
  const bench::SaveDir save("bench-night");

  double ms = 0;
  int blades = 0, streaks = 0;
  {
    rt::Runtime runtime(bench::config(save.path()), rt::make_headless_backend());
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
    ms = bench::ms_per_frame(runtime, frames);
    streaks = rt::instance_number<obj_rain>();
    if (argc > 2) rt::screen_save(argv[2]);
  }
  const bench::Report report("bench_night: a lit night room on one core", 30, 50);
  report.frame_row(bench::fmt("night room, %ld frames", frames), ms, kTargetMs,
                   bench::fmt(" (%d blades, %d streaks)", blades, streaks));
  return 0;
}
