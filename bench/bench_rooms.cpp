// bench_rooms: every room of the room order played on one core, headless, and the slowest named.
//
//   build/bench/bench_rooms [ROOM ...]
//
// Each room is entered as `game --room ROOM` enters it (a fresh runtime, the game's assets, the
// controller brought along), warmed up for a few frames (first draws make sprite pixels), then
// played for 300 frames with no input. A frame's time is split into stepping (input to the end of
// animation), drawing (both passes) and audio (the sound state moving on, and the frame's samples
// mixed as a device would pull them). Times are the thread's own CPU time; a machine shared with
// other work still slows that (caches, a busy twin core), and by as much as a heavy room differs
// from a light one, so the order is played in three rounds and each room keeps its quickest: the
// figure a quiet machine gives, for every room alike.
//
// Prints the ten slowest rooms with their shares, the garden for comparison, and whether every
// room met the per-frame goal and the heaviest drawing stayed within its multiple of the
// garden's.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/audio_system.h"
#include "bench_kit.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/runtime.h"

namespace {

using bench::fmt;

constexpr int kWarmupFrames = 30;
constexpr int kMeasuredFrames = 300;
constexpr int kRounds = 3;
constexpr size_t kSlowestShown = 10;
constexpr double kTargetRoomMs = 2.0;
constexpr double kTargetGardenMultiple = 3.0;
const char* const kGarden = "lvGarden";

double thread_cpu_ms() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + ts.tv_nsec / 1e6;
}

struct RoomTime {
  std::string room, ended_in;  // where the frames were played, and where they ended
  double step_ms = 0, draw_ms = 0, audio_ms = 0;
  double total() const { return step_ms + draw_ms + audio_ms; }
};

// The room names of the room order, read through the game's own start-up.
std::vector<std::string> room_order() {
  bench::SaveDir save("bench-rooms-order");
  rt::Runtime runtime(bench::config(save.path()), rt::make_headless_backend());
  app::load_game_assets();
  std::vector<std::string> names;
  for (int i = 0; i < rt::room_count(); ++i) names.push_back(rt::room_get_name(rt::Room{i}));
  return names;
}

RoomTime play(const std::string& room) {
  bench::SaveDir save("bench-rooms");
  rt::Runtime runtime(bench::config(save.path()), rt::make_headless_backend());
  app::load_game_assets();
  RoomTime t;
  t.room = room;
  const rt::Room r = rt::room_get_index(room);
  if (!r.valid()) return t;

  bool measuring = false;
  double mark = 0;
  auto lap = [&](double& into) {
    const double now = thread_cpu_ms();
    if (measuring) into += now - mark;
    mark = now;
  };
  runtime.add_hook(rt::FramePhase::BeforeDraw, [&] { lap(t.step_ms); });
  runtime.add_hook(rt::FramePhase::AfterDraw, [&] { lap(t.draw_ms); });
  std::vector<float> samples(2 * rt::kAudioSamplesPerFrame);
  runtime.add_hook(rt::FramePhase::EndOfFrame, [&] {
    rt::audio_render(samples.data(), rt::kAudioSamplesPerFrame);
    lap(t.audio_ms);
  });

  runtime.start(r);
  for (int f = 0; f < kWarmupFrames; ++f) runtime.frame();
  measuring = true;
  for (int f = 0; f < kMeasuredFrames; ++f) {
    mark = thread_cpu_ms();  // the frame's own start: what came before it is not its time
    runtime.frame();
  }
  t.ended_in = rt::room_get_name(rt::room());
  t.step_ms /= kMeasuredFrames;
  t.draw_ms /= kMeasuredFrames;
  t.audio_ms /= kMeasuredFrames;
  return t;
}

void print_row(const RoomTime& t) {
  const double total = t.total();
  auto share = [&](double part) { return total > 0 ? 100.0 * part / total : 0.0; };
  const std::string where = t.ended_in == t.room ? t.room : t.room + " -> " + t.ended_in;
  std::printf("  %-36s %7.3f ms   draw %3.0f%%  step %3.0f%%  audio %3.0f%%\n", where.c_str(),
              total, share(t.draw_ms), share(t.step_ms), share(t.audio_ms));
}

}  // namespace

int main(int argc, char** argv) {
  bench::pin_to_one_core();
  std::vector<std::string> rooms(argv + 1, argv + argc);
  // Rooms named on the command line are all shown; the whole order shows its slowest.
  const size_t shown = rooms.empty() ? kSlowestShown : rooms.size();
  if (rooms.empty()) rooms = room_order();

  // Round by round over the whole order, so a busy spell of the machine falls on one round of
  // many rooms rather than on every round of one.
  std::vector<RoomTime> times(rooms.size());
  for (int round = 0; round < kRounds; ++round)
    for (size_t i = 0; i < rooms.size(); ++i) {
      RoomTime t = play(rooms[i]);
      if (round == 0 || t.total() < times[i].total()) times[i] = std::move(t);
    }

  std::vector<RoomTime> slowest = times;
  std::sort(slowest.begin(), slowest.end(),
            [](const RoomTime& a, const RoomTime& b) { return a.total() > b.total(); });
  std::printf(
      "bench_rooms: %zu rooms, %d frames each after %d to warm up, CPU time per frame (the "
      "quickest of %d rounds)\n",
      times.size(), kMeasuredFrames, kWarmupFrames, kRounds);
  std::printf("  the %zu slowest:\n", std::min(shown, slowest.size()));
  for (size_t i = 0; i < slowest.size() && i < shown; ++i) print_row(slowest[i]);

  const auto garden = std::find_if(times.begin(), times.end(),
                                   [](const RoomTime& t) { return t.room == kGarden; });
  if (garden != times.end()) {
    std::printf("  for comparison:\n");
    print_row(*garden);
  }
  double all_ms = 0;
  for (const RoomTime& t : times) all_ms += t.total();
  std::printf("  mean over every room: %.3f ms a frame\n",
              times.empty() ? 0.0 : all_ms / static_cast<double>(times.size()));

  const bench::Report report("bench_rooms: goals", 34, 40);
  const int over = static_cast<int>(std::count_if(
      times.begin(), times.end(), [](const RoomTime& t) { return t.total() > kTargetRoomMs; }));
  const auto heaviest = std::max_element(
      times.begin(), times.end(),
      [](const RoomTime& a, const RoomTime& b) { return a.draw_ms < b.draw_ms; });
  report.row("rooms over the per-frame goal", fmt("%d of %zu", over, times.size()),
             fmt("<= %.1f ms", kTargetRoomMs), over == 0);
  if (garden != times.end() && garden->draw_ms > 0 && heaviest != times.end())
    report.row("heaviest drawing against the garden's",
               fmt("%.1fx (%s)", heaviest->draw_ms / garden->draw_ms, heaviest->room.c_str()),
               fmt("<= %.0fx", kTargetGardenMultiple),
               heaviest->draw_ms <= kTargetGardenMultiple * garden->draw_ms);
  return 0;
}
