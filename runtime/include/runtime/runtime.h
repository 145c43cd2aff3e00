// The runtime: owns the frame loop, the current room, the instances and the backend.
//
// One frame, in this order (see docs/ARCHITECTURE.md):
//   1. platform events and input          6. physics step (hook)
//   2. asynchronous answers                7. end step
//   3. begin step                          8. animation advance, animation-end events
//   4. timers (alarms 0..11)               9. drawing: world by depth (draw begin, draw, draw end),
//   5. step                                   then the screen pass (on_draw_gui) in 320x180
//  10. the room change asked for during the frame, then removal of destroyed instances.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/backend.h"
#include "runtime/surface.h"
#include "runtime/types.h"

namespace rt {

struct Config {
  std::filesystem::path save_dir;  // the save area (created if missing)
  std::filesystem::path log_file;  // empty: no log file
  std::optional<std::uint64_t> seed;
  std::vector<std::filesystem::path> asset_roots;
  std::string caption = "game";
  int window_scale = 4;
  bool log_echo = false;  // copy log lines to stderr
};

/// Points in the frame where subsystems hook their own work.
enum class FramePhase {
  AfterInput,    // after events are applied, before asynchronous answers
  Physics,       // between step and end step
  BeforeDraw,    // after the end step and animation, before the world pass
  AfterDraw,     // after the screen pass, before the room change
  EndOfFrame,    // after the room change and removals
};

class RuntimeCore;

class Runtime {
 public:
  Runtime(Config config, std::unique_ptr<Backend> backend);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Opens the backend's window; false with a reason (e.g. no display) on failure.
  bool open(std::string& error);
  /// Enters the first room; instances created there get their game-start handler.
  void start(Room first);
  /// Runs exactly one frame.
  void frame();
  /// Runs frames until game_end() or the window closes, or max_frames have run (-1: no limit).
  /// Presents and paces each frame. Returns the number of frames run.
  long run(long max_frames = -1);
  /// Frames run since start (the game's only clock).
  std::int64_t frame_number() const;
  /// The last finished picture in the 320x180 screen space.
  const Image& screen() const;
  Backend& backend();
  const Config& config() const;

  void add_hook(FramePhase phase, std::function<void()> fn);
  /// Adds a member to every state dump, filled by fn at dump time.
  void add_state_dumper(std::string key, std::function<nlohmann::json()> fn);
  /// Room name, frame number, every instance and the members of the state dumpers.
  nlohmann::json dump_state() const;

  RuntimeCore& core() { return *core_; }

 private:
  std::unique_ptr<RuntimeCore> core_;
};

/// The runtime in use (one at a time); game code reaches it through the free functions.
Runtime& runtime();
bool runtime_exists();

/// Asks the loop to stop after the current frame (running game-end and clean-up handlers).
void game_end();
bool game_end_requested();
std::int64_t current_frame();
/// Frames per second the game runs at (fixed).
inline constexpr int kFrameRate = 60;

/// The save area's directory.
const std::filesystem::path& save_area();

void window_set_fullscreen(bool on);
bool window_get_fullscreen();
void window_set_size(int w, int h);
int window_get_width();
int window_get_height();
/// The size of the display the window is on; false when there is no window (headless).
bool display_get_size(int& w, int& h);
void window_set_caption(const std::string& caption);
void window_centre();

/// Writes the last finished frame as a PNG.
bool screen_save(const std::filesystem::path& file);

}  // namespace rt
