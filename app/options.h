// The command line of `game`: the windowed game, and the headless runner for tests, scripted
// reproductions and bug reports.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  long frames = -1;                      // -1: until the game ends or the window closes
  std::filesystem::path screenshot;      // PNG of the last frame, written at exit
  long screenshot_every = 0;             // 0: off
  std::filesystem::path screenshot_dir;  // where the every-K-frames PNGs go
  std::filesystem::path frame_hashes;    // one line per frame: its number and its picture's hash
  std::filesystem::path save_dir;        // empty: the platform's preference directory
  std::optional<std::uint64_t> seed;
  std::filesystem::path log_file;
  std::filesystem::path script;
  std::filesystem::path dump_state;
  std::string room;
  std::filesystem::path room_file;
  std::filesystem::path assets;
  int scale = 4;
  bool scale_given = false;  // --scale was on the command line: it wins over the stored size
  bool verbose = false;      // every log line on stderr too
  bool labels = false;       // placeholder sprites carry their names (a developer's view)
  /// Options taken, but likely not as meant (an empty --room, an --assets folder that is not
  /// there); the game says each on stderr and runs on.
  std::vector<std::string> warnings;
};

/// Parses the arguments after the program name; nullopt with a one-line reason on a bad command.
/// Paths come back absolute, resolved against the working directory.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);

/// The --help text.
std::string usage_text();

}  // namespace app
