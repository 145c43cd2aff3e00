// Room data from Tiled JSON maps (.tmj, orthogonal), and the room order from assets/rooms.json.
//
// Maps are edited by hand in Tiled and by scripts, so the loader is forgiving: every problem is a
// log line naming the file and what is wrong, and whatever can be read still makes a room.
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/room.h"

namespace rt {
namespace {

using nlohmann::json;

// Tiled keeps flip and rotation flags in the top bits of a tile id.
constexpr std::uint32_t kGidFlags = 0xF0000000u;

// Depth step between layers that do not set their own depth; leaves room for layers made in code.
constexpr double kLayerDepthStep = 100;

// The largest number a map may hold in a field: far past any room, position, size or colour, and
// still a whole int after rounding. A bigger one (a slip of the editor or a damaged file: 1e308)
// would crash the physics or overflow a cast. Depths alone reach the game's front-most -1e18.
constexpr double kMaxMapNumber = 1e9;
constexpr double kMaxDepth = 1e18;
// A room or tile grid past these is no room the game can hold.
constexpr double kMaxRoomPixels = 1e7;
constexpr double kMaxTileCells = 16777216;

bool in_range(double v, double bound) {
  return std::isfinite(v) && std::fabs(v) <= bound;
}

// The first number in a value (nested arrays and objects included) that is out of range.
const json* out_of_range(const json& v) {
  if (v.is_number()) return in_range(v.get<double>(), kMaxMapNumber) ? nullptr : &v;
  if (v.is_array() || v.is_object())
    for (const auto& child : v)
      if (const json* bad = out_of_range(child)) return bad;
  return nullptr;
}

struct Reader {
  std::string file;
  void problem(const std::string& what) const { warn(file + ": " + what); }
};

struct Rgba {
  Colour colour = c_black;
  double alpha = 1;
};

// Tiled writes colours as "#AARRGGBB" or "#RRGGBB" (the '#' is sometimes left out).
std::optional<Rgba> parse_colour(const std::string& text) {
  std::string hex = text;
  if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  if (!std::all_of(hex.begin(), hex.end(),
                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  const std::uint32_t v = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
  Rgba c;
  if (hex.size() == 8) c.alpha = ((v >> 24) & 255) / 255.0;
  c.colour = make_colour_rgb((v >> 16) & 255, (v >> 8) & 255, v & 255);
  return c;
}

// A colour given either as Tiled's string or as one of our colour numbers.
std::optional<Rgba> colour_value(const json& v) {
  if (v.is_string()) return parse_colour(v.get<std::string>());
  if (v.is_number_unsigned() || (v.is_number_integer() && v.get<std::int64_t>() >= 0))
    return Rgba{static_cast<Colour>(v.get<std::uint64_t>() & 0xFFFFFF), 1};
  return std::nullopt;
}

// --- Typed reads: a wrong type is logged and the default kept --------------------------------

double num(const Reader& r, const json& node, const char* key, double def,
           const std::string& where, double bound = kMaxMapNumber) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return def;
  if (it->is_number()) {
    const double v = it->get<double>();
    if (in_range(v, bound)) return v;
    r.problem(where + "\"" + key + "\" is out of range: " + it->dump());
    return def;
  }
  r.problem(where + "\"" + key + "\" should be a number, got " + it->dump());
  return def;
}

bool boolean(const Reader& r, const json& node, const char* key, bool def,
             const std::string& where) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return def;
  if (it->is_boolean()) return it->get<bool>();
  r.problem(where + "\"" + key + "\" should be true or false, got " + it->dump());
  return def;
}

std::string str(const Reader& r, const json& node, const char* key, const std::string& where) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  r.problem(where + "\"" + key + "\" should be a string, got " + it->dump());
  return {};
}

// Custom properties as a JSON object name -> value. Tiled writes an array of {name, type, value};
// colour properties become our colour numbers so that game code never parses "#AARRGGBB".
json read_properties(const Reader& r, const json& node, const std::string& where) {
  json out = json::object();
  auto it = node.find("properties");
  if (it == node.end() || it->is_null()) return out;
  if (it->is_object()) {  // maps saved by very old Tiled versions
    for (const auto& [k, v] : it->items()) out[k] = v;
    return out;
  }
  if (!it->is_array()) {
    r.problem(where + "\"properties\" should be an array, got " + it->dump());
    return out;
  }
  for (const auto& p : *it) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
      r.problem(where + "a property without a name: " + p.dump());
      continue;
    }
    const std::string name = p["name"].get<std::string>();
    const json value = p.value("value", json());
    const std::string type =
        p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "";
    if (type == "color") {
      if (value.is_string() && value.get<std::string>().empty()) continue;  // an unset colour
      if (auto c = colour_value(value)) {
        out[name] = c->colour;
      } else {
        r.problem(where + "property \"" + name + "\" is not a colour: " + value.dump());
      }
      continue;
    }
    out[name] = value;
  }
  return out;
}

