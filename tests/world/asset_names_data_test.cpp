// Data check: every sprite, sound and path the game's code writes whole in a string
// ("sDazoroUpTalk", "aDazoroSo", "pPortalPath"), every curve it asks for by name, and every sprite
// or other asset a room map places or names in a property, is in its manifest. Names built while
// the game runs (a prefix and a page number) are checked by the runs: the room tours, the soak and
// the chapter run fail on the lookup's "is not in the manifest" line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

nlohmann::json manifest(const char* file) {
  return nlohmann::json::parse(read(fs::path(GAME_ASSET_DIR) / file), nullptr, false);
}

// Quoted words shaped like asset names that are something else: fields written by name, and a
// layer of the title.
const std::map<std::string, const char*> kNotAssets = {
    {"aBG", "the collection menu's backdrop alpha, a field in its state dump"},
    {"aMax", "a light's greatest alpha, a field set by name"},
    {"aMin", "a light's least alpha, a field set by name"},
    {"sBG", "the title's backdrop layer"},
};

struct Manifests {
  nlohmann::json sprites = manifest("sprites.json"), sounds = manifest("sounds.json"),
                 paths = manifest("paths.json"), curves = manifest("curves.json");
  std::set<std::string> keys;  // translation keys, which may look like sprite names ("sNo")

  Manifests() {
    std::istringstream in(read(fs::path(GAME_ASSET_DIR) / "locale.csv"));
    for (std::string line; std::getline(in, line);) keys.insert(line.substr(0, line.find(',')));
  }
  bool loaded() const {
    return sprites.is_object() && sounds.is_object() && paths.is_object() && curves.is_object();
  }
  /// The manifest a name of this shape belongs in, or null for a word that is no asset name.
  const nlohmann::json* of(const std::string& name) const {
    if (name.size() < 2 || !std::isupper(static_cast<unsigned char>(name[1]))) return nullptr;
    switch (name[0]) {
      case 's':
        return &sprites;
      case 'a':
        return &sounds;
      case 'p':
        return &paths;
      default:
        return nullptr;
    }
  }
  /// "" when the asset name is held by its manifest (or is no asset name), else what is wrong.
  std::string missing(const std::string& name) const {
    const nlohmann::json* m = of(name);
    if (!m || m->contains(name) || kNotAssets.count(name) || keys.count(name)) return "";
    return name;
  }
};

