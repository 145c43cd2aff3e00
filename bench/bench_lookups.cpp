// bench_lookups: rooms full of instances that ask for others every frame, on one core.
//
//   build/bench/bench_lookups [frames]
//
// A crowd of 2,000 instances of 20 classes, each of which looks up the Hand and tests one
// collision class every frame (a quarter of the classes drift, so their cells are made again
// every frame), and the game's own lvLabyrinth (924 instances, 492 of them tall grass).
#include <array>
#include <cstdlib>

#include "assets/names.h"
#include "bench_kit.h"
#include "runtime/collision.h"
#include "runtime/object.h"
#include "world/avatar/oMousePlayer.h"

namespace {

constexpr int kClasses = 20;
constexpr int kPerClass = 100;  // 2,000 in all
constexpr int kDriftEvery = 4;  // every fourth class moves
constexpr int kRoomW = 1280, kRoomH = 720;
constexpr double kTargetMs = 1.0;

const rt::ObjectType& crowd_class(int n);

// One member of the crowd: what an actor asks of the room every frame.
class oBenchCrowd : public rt::Instance {
  RT_OBJECT(oBenchCrowd, rt::Instance)

 public:
  int kind = 0;
  long seen = 0;  // what the lookups found, so they cannot be left out
  void on_create() override {
    mask_index = sHand;
    visible = false;
  }
  void on_step() override {
    if (rt::instance_first<oMousePlayer>()) ++seen;
    if (kind % kDriftEvery == 0) {
      x += 0.5;
      if (x > kRoomW) x -= kRoomW;
    }
    if (rt::place_meeting(*this, x, y, crowd_class((kind + 1) % kClasses))) ++seen;
  }
};
RT_DEFINE_OBJECT(oBenchCrowd)

#define CROWD(N)                               \
  class oBenchCrowd##N : public oBenchCrowd {  \
    RT_OBJECT(oBenchCrowd##N, oBenchCrowd)     \
  };                                           \
  RT_DEFINE_OBJECT(oBenchCrowd##N)
CROWD(0) CROWD(1) CROWD(2) CROWD(3) CROWD(4) CROWD(5) CROWD(6) CROWD(7) CROWD(8) CROWD(9)
CROWD(10) CROWD(11) CROWD(12) CROWD(13) CROWD(14) CROWD(15) CROWD(16) CROWD(17) CROWD(18)
CROWD(19)
#undef CROWD

const rt::ObjectType& crowd_class(int n) {
  static const std::array<const rt::ObjectType*, kClasses> classes = {
      &oBenchCrowd0::object_type(),  &oBenchCrowd1::object_type(),  &oBenchCrowd2::object_type(),
      &oBenchCrowd3::object_type(),  &oBenchCrowd4::object_type(),  &oBenchCrowd5::object_type(),
      &oBenchCrowd6::object_type(),  &oBenchCrowd7::object_type(),  &oBenchCrowd8::object_type(),
      &oBenchCrowd9::object_type(),  &oBenchCrowd10::object_type(), &oBenchCrowd11::object_type(),
      &oBenchCrowd12::object_type(), &oBenchCrowd13::object_type(), &oBenchCrowd14::object_type(),
      &oBenchCrowd15::object_type(), &oBenchCrowd16::object_type(), &oBenchCrowd17::object_type(),
      &oBenchCrowd18::object_type(), &oBenchCrowd19::object_type()};
  return *classes[static_cast<size_t>(n)];
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 1200;
  if (frames < 1) {
    std::fprintf(stderr, "usage: bench_lookups [frames]\n");
    return 2;
  }
  bench::pin_to_one_core();
  const bench::SaveDir save("bench-lookups");

  double crowd_ms = 0;
  long hits = 0;
  {
    rt::Runtime runtime(bench::config(save.path()), rt::make_headless_backend());
    app::load_game_assets();
    rt::RoomDef def;
    def.name = "rmBenchCrowd";
    def.width = kRoomW;
    def.height = kRoomH;
    def.layers.push_back(bench::layer("Instances", 0));
    def.instances.push_back(bench::placed("oMousePlayer", "Instances", kRoomW / 2, kRoomH / 2));
    for (int i = 0; i < kClasses * kPerClass; ++i) {
      const int kind = i % kClasses;
      def.instances.push_back(bench::placed(crowd_class(kind).name(), "Instances",
                                            (i * 37) % kRoomW, (i * 23) % kRoomH));
    }
    runtime.start(rt::room_add(std::move(def)));
    int n = 0;
    rt::with<oBenchCrowd>([&](oBenchCrowd& c) { c.kind = n++ % kClasses; });
    runtime.run(10);
    crowd_ms = bench::ms_per_frame(runtime, frames);
    rt::with<oBenchCrowd>([&](oBenchCrowd& c) { hits += c.seen; });
  }

  double labyrinth_ms = 0;
  int labyrinth_instances = 0;
  {
    rt::Runtime runtime(bench::config(save.path()), rt::make_headless_backend());
    app::load_game_assets();
    runtime.start(rt::room_get_index("lvLabyrinth"));
    runtime.run(60);  // the controller's start-up and the room's first lights are behind us
    labyrinth_instances = rt::instance_number<rt::Instance>();
    labyrinth_ms = bench::ms_per_frame(runtime, frames);
  }

  const bench::Report report("bench_lookups: rooms that ask for their instances, on one core", 30,
                             50);
  report.frame_row(bench::fmt("crowd of %d, %ld frames", kClasses * kPerClass, frames), crowd_ms,
                   kTargetMs, bench::fmt(" (%ld finds)", hits));
  report.frame_row(bench::fmt("lvLabyrinth, %ld frames", frames), labyrinth_ms, kTargetMs,
                   bench::fmt(" (%d instances)", labyrinth_instances));
  return 0;
}