double prop_num(const Reader& r, const json& props, const char* key, double def,
                const std::string& where, double bound = kMaxMapNumber) {
  return num(r, props, key, def, where + "property ", bound);
}
bool prop_bool(const Reader& r, const json& props, const char* key, bool def,
               const std::string& where) {
  return boolean(r, props, key, def, where + "property ");
}
// A colour property as Tiled wrote it, with its alpha: read_properties hands game code the colour
// number alone, so a layer's own tint is read again from the node's property list.
std::optional<Rgba> raw_colour_property(const json& node, const char* key) {
  auto it = node.find("properties");
  if (it == node.end() || !it->is_array()) return std::nullopt;
  for (const auto& p : *it)
    if (p.is_object() && p.value("name", json()) == key && p.contains("value"))
      return colour_value(p["value"]);
  return std::nullopt;
}

std::optional<Rgba> prop_colour(const Reader& r, const json& props, const char* key,
                                const std::string& where) {
  auto it = props.find(key);
  if (it == props.end()) return std::nullopt;
  if (auto c = colour_value(*it)) return c;
  r.problem(where + "property \"" + key + "\" should be a colour (\"#RRGGBB\"), got " + it->dump());
  return std::nullopt;
}

// --- Tilesets -----------------------------------------------------------------------------------

struct Tileset {
  std::uint32_t firstgid = 1;
  std::string name;
  int tile_w = 0, tile_h = 0;
  int tile_count = 0;  // tiles it holds; 0 when the file does not say
};

// The tsx attribute's whole number, or 0.
int tsx_number(const std::string& text, size_t tag, const char* attribute) {
  const std::string key = std::string(" ") + attribute + "=\"";
  const size_t at = tag == std::string::npos ? tag : text.find(key, tag);
  if (at == std::string::npos) return 0;
  return std::atoi(text.c_str() + at + key.size());
}

// The name of an external tileset (.tsj/.json, or .tsx read just far enough for its name).
std::string external_tileset_name(const Reader& r, const std::filesystem::path& file, int& tw,
                                  int& th, int& count) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    r.problem("tileset " + file.string() + " cannot be opened; using its file name");
    return file.stem().string();
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  if (file.extension() == ".tsx") {
    const size_t tag = text.find("<tileset");
    count = std::max(0, tsx_number(text, tag, "tilecount"));
    const size_t at = tag == std::string::npos ? tag : text.find(" name=\"", tag);
    if (at != std::string::npos) {
      const size_t start = at + 7, end = text.find('"', start);
      if (end != std::string::npos) return text.substr(start, end - start);
    }
    r.problem("tileset " + file.string() + " has no name; using its file name");
    return file.stem().string();
  }
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    r.problem("tileset " + file.string() + " is not a JSON object; using its file name");
    return file.stem().string();
  }
  const std::string where = "tileset " + file.string() + ": ";
  tw = static_cast<int>(num(r, doc, "tilewidth", 0, where));
  th = static_cast<int>(num(r, doc, "tileheight", 0, where));
  count = std::max(0, static_cast<int>(num(r, doc, "tilecount", 0, where)));
  if (doc.contains("name") && doc["name"].is_string()) return doc["name"].get<std::string>();
  return file.stem().string();
}

