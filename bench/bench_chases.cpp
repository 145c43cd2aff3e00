// bench_chases: the chases on one core, in the game's own rooms.
//
//   build/bench/bench_chases [frames]
//
// - the hedge labyrinth (lvLabyrinth, 5,780 x 4,740, 240 walls) with its chaser hunting the Hand,
//   the fourteen searchlights sweeping and the gates on their beat;
// - the night woods (lvWoodsLake1) with the creature hunting the Hand;
// - the path planner's route across the labyrinth, from the entrance to the way out.
// The Hand is kept near the chaser and out of reach, so the hunt never ends in a kill. Wall-clock
// time is fine here: this is a measurement, not game logic.
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "chases/GridChaser.h"
#include "chases/oEnemyGrid.h"
#include "chases/oHandThing.h"
#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "runtime/math.h"
#include "runtime/paths.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "world/avatar/oMousePlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr double kFrameTargetMs = 1.5;
constexpr double kRouteTargetMs = 0.2;
constexpr int kRoutes = 200;
constexpr double kLabyrinthStartX = 160, kLabyrinthStartY = 4600;
constexpr double kLabyrinthExitX = 5448, kLabyrinthExitY = 3040;
constexpr double kHandOffsetPx = 48;  // near enough to be hunted, never long enough to be caught

// Keeps the chaser hunting: the Hand circles it, and the contact count never runs out.
void keep_hunting(GridChaser& chaser, long frame) {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  chaser.state = "MOVE";
  chaser.timer = 20;
  hand->idle = false;
  const double turn = static_cast<double>(frame % 360);
  hand->Place(chaser.x + rt::lengthdir_x(kHandOffsetPx, turn),
              chaser.y + rt::lengthdir_y(kHandOffsetPx, turn));
}

template <class Chaser>
double frame_ms(rt::Runtime& runtime, const char* room, long frames, bool first) {
  // The first room starts the game; the next is entered as the game changes rooms, so the first
  // one's instances are gone.
  if (first) {
    runtime.start(rt::room_get_index(room));
  } else {
    rt::room_goto(rt::room_get_index(room));
    runtime.run(1);
  }
  runtime.run(120);  // the chaser landed, the lights sweeping, caches warm
  Chaser* chaser = rt::instance_first<Chaser>();
  if (!chaser) return -1;
  chaser->alarm[GridChaser::kChasePlanner] = 1;
  const auto t0 = Clock::now();
  for (long f = 0; f < frames; ++f) {
    keep_hunting(*chaser, f);
    runtime.run(1);
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
}

void report(const char* what, double ms, double target, const char* unit) {
  char measured[80], goal[40];
  std::snprintf(measured, sizeof measured, "%.3f ms%s", ms, unit);
  std::snprintf(goal, sizeof goal, "< %.1f ms", target);
  std::printf("  %-44s %-24s %-10s %s\n", what, measured, goal,
              ms >= 0 && ms < target ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 1000;
  if (frames < 1) {
    std::fprintf(stderr, "usage: bench_chases [frames]\n");
    return 2;
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu() < 0 ? 0 : sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);

  const std::filesystem::path save_dir =
      std::filesystem::temp_directory_path() / ("bench-chases-" + std::to_string(::getpid()));
  rt::Config c;
  c.save_dir = save_dir;
  c.seed = 1;
  c.asset_roots = app::game_asset_roots();

  double labyrinth = -1, woods = -1, route = -1;
  bool found = false;
  {
    rt::Runtime runtime(c, rt::make_headless_backend());
    app::load_game_assets();
    labyrinth = frame_ms<oRuviduLabyrinth>(runtime, "lvLabyrinth", frames, true);
    // The route across the labyrinth, planned again and again on its grid.
    if (const oMousePlayer* hand = rt::instance_first<oMousePlayer>()) {
      auto* walker = const_cast<oMousePlayer*>(hand);
      walker->Place(kLabyrinthStartX, kLabyrinthStartY);
      const rt::Path p = rt::path_add();
      const auto t0 = Clock::now();
      for (int n = 0; n < kRoutes; ++n)
        found = chases::PlanTo(*walker, p, kLabyrinthExitX, kLabyrinthExitY) || found;
      route = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / kRoutes;
    }
    woods = frame_ms<oHandThing>(runtime, "lvWoodsLake1", frames, false);
  }
  std::error_code ec;
  std::filesystem::remove_all(save_dir, ec);

  std::printf("bench_chases: the chases on one core (%ld frames each)\n", frames);
  std::printf("  %-44s %-24s %s\n", "", "measured", "target");
  report("lvLabyrinth: hunt, 14 searchlights, gates", labyrinth, kFrameTargetMs, "/frame");
  report("lvWoodsLake1: the creature's hunt", woods, kFrameTargetMs, "/frame");
  report(found ? "route across the labyrinth" : "route across the labyrinth (none found)", route,
         kRouteTargetMs, "/route");
  std::printf("  (a frame's budget is %.2f ms)\n", kBudgetMs);
  return 0;
}
