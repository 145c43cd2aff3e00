// Reading an asset manifest: a JSON object keyed by asset name, walked in name order (the order
// the generated constants number them in).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace rt {

/// The manifest's top-level object, or nullopt after a log line naming the file and the problem
/// (missing, not JSON, not an object). `kind` names the assets in that line ("sprite").
std::optional<nlohmann::json> manifest_read(const std::filesystem::path& file, const char* kind);

/// Logs each member of an entry that is not one of the known keys (a typo in a manifest would
/// otherwise go unnoticed); `where` starts the line ("file: sprite \"sHand\": ").
void manifest_warn_unknown_keys(const std::string& where, const nlohmann::json& entry,
                                std::initializer_list<const char*> known);

}  // namespace rt