std::vector<Tileset> read_tilesets(const Reader& r, const json& map,
                                   const std::filesystem::path& dir) {
  std::vector<Tileset> out;
  auto it = map.find("tilesets");
  if (it == map.end()) return out;
  if (!it->is_array()) {
    r.problem("\"tilesets\" should be an array");
    return out;
  }
  for (const auto& ts : *it) {
    if (!ts.is_object() || !ts.contains("firstgid") || !ts["firstgid"].is_number_integer()) {
      r.problem("a tileset without a firstgid: " + ts.dump().substr(0, 80));
      continue;
    }
    Tileset t;
    t.firstgid = ts["firstgid"].get<std::uint32_t>();
    const std::string where = "tileset " + std::to_string(t.firstgid) + ": ";
    if (ts.contains("source")) {
      const std::string src = str(r, ts, "source", where);
      t.name = external_tileset_name(r, dir / src, t.tile_w, t.tile_h, t.tile_count);
    } else {
      t.name = str(r, ts, "name", where);
      t.tile_w = static_cast<int>(num(r, ts, "tilewidth", 0, where));
      t.tile_h = static_cast<int>(num(r, ts, "tileheight", 0, where));
      t.tile_count = std::max(0, static_cast<int>(num(r, ts, "tilecount", 0, where)));
    }
    out.push_back(t);
  }
  std::sort(out.begin(), out.end(),
            [](const Tileset& a, const Tileset& b) { return a.firstgid < b.firstgid; });
  return out;
}

const Tileset* tileset_for(const std::vector<Tileset>& sets, std::uint32_t gid) {
  const Tileset* found = nullptr;
  for (const auto& t : sets)
    if (t.firstgid <= gid) found = &t;
  return found;
}

// --- Tile data ----------------------------------------------------------------------------------

std::optional<std::string> base64_decode(const std::string& in) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  int bits = 0, acc = 0;
  for (char c : in) {
    if (c == '=' || std::isspace(static_cast<unsigned char>(c))) continue;
    const int v = value(c);
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 255));
    }
  }
  return out;
}

// zlib and gzip streams both (inflate detects the header with windowBits 15 + 32).
std::optional<std::string> inflate_all(const std::string& in) {
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  std::string out;
  char buf[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    out.append(buf, sizeof buf - zs.avail_out);
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

std::optional<std::vector<std::uint32_t>> tile_data(const Reader& r, const json& layer,
                                                    const std::string& where) {
  auto it = layer.find("data");
  if (it == layer.end()) {
    if (layer.contains("chunks"))
      r.problem(where + "infinite maps are not supported; make the map fixed-size in Tiled");
    else
      r.problem(where + "tile layer without \"data\"");
    return std::nullopt;
  }
  std::vector<std::uint32_t> gids;
  if (it->is_array()) {
    for (const auto& v : *it) {
      if (!v.is_number_unsigned() && !v.is_number_integer()) {
        r.problem(where + "tile data should hold numbers, got " + v.dump());
        return std::nullopt;
      }
      gids.push_back(static_cast<std::uint32_t>(v.get<std::int64_t>()));
    }
    return gids;
  }
  if (!it->is_string()) {
    r.problem(where + "\"data\" should be an array or a base64 string");
    return std::nullopt;
  }
  const std::string encoding = str(r, layer, "encoding", where);
  if (encoding != "base64") {
    r.problem(where + "unknown tile data encoding \"" + encoding + "\"");
    return std::nullopt;
  }
  std::optional<std::string> bytes = base64_decode(it->get<std::string>());
  if (!bytes) {
    r.problem(where + "tile data is not valid base64");
    return std::nullopt;
  }
  const std::string compression = str(r, layer, "compression", where);
  if (compression == "zlib" || compression == "gzip") {
    bytes = inflate_all(*bytes);
    if (!bytes) {
      r.problem(where + "tile data does not inflate (" + compression + ")");
      return std::nullopt;
    }
  } else if (!compression.empty()) {
    r.problem(where + "unsupported tile data compression \"" + compression + "\"; use CSV or zlib");
    return std::nullopt;
  }
  if (bytes->size() % 4 != 0) {
    r.problem(where + "tile data is not a whole number of tile ids");
    return std::nullopt;
  }
  for (size_t i = 0; i < bytes->size(); i += 4) {
    auto b = [&](size_t k) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[i + k]));
    };
    gids.push_back(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
  }
  return gids;
}

