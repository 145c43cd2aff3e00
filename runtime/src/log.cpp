// The debug log: plain lines in memory, in the log file if set, and on stderr for warnings (every
// line when echoed).
#include "runtime/log.h"

#include <cstdio>
#include <fstream>
#include <set>

namespace rt {

namespace {
// once belongs to the *_once functions, warned to what has already gone to stderr. The transparent
// comparison allows lookups by string_view without building a string.
struct LogState {
  std::vector<std::string> lines;
  std::set<std::string, std::less<>> once;
  std::set<std::string, std::less<>> warned;
  std::ofstream file;
  bool echo = false;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void log(std::string_view line) {
  LogState& s = state();
  s.lines.emplace_back(line);
  if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (s.file.is_open()) {
    s.file << line << '\n';
    s.file.flush();  // a crash must not lose the lines that explain it
  }
}

void log_once(std::string_view line) {
  LogState& s = state();
  // The set is shared with warn_once, so a line given to either one silences the other for that
  // text.
  if (s.once.find(line) != s.once.end()) return;
  s.once.emplace(line);
  log(line);
}

void warn(std::string_view line) {
  LogState& s = state();
  log(line);
  // With echo on, log has already printed the line. Otherwise repeats still enter the log but
  // reach stderr once.
  if (s.echo || s.warned.find(line) != s.warned.end()) return;
  s.warned.emplace(line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void warn_once(std::string_view line) {
  LogState& s = state();
  if (s.once.find(line) != s.once.end()) return;
  s.once.emplace(line);
  warn(line);
}

const std::vector<std::string>& log_lines() { return state().lines; }

bool log_contains(std::string_view text) {
  for (const std::string& l : state().lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// Lines may be logged once again after this, but warned is kept, so an old warning does not return
// to stderr.
void log_clear() {
  state().lines.clear();
  state().once.clear();
}

// An empty path just closes the current file; a new one starts empty.
void log_set_file(const std::filesystem::path& file) {
  LogState& s = state();
  if (s.file.is_open()) s.file.close();
  if (file.empty()) return;
  s.file.open(file, std::ios::out | std::ios::trunc);
  if (!s.file) std::fprintf(stderr, "cannot open the log file %s\n", file.string().c_str());
}

void log_set_echo(bool echo) { state().echo = echo; }

}  // namespace rt
