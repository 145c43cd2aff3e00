// The debug log: plain lines, kept in memory for tests and written to the log file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Writes one line to the debug log.
void log(std::string_view line);
/// Writes a line once per distinct text (for warnings that would otherwise repeat every frame).
void log_once(std::string_view line);
/// A warning or an error the player should see: logged, and written to stderr once per distinct
/// text (the rest of the log reaches stderr only when echoed).
void warn(std::string_view line);
/// A warning written once per distinct text until the log is cleared (a lookup that fails every
/// frame says so once).
void warn_once(std::string_view line);
/// Every line logged since the log was last cleared.
const std::vector<std::string>& log_lines();
/// True when some line contains the text.
bool log_contains(std::string_view text);
void log_clear();
/// Sends the log to a file as well (empty path: memory and stderr only).
void log_set_file(const std::filesystem::path& file);
/// Echo every line to stderr (the app's --verbose; off otherwise and in tests).
void log_set_echo(bool echo);

}  // namespace rt
