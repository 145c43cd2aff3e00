// Input scripts: a text file of input events stamped with the frame that sees them, so a run of
// the game can be repeated exactly (tests, bug reports, demo recordings).
//
//   # comment
//   0 key right down
//   30 key right up
//   31 mouse 160 90
//   31 button 1 down
//   40 touch 100 50 down 1
//   50 pad a 1
//   50 pad leftx -0.5
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input.h"

namespace app {

/// One scripted event: posted just before frame `frame` runs, so that frame sees it.
struct ScriptEvent {
  std::int64_t frame = 0;
  rt::InputEvent event;
};

/// Parses a whole script. Events come out in frame order (lines of one frame keep their order).
/// On a bad line: nullopt, and error reads "SOURCE:LINE: what is wrong: the line".
std::optional<std::vector<ScriptEvent>> script_parse(std::string_view text,
                                                     const std::string& source, std::string& error);
/// The longest script file read: a whole chapter's input is a few megabytes.
inline constexpr size_t kScriptMaxBytes = size_t{64} << 20;
/// Reads and parses a script file; errors name the file. Anything but a plain file (a folder, a
/// device), or a file over kScriptMaxBytes, is refused.
std::optional<std::vector<ScriptEvent>> script_load(const std::filesystem::path& file,
                                                    std::string& error);

/// Feeds a parsed script to the runtime frame by frame.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  /// Posts (rt::input_post) every event stamped `frame` or earlier that is not yet posted.
  void post_until(std::int64_t frame);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace app