// --- Layers -------------------------------------------------------------------------------------

struct FlatLayer {
  const json* node;
  double x, y;
  bool visible;
};

// Group layers only arrange layers in the editor: their children join the room's flat layer list,
// carrying the group's offset and visibility.
void flatten(const Reader& r, const json& layers, double ox, double oy, bool visible,
             std::vector<FlatLayer>& out) {
  for (const auto& l : layers) {
    if (!l.is_object()) {
      r.problem("a layer that is not an object: " + l.dump().substr(0, 80));
      continue;
    }
    const std::string name =
        l.contains("name") && l["name"].is_string() ? l["name"].get<std::string>() : "";
    const std::string where = "layer \"" + name + "\": ";
    const std::string type = str(r, l, "type", where);
    const double x = ox + num(r, l, "offsetx", 0, where) + num(r, l, "x", 0, where);
    const double y = oy + num(r, l, "offsety", 0, where) + num(r, l, "y", 0, where);
    const bool vis = visible && boolean(r, l, "visible", true, where);
    if (type == "group") {
      if (l.contains("layers") && l["layers"].is_array()) flatten(r, l["layers"], x, y, vis, out);
      continue;
    }
    if (type != "tilelayer" && type != "objectgroup" && type != "imagelayer") {
      r.problem(where + "unknown layer type \"" + type + "\"; layer skipped");
      continue;
    }
    out.push_back({&l, x, y, vis});
  }
}

Sprite sprite_named(const Reader& r, const std::string& name, const std::string& where) {
  const Sprite s = sprite_exists(name) ? sprite_find(name) : Sprite{};
  if (!s) r.problem(where + "no sprite named \"" + name + "\"");
  return s;
}