/// The asset names a source text writes whole: quoted words of an asset's shape (a quoted word
/// ending in "_" or followed by "+" is a prefix the code completes), and curve names given to
/// the curve lookup. Each comes with the text's line.
std::vector<std::pair<std::string, int>> NamesIn(const std::string& text) {
  static const std::regex quoted(R"re("([sap][A-Z][A-Za-z0-9_]*)")re");
  static const std::regex curve(R"re(animcurve_find\(\s*"([^"]+)")re");
  std::vector<std::pair<std::string, int>> out;
  auto line_of = [&](std::ptrdiff_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
  };
  for (std::sregex_iterator m(text.begin(), text.end(), quoted), end; m != end; ++m) {
    const std::string name = (*m)[1].str();
    if (name.back() == '_') continue;
    // What follows, past closing brackets and the other arm of a choice (a ? "x" : "y"), is a
    // "+" when the code completes the name.
    size_t after = static_cast<size_t>(m->position(0) + m->length(0));
    while (after < text.size()) {
      if (text[after] == ' ' || text[after] == ')') {
        ++after;
      } else if (text[after] == ':' &&
                 text.find('"', after) == text.find_first_not_of(" :", after)) {
        after = text.find('"', text.find('"', after) + 1) + 1;
      } else {
        break;
      }
    }
    if (after < text.size() && text[after] == '+') continue;
    out.emplace_back(name, line_of(m->position(0)));
  }
  for (std::sregex_iterator m(text.begin(), text.end(), curve), end; m != end; ++m)
    out.emplace_back("curve:" + (*m)[1].str(), line_of(m->position(0)));
  return out;
}

std::string Missing(const Manifests& man, const std::string& name) {
  if (name.rfind("curve:", 0) == 0) {
    const std::string c = name.substr(6);
    return man.curves.contains(c) ? "" : "curve " + c;
  }
  return man.missing(name);
}

const char* const kGameFolders[] = {"app",          "core",     "world",     "dialogue",
                                    "frontend",     "cursor",   "minigames", "chases",
                                    "collectibles", "settings", "flashlight"};

TEST(AssetNames, EveryNameTheCodeWritesWholeIsInItsManifest) {
  const Manifests man;
  ASSERT_TRUE(man.loaded());
  int names = 0;
  std::set<std::string> missing;
  for (const char* folder : kGameFolders)
    for (const auto& e : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      for (const auto& [name, line] : NamesIn(read(e.path()))) {
        ++names;
        if (const std::string m = Missing(man, name); !m.empty())
          missing.insert(m + " (" + fs::relative(e.path(), GAME_SOURCE_DIR).string() + ":" +
                         std::to_string(line) + ")");
      }
    }
  EXPECT_GT(names, 1000) << "the scan reads the game's sources";
  for (const std::string& m : missing) ADD_FAILURE() << "in no manifest: " << m;
}

// The map's own words: a scenery object's class is its sprite, an object's or a layer's property
// may name a sprite, a sound or a path. Layer, tileset and object names are the map's own.
void NamesInMap(const nlohmann::json& j, const std::string& key, std::set<std::string>& out) {
  if (j.is_object()) {
    for (const auto& [k, v] : j.items()) NamesInMap(v, k, out);
  } else if (j.is_array()) {
    for (const auto& v : j) NamesInMap(v, key, out);
  } else if (j.is_string() && (key == "type" || key == "class" || key == "value")) {
    out.insert(j.get<std::string>());
  }
}

TEST(AssetNames, EveryNameAMapPlacesIsInItsManifest) {
  const Manifests man;
  ASSERT_TRUE(man.loaded());
  int maps = 0, names = 0;
  for (const auto& e : fs::directory_iterator(fs::path(GAME_ASSET_DIR) / "rooms")) {
    if (e.path().extension() != ".tmj") continue;
    ++maps;
    const nlohmann::json map = nlohmann::json::parse(read(e.path()), nullptr, false);
    std::set<std::string> words;
    NamesInMap(map, "", words);
    for (const std::string& w : words) {
      names += man.of(w) != nullptr;
      if (const std::string m = man.missing(w); !m.empty())
        ADD_FAILURE() << "in no manifest: " << m << " (" << e.path().filename().string() << ")";
    }
  }
  EXPECT_GT(maps, 100);
  EXPECT_GT(names, 15) << "the maps name sprites";
}

// The scan on a small source: it finds the names written whole, leaves out prefixes the code
// completes, and reports the one no manifest holds.
TEST(AssetNames, TheScanReportsANameNoManifestHolds) {
  const Manifests man;
  ASSERT_TRUE(man.loaded());
  const std::string source =
      "scenes::Play(\"aDazoroSo\");\n"
      "Pose(\"sDazoroUpTalk\");\n"
      "rt::sprite_find(\"sRuviduRun\" + d);\n"
      "std::string(move ? \"sRuviduRun\" : \"sRuvidu\") + dir;\n"
      "const char* kClip = \"aVO_TextCabinDazoro_\";\n"
      "draw(Text(\"sNo\"));\n"
      "scenes::Play(\"aDazoroNoSuchGrunt\");\n"
      "rt::animcurve_find(\"curveNoSuch\");\n";
  std::vector<std::string> missing;
  for (const auto& [name, line] : NamesIn(source))
    if (const std::string m = Missing(man, name); !m.empty())
      missing.push_back(m + ":" + std::to_string(line));
  EXPECT_EQ(missing, (std::vector<std::string>{"aDazoroNoSuchGrunt:7", "curve curveNoSuch:8"}));
}

}  // namespace
