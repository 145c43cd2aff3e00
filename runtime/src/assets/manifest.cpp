/*
 * Parses an asset manifest into a JSON object and vets its entries for unknown keys and for file
 * names that leave the asset folders. A bad manifest yields nullopt rather than an exception. Only
 * the damaged-file report keeps state between calls.
 */
#include "assets/manifest.h"

#include <fstream>
#include <set>

#include "runtime/log.h"

namespace rt {

std::optional<nlohmann::json> manifest_read(const std::filesystem::path& file, const char* kind) {
  const std::string fname = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    warn(fname + ": cannot open the " + kind + " manifest");
    return std::nullopt;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    log(fname + ": not valid JSON: " + e.what());
    return std::nullopt;
  }
  if (!doc.is_object()) {
    log(fname + ": the " + kind + " manifest should be a JSON object of name -> " + kind);
    return std::nullopt;
  }
  return doc;
}

void manifest_warn_unknown_keys(const std::string& where, const nlohmann::json& entry,
                                std::initializer_list<const char*> known) {
  // The entry must be an object: key() throws when iterating an array.
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    if (!found) log(where + "unknown key \"" + it.key() + "\"");
  }
}

bool manifest_file_allowed(const std::string& where, const std::string& file) {
  if (file.empty()) return true;  // no file: the placeholder, as without the key
  const std::filesystem::path p(file);
  // On Windows "C:a.png" and "\a.png" are not absolute, so root name and root directory are tested
  // too.
  bool inside = !p.is_absolute() && !p.has_root_name() && !p.has_root_directory();
  // Whole path steps are compared: "a..b.png" passes, "a/../b.png" is refused.
  for (const auto& part : p) inside = inside && part != "..";
  if (!inside)
    log(where + "file \"" + file + "\" is outside the asset folders; refused, using a placeholder");
  return inside;
}

void asset_file_damaged(const std::filesystem::path& file, const std::string& line) {
  // Lives until the program exits, without a lock of its own.
  static std::set<std::filesystem::path> warned;
  if (warned.insert(file).second)
    warn(line);
  else
    log(line);
}

}  // namespace rt