void read_tile_layer(const Reader& r, const json& l, const std::vector<Tileset>& sets,
                     const json& map, LayerDef& def, const std::string& where) {
  def.kind = LayerKind::Tiles;
  TileGrid& g = def.tiles;
  g.columns = std::max(0, static_cast<int>(num(r, l, "width", 0, where)));
  g.rows = std::max(0, static_cast<int>(num(r, l, "height", 0, where)));
  g.tile_w = static_cast<int>(num(r, map, "tilewidth", 16, ""));
  g.tile_h = static_cast<int>(num(r, map, "tileheight", 16, ""));
  if (static_cast<double>(g.columns) * g.rows > kMaxTileCells) {
    r.problem(where + "a tile grid of " + std::to_string(g.columns) + "x" + std::to_string(g.rows) +
              " is too big; layer left empty");
    g.columns = g.rows = 0;
  }
  g.cells.assign(static_cast<size_t>(g.columns) * g.rows, 0);
  const auto gids = tile_data(r, l, where);
  if (!gids) return;
  if (gids->size() != g.cells.size())
    r.problem(where + "tile data has " + std::to_string(gids->size()) + " cells, expected " +
              std::to_string(g.columns) + "x" + std::to_string(g.rows));
  // One tileset per layer: the one its first tile comes from; the rest are dropped with a line.
  const Tileset* used = nullptr;
  bool mixed = false, unknown = false;
  const Tileset* overrun = nullptr;  // a tileset an id ran past the end of
  const size_t n = std::min(gids->size(), g.cells.size());
  for (size_t i = 0; i < n; ++i) {
    const std::uint32_t gid = (*gids)[i] & ~kGidFlags;
    if (gid == 0) continue;
    const Tileset* ts = tileset_for(sets, gid);
    if (!ts) {
      unknown = true;
      continue;
    }
    if (!used) used = ts;
    if (ts != used) {
      mixed = true;
      continue;
    }
    if (ts->tile_count > 0 && gid - ts->firstgid >= static_cast<std::uint32_t>(ts->tile_count)) {
      overrun = ts;
      continue;
    }
    g.cells[i] = static_cast<int>(gid - ts->firstgid + 1);
  }
  if (unknown) r.problem(where + "tiles with ids outside every tileset were left empty");
  if (overrun)
    r.problem(where + "tiles with ids past the " + std::to_string(overrun->tile_count) +
              " of tileset \"" + overrun->name + "\" were left empty");
  if (mixed)
    r.problem(where + "tiles from more than one tileset; only \"" + used->name + "\" is kept");
  if (used) {
    g.tileset = sprite_named(r, used->name, where + "tileset: ");
    if (used->tile_w > 0) g.tile_w = used->tile_w;
    if (used->tile_h > 0) g.tile_h = used->tile_h;
  }
}

void read_image_layer(const Reader& r, const json& l, const json& props, LayerDef& def,
                      const std::string& where) {
  def.kind = LayerKind::Background;
  def.alpha = num(r, l, "opacity", 1, where);
  def.htiled = boolean(r, l, "repeatx", false, where);
  def.vtiled = boolean(r, l, "repeaty", false, where);
  def.stretch = prop_bool(r, props, "stretch", false, where);
  def.hspeed = prop_num(r, props, "hspeed", 0, where);
  def.vspeed = prop_num(r, props, "vspeed", 0, where);
  const std::string image = str(r, l, "image", where);
  if (props.contains("sprite")) {
    if (props["sprite"].is_string())
      def.sprite = sprite_named(r, props["sprite"].get<std::string>(), where + "property sprite: ");
    else
      r.problem(where + "property \"sprite\" should be a sprite name, got " +
                props["sprite"].dump());
  } else if (!image.empty()) {
    // Without a sprite property, an image named after a sprite (art/bgGarden.png) is that sprite.
    const std::string stem = std::filesystem::path(image).stem().string();
    def.sprite = sprite_exists(stem) ? sprite_find(stem) : Sprite{};
    if (!def.sprite)
      r.problem(where + "image \"" + image +
                "\" is no sprite; give the layer a \"sprite\" property");
  }
  std::optional<Rgba> fill = raw_colour_property(l, "colour");
  if (!fill) fill = prop_colour(r, props, "colour", where);
  if (!fill && !def.sprite && l.contains("tintcolor")) {
    fill = colour_value(l["tintcolor"]);
    if (!fill) r.problem(where + "\"tintcolor\" is not a colour: " + l["tintcolor"].dump());
  }
  if (fill) {
    def.has_colour = true;
    def.colour = fill->colour;
    def.alpha *= fill->alpha;
  }
}

// Keys that become fields of the placed instance instead of staying custom properties.
const std::set<std::string>& instance_keys() {
  static const std::set<std::string> k = {"xscale",      "yscale",      "blend", "alpha",
                                          "image_index", "image_speed", "order"};
  return k;
}

struct Placed {
  PlacedInstance inst;
  double order = 0;
};

