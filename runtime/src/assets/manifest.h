// Reading an asset manifest: a JSON object keyed by asset name, walked in name order (the order
// the generated constants number them in).
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The manifest's top-level object, or nullopt after a log line naming the file and the problem
/// (missing, not JSON, not an object). `kind` names the assets in that line ("sprite").
std::optional<nlohmann::json> manifest_read(const std::filesystem::path& file, const char* kind);

/// Logs each member of an entry that is not one of the known keys (a typo in a manifest would
/// otherwise go unnoticed); `where` starts the line ("file: sprite \"sHand\": ").
void manifest_warn_unknown_keys(const std::string& where, const nlohmann::json& entry,
                                std::initializer_list<const char*> known);

/// True when a manifest's file name stays inside the asset folders (relative, no ".." step);
/// otherwise logs that the entry is refused (`where` starts the line) and returns false, and the
/// asset gets its placeholder. Data must not reach files elsewhere on the player's machine.
bool manifest_file_allowed(const std::string& where, const std::string& file);

/// The file an asset without a "file" key is known by: in each asset folder in order,
/// folder/NAME.ext then NAME.ext at the folder's top, for each extension in order; empty when
/// none exists.
std::filesystem::path asset_path_by_name(std::string_view name,
                                         std::initializer_list<const char*> extensions,
                                         const char* folder);

/// A shipped asset file that is there but cannot be used (not a PNG, a damaged Ogg, a strip of the
/// wrong size): the line is a warning, on stderr too, the first time the file is found so, and
/// only logged after that (another sprite or sound of the same file, a later retry).
void asset_file_damaged(const std::filesystem::path& file, const std::string& line);

/// Counts changes of the asset folders, so caches of what was found in them know to look again.
std::uint64_t asset_roots_version();

}  // namespace rt
