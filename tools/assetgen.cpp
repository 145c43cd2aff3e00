// assetgen <asset_dir> <out_dir>: turns the asset manifests into named constants.
//
// The game refers to sprites, sounds, fonts, rooms, paths and curves by name (sHand, rmStart); this
// tool makes each name a typed constant holding the index the runtime gives that asset when it
// loads the same manifest. Object manifests are numbered in sorted name order (the order
// nlohmann's object and the runtime's loaders walk), the room list in array order. A bad name
// fails the build here rather than the game at run time.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Kind {
  const char* file;   // manifest under the asset directory
  const char* type;   // C++ type of the constants
  const char* table;  // name table in namespace asset_names
  const char* count;  // count constant in namespace asset_names
  bool is_list;       // a JSON array of names (the room order) instead of an object
};

constexpr Kind kKinds[] = {
    {"sprites.json", "rt::Sprite", "kSprites", "kSpriteCount", false},
    {"sounds.json", "rt::Sound", "kSounds", "kSoundCount", false},
    {"fonts.json", "rt::Font", "kFonts", "kFontCount", false},
    {"rooms.json", "rt::Room", "kRooms", "kRoomCount", true},
    {"paths.json", "rt::Path", "kPaths", "kPathCount", false},
    {"curves.json", "rt::Curve", "kCurves", "kCurveCount", false},
};

const std::set<std::string>& keywords() {
  static const std::set<std::string> k = {
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
      "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
      "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
      "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
      "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
      "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
      "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
      "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
      "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
      "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
      "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
      // Names the generated header itself uses at global scope.
      "rt", "asset_names"};
  return k;
}

// Empty when the name can stand as a global C++ constant, else what is wrong with it.
std::string identifier_problem(const std::string& name) {
  if (name.empty()) return "an empty name";
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!alpha(name[0])) return "does not start with a letter or '_'";
  for (char c : name)
    if (!alpha(c) && !digit(c)) return "has the character '" + std::string(1, c) + "'";
  if (keywords().count(name)) return "is a C++ keyword or a name the generated header uses";
  if (name[0] == '_' || name.find("__") != std::string::npos)
    return "is reserved for the compiler (leading '_' or a double '__')";
  return {};
}

struct Failure {
  std::string message;
};

[[noreturn]] void fail(const fs::path& file, const std::string& problem) {
  throw Failure{file.string() + ": " + problem};
}

// Reads a manifest, rejecting names given twice in one object (nlohmann would keep only the last).
nlohmann::json read_manifest(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) fail(file, "cannot open the manifest");
  std::set<std::string> top_keys;
  std::string duplicate;
  auto check = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
    if (event == nlohmann::json::parse_event_t::key && depth == 1) {
      const std::string key = value.get<std::string>();
      if (!top_keys.insert(key).second && duplicate.empty()) duplicate = key;
    }
    return true;
  };
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in, check);
  } catch (const nlohmann::json::exception& e) {
    fail(file, std::string("not valid JSON: ") + e.what());
  }
  if (!duplicate.empty()) fail(file, "the name \"" + duplicate + "\" is declared twice");
  return doc;
}

std::vector<std::string> names_of(const fs::path& file, const Kind& kind) {
  const nlohmann::json doc = read_manifest(file);
  std::vector<std::string> names;
  if (kind.is_list) {
    if (!doc.is_array()) fail(file, "should be a JSON array of names (the room order)");
    std::set<std::string> seen;
    for (size_t i = 0; i < doc.size(); ++i) {
      if (!doc[i].is_string())
        fail(file, "entry " + std::to_string(i) + " should be a name, got " + doc[i].dump());
      const std::string n = doc[i].get<std::string>();
      if (!seen.insert(n).second) fail(file, "the name \"" + n + "\" is listed twice");
      names.push_back(n);
    }
  } else {
    if (!doc.is_object()) fail(file, "should be a JSON object keyed by name");
    for (const auto& [name, value] : doc.items()) names.push_back(name);
  }
  for (const auto& n : names)
    if (std::string p = identifier_problem(n); !p.empty())
      fail(file, "the name \"" + n + "\" is not a usable C++ identifier: it " + p);
  return names;
}

std::string generate_header(const std::vector<std::vector<std::string>>& all) {
  std::ostringstream h;
  h << "// Generated by assetgen from the manifests under assets/; edit those, not this file.\n"
       "#pragma once\n\n"
       "#include <array>\n\n"
       "#include \"runtime/types.h\"\n";
  for (size_t k = 0; k < std::size(kKinds); ++k) {
    h << "\n// " << kKinds[k].file << "\n";
    for (size_t i = 0; i < all[k].size(); ++i)
      h << "inline constexpr " << kKinds[k].type << " " << all[k][i] << "{" << i << "};\n";
  }
  // std::array rather than a plain array: a kind with no assets yet still compiles.
  h << "\nnamespace asset_names {\n";
  for (size_t k = 0; k < std::size(kKinds); ++k) {
    h << "inline constexpr int " << kKinds[k].count << " = " << all[k].size() << ";\n";
    h << "inline constexpr std::array<const char*, " << all[k].size() << "> " << kKinds[k].table
      << " = {";
    for (size_t i = 0; i < all[k].size(); ++i) h << (i ? ", " : "") << '"' << all[k][i] << '"';
    h << "};\n";
  }
  h << "}  // namespace asset_names\n";
  return h.str();
}

std::string generate_source() {
  return "// Generated by assetgen. The names live in names.h; this unit checks that it compiles\n"
         "// on its own and gives the game library a source even before any game code exists.\n"
         "#include \"assets/names.h\"\n";
}

// Writes only on a change, so an untouched manifest does not rebuild everything that includes it.
void write_if_changed(const fs::path& file, const std::string& content) {
  {
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == content) return;
    }
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) fail(file, "cannot write");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: assetgen <asset_dir> <out_dir>\n";
    return 2;
  }
  const fs::path asset_dir = argv[1], out_dir = argv[2];
  try {
    std::vector<std::vector<std::string>> all;
    std::map<std::string, std::string> owner;  // name -> manifest that declared it
    for (const Kind& kind : kKinds) {
      const fs::path file = asset_dir / kind.file;
      all.push_back(names_of(file, kind));
      for (const auto& n : all.back()) {
        auto [it, fresh] = owner.emplace(n, kind.file);
        if (!fresh)
          fail(file, "the name \"" + n + "\" is already used in " + it->second +
                         " (asset names share one namespace in code)");
      }
    }
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    if (ec) fail(out_dir, "cannot create the directory: " + ec.message());
    write_if_changed(out_dir / "names.h", generate_header(all));
    write_if_changed(out_dir / "names.cpp", generate_source());
  } catch (const Failure& f) {
    std::cerr << "assetgen: " << f.message << "\n";
    return 1;
  }
  return 0;
}