void read_object_layer(const Reader& r, const json& l, const LayerDef& def,
                       std::vector<Placed>& out, const std::string& where) {
  auto it = l.find("objects");
  if (it == l.end()) return;
  if (!it->is_array()) {
    r.problem(where + "\"objects\" should be an array");
    return;
  }
  for (const auto& o : *it) {
    if (!o.is_object()) {
      r.problem(where + "an object that is not a JSON object: " + o.dump().substr(0, 80));
      continue;
    }
    const std::string id = o.contains("id") ? o["id"].dump() : "?";
    const std::string ow = where + "object " + id + ": ";
    // Any number out of range, in a field or a custom property, and the object is not placed:
    // half an object (a wall at the origin, a zone without its size) is worse than none. The ids
    // are names, not quantities (a tile id carries its flip flags in the top bits).
    std::string bad_key;
    const json* bad = nullptr;
    for (const auto& [k, v] : o.items()) {
      if (k == "id" || k == "gid") continue;
      if ((bad = out_of_range(v))) {
        bad_key = k;
        break;
      }
    }
    if (bad) {
      const bool named = o.contains("name") && o["name"].is_string() &&
                         !o["name"].get<std::string>().empty();
      r.problem(where + "object " + id +
                (named ? " (\"" + o["name"].get<std::string>() + "\")" : std::string()) + ": \"" +
                bad_key + "\" holds a number out of range (" + bad->dump() +
                "); object skipped");
      continue;
    }
    Placed p;
    PlacedInstance& pi = p.inst;
    pi.object = str(r, o, "type", ow);
    if (pi.object.empty()) pi.object = str(r, o, "class", ow);
    pi.name = str(r, o, "name", ow);
    if (pi.object.empty()) {
      r.problem(ow + (pi.name.empty() ? "" : "(\"" + pi.name + "\") ") + "has no class; skipped");
      continue;
    }
    pi.layer = def.name;
    pi.x = num(r, o, "x", 0, ow) + def.x;
    pi.y = num(r, o, "y", 0, ow) + def.y;
    const double rotation = num(r, o, "rotation", 0, ow);
    pi.angle = angle_wrap(-rotation);  // Tiled turns clockwise, the game counter-clockwise
    const double w = num(r, o, "width", 0, ow), h = num(r, o, "height", 0, ow);
    if (o.contains("gid")) {
      // A tile object is anchored at its bottom-left corner; instances at their top-left.
      pi.x += h * dsin(rotation);
      pi.y -= h * dcos(rotation);
    }
    json props = read_properties(r, o, ow);
    pi.xscale = prop_num(r, props, "xscale", 1, ow);
    pi.yscale = prop_num(r, props, "yscale", 1, ow);
    if (auto c = prop_colour(r, props, "blend", ow)) pi.blend = c->colour;
    pi.alpha = prop_num(r, props, "alpha", 1, ow);
    if (props.contains("image_index") || props.contains("image_speed")) {
      pi.has_image = true;
      pi.image_index = prop_num(r, props, "image_index", 0, ow);
      pi.image_speed = prop_num(r, props, "image_speed", 1, ow);
    }
    p.order = prop_num(r, props, "order", 0, ow);
    for (const auto& k : instance_keys()) props.erase(k);
    if (w != 0 || h != 0) {
      props["width"] = w;
      props["height"] = h;
    }
    pi.properties = std::move(props);
    out.push_back(std::move(p));
  }
}

