// bench_chases: the chases on one core, in the game's own rooms.
//
//   build/bench/bench_chases [frames]
//
// - the hedge labyrinth (lvLabyrinth, 5,780 x 4,740, 240 walls) with its chaser hunting the Hand,
//   the fourteen searchlights sweeping and the gates on their beat;
// - the night woods (lvWoodsLake1) with the creature hunting the Hand;
// - the path planner's route across the labyrinth, from the entrance to the way out: searched
//   (each from another cell of the entrance, so no answer is given again) and asked again.
// The Hand is kept near the chaser and out of reach, so a hunt never ends in a kill.
#include <cstdio>
#include <cstdlib>

#include "bench_kit.h"
#include "chases/GridChaser.h"
#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "chases/oEnemyGrid.h"
#include "chases/oHandThing.h"
#include "runtime/math.h"
#include "runtime/paths.h"
#include "world/avatar/oMousePlayer.h"

namespace {

constexpr double kFrameTargetMs = 1.5;
constexpr double kRouteTargetMs = 0.2;
constexpr int kRoutes = 200;
constexpr int kWarmFrames = 120;  // the chaser landed, the lights sweeping, caches warm
constexpr double kLabyrinthStartX = 160, kLabyrinthStartY = 4600;
constexpr int kStartCellsAcross = 4;  // the starts: a square of 4 x 4 free cells at the entrance
constexpr double kStartCellPx = 16;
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

// The first room starts the game; the next is entered as the game changes rooms.
template <class Chaser>
double hunt_ms(rt::Runtime& runtime, const char* room, long frames, bool first) {
  if (first) {
    runtime.start(rt::room_get_index(room));
  } else {
    rt::room_goto(rt::room_get_index(room));
    runtime.run(1);
  }
  runtime.run(kWarmFrames);
  Chaser* chaser = rt::instance_first<Chaser>();
  if (!chaser) return -1;
  chaser->alarm[GridChaser::kChasePlanner] = 1;
  const auto t0 = bench::Clock::now();
  for (long f = 0; f < frames; ++f) {
    keep_hunting(*chaser, f);
    runtime.run(1);
  }
  return bench::ms_since(t0) / static_cast<double>(frames);
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 1000;
  if (frames < 1) {
    std::fprintf(stderr, "usage: bench_chases [frames]\n");
    return 2;
  }
  bench::pin_to_one_core();
  const bench::SaveDir save("bench-chases");
  double labyrinth = -1, woods = -1, route = -1, again = -1;
  bool found = false, found_again = false;
  {
    rt::Runtime runtime(bench::config(save.path()), rt::make_headless_backend());
    app::load_game_assets();
    labyrinth = hunt_ms<oRuviduLabyrinth>(runtime, "lvLabyrinth", frames, true);
    // The route across the labyrinth on its grid: from sixteen starts in turn, more than the
    // grid remembers, so each is a search; then from one start again and again.
    if (oMousePlayer* walker = rt::instance_first<oMousePlayer>()) {
      const rt::Path p = rt::path_add();
      auto t0 = bench::Clock::now();
      for (int n = 0; n < kRoutes; ++n) {
        const int cell = n % (kStartCellsAcross * kStartCellsAcross);
        walker->Place(kLabyrinthStartX + (cell % kStartCellsAcross) * kStartCellPx,
                      kLabyrinthStartY - (cell / kStartCellsAcross) * kStartCellPx);
        found = chases::PlanTo(*walker, p, kLabyrinthExitX, kLabyrinthExitY) || found;
      }
      route = bench::ms_since(t0) / kRoutes;
      walker->Place(kLabyrinthStartX, kLabyrinthStartY);
      t0 = bench::Clock::now();
      for (int n = 0; n < kRoutes; ++n)
        found_again = chases::PlanTo(*walker, p, kLabyrinthExitX, kLabyrinthExitY) || found_again;
      again = bench::ms_since(t0) / kRoutes;
    }
    woods = hunt_ms<oHandThing>(runtime, "lvWoodsLake1", frames, false);
  }
  const bench::Report report(bench::fmt("bench_chases: the chases on one core (%ld frames each)",
                                        frames),
                             44, 48);
  report.frame_row("lvLabyrinth: hunt, 14 searchlights, gates", labyrinth, kFrameTargetMs);
  report.frame_row("lvWoodsLake1: the creature's hunt", woods, kFrameTargetMs);
  report.row(found ? "route across the labyrinth, searched" : "route across the labyrinth (none found)",
             bench::fmt("%.3f ms/route", route), bench::fmt("< %.1f ms", kRouteTargetMs),
             found && route < kRouteTargetMs);
  report.row(found_again ? "the same route asked again" : "the same route asked again (none found)",
             bench::fmt("%.4f ms/route", again), bench::fmt("< %.1f ms", kRouteTargetMs),
             found_again && again < kRouteTargetMs);
  return 0;
}
