// What every bench program shares: one core, the clock, memory figures, the game's own start-up
// and the rows of the report. Wall-clock time is fine here: these are measurements, not game logic.
#pragma once

#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "runtime/room.h"
#include "runtime/runtime.h"

namespace bench {

using Clock = std::chrono::steady_clock;

/// The frame budget at sixty frames a second.
inline constexpr double kBudgetMs = 1000.0 / 60.0;

/// The runtime is single-threaded; pinning keeps the scheduler from moving it between cores
/// mid-measurement.
inline void pin_to_one_core() {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu() < 0 ? 0 : sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
}

inline double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// Resident and peak resident memory in MB, from the kernel's view of this process.
inline void memory_mb(double& rss, double& peak) {
  rss = peak = 0;
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    double kb = 0;
    if (key == "VmRSS:" && in >> kb) rss = kb / 1024;
    if (key == "VmHWM:" && in >> kb) peak = kb / 1024;
  }
}

/// A save area of this process's own, removed when the bench ends.
class SaveDir {
 public:
  explicit SaveDir(const std::string& bench)
      : path_(std::filesystem::temp_directory_path() /
              (bench + "-" + std::to_string(::getpid()))) {}
  ~SaveDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The game's configuration for a bench run: seeded, its own save area, the game's asset folders
/// (and any given before them).
inline rt::Config config(const std::filesystem::path& save_dir,
                         const std::vector<std::filesystem::path>& extra_assets = {}) {
  rt::Config c;
  c.save_dir = save_dir;
  c.seed = 1;
  c.asset_roots = app::game_asset_roots(extra_assets);
  return c;
}

inline rt::LayerDef layer(const char* name, double depth) {
  rt::LayerDef l;
  l.name = name;
  l.depth = depth;
  return l;
}

inline rt::PlacedInstance placed(const char* object, const char* layer, double x = 0,
                                 double y = 0) {
  rt::PlacedInstance p;
  p.object = object;
  p.layer = layer;
  p.x = x;
  p.y = y;
  return p;
}

/// The mean time of a frame over `frames` frames of the running room, in ms.
inline double ms_per_frame(rt::Runtime& runtime, long frames) {
  const auto t0 = Clock::now();
  runtime.run(frames);
  return ms_since(t0) / static_cast<double>(frames);
}

template <class... A>
std::string fmt(const char* f, A... args) {
  char buf[200];
  std::snprintf(buf, sizeof buf, f, args...);
  return buf;
}

/// The report: a heading, then one row per figure with its target and whether it was met.
class Report {
 public:
  Report(const std::string& title, int what_width, int measured_width)
      : what_(what_width), measured_(measured_width) {
    std::printf("%s\n", title.c_str());
    std::printf("  %-*s %-*s %s\n", what_, "", measured_, "measured", "target");
  }
  void row(const std::string& what, const std::string& measured, const std::string& target,
           bool ok) const {
    std::printf("  %-*s %-*s %-13s %s\n", what_, what.c_str(), measured_, measured.c_str(),
                target.c_str(), ok ? "ok" : "MISSED");
  }
  /// A frame time against its target, as a share of the frame budget.
  void frame_row(const std::string& what, double ms, double target_ms,
                 const std::string& detail = {}) const {
    row(what,
        fmt("%.0f ns/frame, %.1f%% of %.2f ms%s", ms * 1e6, 100.0 * ms / kBudgetMs, kBudgetMs,
            detail.c_str()),
        fmt("< %.1f ms", target_ms), ms < target_ms);
  }

 private:
  int what_, measured_;
};

}  // namespace bench