// An object layer with the property "sprites" is scenery: each object is a sprite drawn on the
// layer (its class names the sprite, its name lets code find it), not an instance.
void read_sprite_layer(const Reader& r, const json& l, LayerDef& def, const std::string& where) {
  def.kind = LayerKind::Sprites;
  auto it = l.find("objects");
  if (it == l.end() || !it->is_array()) return;
  for (const auto& o : *it) {
    if (!o.is_object()) continue;
    const std::string ow = where + "object " + (o.contains("id") ? o["id"].dump() : "?") + ": ";
    std::string sprite = str(r, o, "type", ow);
    if (sprite.empty()) sprite = str(r, o, "class", ow);
    LayerSprite s;
    s.name = str(r, o, "name", ow);
    s.sprite = sprite_named(r, sprite, ow);
    if (!s.sprite) continue;
    s.x = num(r, o, "x", 0, ow);
    s.y = num(r, o, "y", 0, ow);
    s.angle = angle_wrap(-num(r, o, "rotation", 0, ow));
    const json props = read_properties(r, o, ow);
    s.xscale = prop_num(r, props, "xscale", 1, ow);
    s.yscale = prop_num(r, props, "yscale", 1, ow);
    s.alpha = prop_num(r, props, "alpha", 1, ow);
    s.image_index = prop_num(r, props, "image_index", 0, ow);
    s.image_speed = prop_num(r, props, "image_speed", 0, ow);
    if (auto c = prop_colour(r, props, "blend", ow)) s.blend = c->colour;
    def.sprites.push_back(std::move(s));
  }
}

std::optional<json> parse_file(const Reader& r, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    r.problem(std::filesystem::exists(file) ? "cannot be read" : "no such file");
    return std::nullopt;
  }
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    r.problem(std::string("not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

std::optional<RoomDef> load_room(const std::filesystem::path& file) {
  const Reader r{file.string()};
  const std::optional<json> parsed = parse_file(r, file);
  if (!parsed) return std::nullopt;
  const json& map = *parsed;
  if (!map.is_object()) {
    r.problem("a Tiled map should be a JSON object");
    return std::nullopt;
  }
  RoomDef room;
  room.name = file.stem().string();
  room.source = file.string();

  const std::string orientation = str(r, map, "orientation", "");
  if (!orientation.empty() && orientation != "orthogonal")
    r.problem("orientation \"" + orientation + "\" is read as orthogonal");
  // A size that cannot be read keeps the default rather than making a room of no area.
  const double cols = num(r, map, "width", 0, ""), tile_w = num(r, map, "tilewidth", 0, "");
  const double rows = num(r, map, "height", 0, ""), tile_h = num(r, map, "tileheight", 0, "");
  if (cols > 0 && tile_w > 0 && cols * tile_w <= kMaxRoomPixels)
    room.width = static_cast<int>(cols * tile_w);
  else
    r.problem("no usable width/tilewidth; the room is " + std::to_string(room.width) + " wide");
  if (rows > 0 && tile_h > 0 && rows * tile_h <= kMaxRoomPixels)
    room.height = static_cast<int>(rows * tile_h);
  else
    r.problem("no usable height/tileheight; the room is " + std::to_string(room.height) + " high");

  const json props = read_properties(r, map, "map ");
  room.persistent = prop_bool(r, props, "persistent", false, "map ");
  if (auto c = prop_colour(r, props, "background", "map "))
    room.background = c->colour;
  else if (map.contains("backgroundcolor") && !props.contains("background"))
    if (auto bc = colour_value(map["backgroundcolor"])) room.background = bc->colour;
  room.view.x = prop_num(r, props, "viewX", room.view.x, "map ");
  room.view.y = prop_num(r, props, "viewY", room.view.y, "map ");
  room.view.w = prop_num(r, props, "viewW", room.view.w, "map ");
  room.view.h = prop_num(r, props, "viewH", room.view.h, "map ");
  room.gravity_x = prop_num(r, props, "gravityX", 0, "map ");
  room.gravity_y = prop_num(r, props, "gravityY", 0, "map ");

  const std::vector<Tileset> sets = read_tilesets(r, map, file.parent_path());
  std::vector<FlatLayer> flat;
  if (auto it = map.find("layers"); it != map.end()) {
    if (it->is_array())
      flatten(r, *it, 0, 0, true, flat);
    else
      r.problem("\"layers\" should be an array");
  }

  std::vector<Placed> placed;
  for (size_t i = 0; i < flat.size(); ++i) {
    const json& l = *flat[i].node;
    LayerDef def;
    def.name = l.contains("name") && l["name"].is_string() ? l["name"].get<std::string>() : "";
    const std::string where = "layer \"" + def.name + "\": ";
    def.x = flat[i].x;
    def.y = flat[i].y;
    def.visible = flat[i].visible;
    const json lprops = read_properties(r, l, where);
    // The first layer in the file is the one at the back, as the editor shows it.
    def.depth = prop_num(r, lprops, "depth",
                         kLayerDepthStep * static_cast<double>(flat.size() - 1 - i), where,
                         kMaxDepth);
    const std::string type = l["type"].get<std::string>();
    if (type == "tilelayer") {
      read_tile_layer(r, l, sets, map, def, where);
    } else if (type == "imagelayer") {
      read_image_layer(r, l, lprops, def, where);
    } else if (prop_bool(r, lprops, "sprites", false, where)) {
      read_sprite_layer(r, l, def, where);
    } else {
      def.kind = LayerKind::Instances;
      read_object_layer(r, l, def, placed, where);
    }
    room.layers.push_back(std::move(def));
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.order < b.order; });
  for (auto& p : placed) room.instances.push_back(std::move(p.inst));
  return room;
}

}  // namespace

