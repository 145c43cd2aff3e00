// Reading an asset manifest: a JSON object keyed by asset name, walked in name order (the order
// the generated constants number them in).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

/// The manifest's top-level object, or nullopt after a log line naming the file and the problem
/// (missing, not JSON, not an object). `kind` names the assets in that line ("sprite").
std::optional<nlohmann::json> manifest_read(const std::filesystem::path& file, const char* kind);

}  // namespace rt