std::optional<RoomDef> room_load_file(const std::filesystem::path& file) {
  try {
    return load_room(file);
  } catch (const std::exception& e) {
    // Any type surprise the checks above missed still ends in a log line, not a crash.
    warn(file.string() + ": cannot be read as a Tiled map: " + e.what());
    return std::nullopt;
  }
}

RoomDef& room_data(RoomEntry& e) {
  if (e.unread_map.empty()) return e.def;
  const std::filesystem::path map = std::move(e.unread_map);
  e.unread_map.clear();
  std::optional<RoomDef> def = room_load_file(map);
  if (!def) {
    log("room " + e.def.name + ": no usable map at " + map.string() +
        "; entered as an empty 320x180 room");
    def = RoomDef{};
  }
  def->name = std::move(e.def.name);
  e.def = std::move(*def);
  e.persistent = e.def.persistent;
  return e.def;
}

int rooms_manifest_load(const std::filesystem::path& order_file,
                        const std::filesystem::path& rooms_dir) {
  const Reader r{order_file.string()};
  std::optional<json> order;
  try {
    order = parse_file(r, order_file);
  } catch (const std::exception& e) {
    r.problem(e.what());
  }
  if (!order) return 0;
  if (!order->is_array()) {
    r.problem("the room order should be a JSON array of room names");
    return 0;
  }
  int added = 0, without_map = 0;
  for (size_t i = 0; i < order->size(); ++i) {
    const json& entry = (*order)[i];
    if (!entry.is_string()) {
      r.problem("entry " + std::to_string(i) + " should be a room name, got " + entry.dump());
      continue;
    }
    RoomDef def;
    def.name = entry.get<std::string>();
    const std::filesystem::path map = rooms_dir / (def.name + ".tmj");
    std::error_code ec;
    const bool has_map = std::filesystem::exists(map, ec);
    if (!has_map) {
      // Every listed room gets its place in the order, or the generated room ids would shift.
      log("room " + def.name + ": no usable map at " + map.string() +
          "; added as an empty 320x180 room");
      ++without_map;
    }
    // Parsing every map before the first frame is most of start-up; a room's map is read when
    // it is first needed instead, and a map that turns out unreadable says so then.
    const Room added_as = room_add(std::move(def));
    if (has_map) core().entry(added_as)->unread_map = map;
    ++added;
  }
  // One line for them all on the terminal; the log names each.
  if (without_map > 0)
    warn(std::to_string(without_map) + " of " + std::to_string(added) +
         " rooms have no map yet and start empty (the log lists them)");
  return added;
}

}  // namespace rt
