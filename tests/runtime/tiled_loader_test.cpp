// Tiled maps into room definitions, and the room order.
#include <zlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/names.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "support/harness.h"

namespace {

using nlohmann::json;

// Gives the loader tests a running runtime, a temporary directory for maps and the two sprites
// that the maps refer to. Layers and tilesets are matched to sprites by name, so both are
// registered before a test loads its map.
class TiledTest : public test::RuntimeTest {
 protected:
  test::TempDir dir;

  void SetUp() override {
    test::RuntimeTest::SetUp();
    rt::SpriteDef tiles;
    // The tileset name used by the fixture map and by map_with_layer().
    tiles.name = "tsFixture";
    tiles.width = tiles.height = 8;
    tiles.frames = 4;
    rt::sprite_add(tiles);
    rt::SpriteDef block;
    block.name = "sBlock";
    block.width = block.height = 32;
    rt::sprite_add(block);
  }

  std::filesystem::path write_file(const std::string& name, const std::string& content) {
    const auto p = dir.path() / name;
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete when the path is returned. An existing file is replaced,
    // which the tests that rewrite a map rely on.
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  // A log line naming the file and the problem.
  static bool logged_for(const std::filesystem::path& file, const std::string& problem) {
    // Both texts must be in the same line; a file name in one line and the problem in another do
    // not count.
    for (const auto& line : rt::log_lines())
      if (line.find(file.string()) != std::string::npos && line.find(problem) != std::string::npos)
        return true;
    return false;
  }
};

const std::filesystem::path kFixture =
    std::filesystem::path(TEST_DATA_DIR) / "rooms" / "fixture_all.tmj";

TEST_F(TiledTest, FixtureMapProperties) {
  const auto room = rt::room_load_file(kFixture);
  ASSERT_TRUE(room.has_value());
  EXPECT_EQ(room->name, "fixture_all");
  EXPECT_EQ(room->source, kFixture.string());
  EXPECT_EQ(room->width, 80);
  EXPECT_EQ(room->height, 48);
  EXPECT_TRUE(room->persistent);
  // Tiled writes alpha, red, green, blue, while rt::Colour keeps red in the lowest byte. Red 0x33,
  // green 0x66 and blue 0x99 therefore become 0x996633, and the alpha is not part of the number.
  EXPECT_EQ(room->background, 0x996633u);  // Tiled's #ff336699
  EXPECT_EQ(room->view.x, 8);
  EXPECT_EQ(room->view.y, 4);
  EXPECT_EQ(room->view.w, 64);
  EXPECT_EQ(room->view.h, 40);
  EXPECT_EQ(room->gravity_x, 0);
  EXPECT_DOUBLE_EQ(room->gravity_y, 9.8);
}

TEST_F(TiledTest, FixtureLayersInFileOrderWithDepths) {
  const auto room = rt::room_load_file(kFixture);
  ASSERT_TRUE(room.has_value());
  // The expected fields of one layer, in the order the loader should give them.
  struct Expect {
    const char* name;
    rt::LayerKind kind;
    double depth;
    bool visible;
    double x, y;
  };
  // The group "Actors" is flattened (its offset carried down); the unknown layer is dropped.
  const Expect want[] = {
      {"Sky", rt::LayerKind::Background, 400, true, 0, 0},
      {"Backdrop", rt::LayerKind::Background, 300, true, 5, -3},
      {"Ground", rt::LayerKind::Tiles, 200, true, 0, 0},
      {"Instances", rt::LayerKind::Instances, 100, true, 10, 0},
      {"Front", rt::LayerKind::Instances, -50, false, 10, 0},  // depth from its property
  };
  // The loop below indexes both lists by the same i, so the sizes have to agree first. The depths
  // fall by 100 from one layer to the next, from Sky's 400 to 100 for Instances, so later layers
  // in the file lie in front.
  ASSERT_EQ(room->layers.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const rt::LayerDef& l = room->layers[i];
    EXPECT_EQ(l.name, want[i].name);
    EXPECT_EQ(l.kind, want[i].kind) << l.name;
    EXPECT_EQ(l.depth, want[i].depth) << l.name;
    EXPECT_EQ(l.visible, want[i].visible) << l.name;
    EXPECT_EQ(l.x, want[i].x) << l.name;
    EXPECT_EQ(l.y, want[i].y) << l.name;
  }
  EXPECT_TRUE(logged_for(kFixture, "unknown layer type \"mystery\""));

  const rt::LayerDef& sky = room->layers[0];
  EXPECT_TRUE(sky.has_colour);
  // The same byte swap as for the background: 0x11, 0x22, 0x33 turn into 0x332211. The leading
  // 0x80 goes to alpha instead, as 128 / 255, about 0.502.
  EXPECT_EQ(sky.colour, 0x332211u);  // #80112233
  EXPECT_NEAR(sky.alpha, 128 / 255.0, 1e-9);
  EXPECT_TRUE(sky.htiled);
  EXPECT_FALSE(sky.vtiled);

  const rt::LayerDef& backdrop = room->layers[1];
  EXPECT_EQ(backdrop.sprite, rt::sprite_find("sBlock"));  // from the image's file name
  EXPECT_FALSE(backdrop.has_colour);
  EXPECT_EQ(backdrop.hspeed, 0.5);

  const rt::TileGrid& g = room->layers[2].tiles;
  EXPECT_EQ(g.tileset, rt::sprite_find("tsFixture"));
  EXPECT_EQ(g.columns, 10);
  EXPECT_EQ(g.rows, 6);
  EXPECT_EQ(g.tile_w, 8);
  EXPECT_EQ(g.tile_h, 8);
  // Ten columns by six rows, stored row by row, so a cell's index is row * 10 + column.
  ASSERT_EQ(g.cells.size(), 60u);
  // Cells start at 1 for a tileset's first tile, which leaves 0 for an empty cell. Indexes 50 to
  // 52 are the start of the bottom row and 59 is its last cell.
  std::vector<int> want_cells(60, 0);
  want_cells[50] = 1;
  want_cells[51] = 2;  // flipped horizontally in the editor: the flag is masked off
  want_cells[52] = 3;  // flipped vertically
  want_cells[59] = 4;
  EXPECT_EQ(g.cells, want_cells);
}

TEST_F(TiledTest, FixtureInstancesInOrderWithPresetsAndProperties) {
  const auto room = rt::room_load_file(kFixture);
  ASSERT_TRUE(room.has_value());
  ASSERT_EQ(room->instances.size(), 4u);
  // The references below index the list directly, so the count is asserted before them.
  const auto& lamp = room->instances[0];  // "order": -1 puts it first
  const auto& door = room->instances[1];
  const auto& crate = room->instances[2];
  const auto& fog = room->instances[3];
  EXPECT_EQ(lamp.object, "oLamp");  // spelled "class" in the file
  EXPECT_EQ(door.object, "oDoor");
  EXPECT_EQ(crate.object, "oCrate");
  EXPECT_EQ(fog.object, "oFog");

  EXPECT_EQ(door.name, "door");
  EXPECT_EQ(door.layer, "Instances");
  EXPECT_EQ(door.x, 26);  // 16 plus the group's offset
  EXPECT_EQ(door.y, 24);
  EXPECT_EQ(door.angle, 0);
  EXPECT_FALSE(door.has_image);
  // value() returns its second argument when the key is missing. The fallbacks here differ from
  // the expected values, so a lost property fails the check instead of passing by default.
  EXPECT_EQ(door.properties.value("target", ""), "rmHall");
  EXPECT_EQ(door.properties.value("tint", 0u), 0x0000FFu);  // a colour property: #ffff0000 is red
  EXPECT_EQ(door.properties.value("locked", false), true);
  // The object's own size is handed on among its properties, next to the custom ones.
  EXPECT_EQ(door.properties.value("width", 0.0), 16);
  EXPECT_EQ(door.properties.value("height", 0.0), 32);

  EXPECT_EQ(lamp.name, "");
  EXPECT_EQ(lamp.x, 50);
  EXPECT_EQ(lamp.y, 8);
  // Angles here run counter-clockwise, so a clockwise 90 becomes 360 - 90 = 270.
  EXPECT_EQ(lamp.angle, 270);  // 90 clockwise in Tiled
  EXPECT_EQ(lamp.xscale, 2);
  EXPECT_EQ(lamp.yscale, 1);
  EXPECT_EQ(lamp.blend, rt::c_lime);
  EXPECT_EQ(lamp.alpha, 0.5);
  EXPECT_TRUE(lamp.has_image);
  EXPECT_EQ(lamp.image_index, 3);
  EXPECT_EQ(lamp.image_speed, 1);
  // The built-in keys became fields; a point object has no size.
  EXPECT_TRUE(lamp.properties.empty()) << lamp.properties.dump();

  // A tile object sits on its bottom-left corner in Tiled.
  EXPECT_EQ(crate.x, 18);
  EXPECT_EQ(crate.y, 32);

  EXPECT_EQ(fog.layer, "Front");
  // An object without a class cannot be placed: it is left out of the four instances above and
  // reported by its id and name.
  EXPECT_TRUE(logged_for(kFixture, "object 5: (\"stray\") has no class"));
}

// A one-layer map around the given layer JSON.
std::string map_with_layer(const json& layer, int w = 4, int h = 2) {
  // Two tilesets share the tile ids: 1 to 4 belong to tsFixture, and tsOther starts at 5. A layer
  // that stays below 5 uses one tileset, while a layer holding both 1 and 5 mixes two. With the
  // default 4 by 2 tiles of 8 pixels the map is 32 by 16.
  json map = {{"width", w},
              {"height", h},
              {"tilewidth", 8},
              {"tileheight", 8},
              {"orientation", "orthogonal"},
              {"tilesets", json::array({{{"firstgid", 1}, {"name", "tsFixture"}},
                                        {{"firstgid", 5}, {"name", "tsOther"}}})},
              {"layers", json::array({layer})}};
  return map.dump();
}

// Encodes bytes as padded base64 for the tile data cases. Three bytes form a 24-bit number that is
// cut into four 6-bit indexes into abc; one or two bytes left at the end are filled up with "=".
std::string base64(const std::string& bytes) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Written as i + 2 < size() because size() - 2 would wrap around to a huge number for strings
  // shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // char may be signed. Without the casts a byte such as 0x80 would turn negative and set all
    // the higher bits of v.
    const unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 |
                       (unsigned char)bytes[i + 2];
    // The shifts run 18, 12, 6, 0, so the highest six bits come out first.
    for (int k = 3; k >= 0; --k) out += abc[(v >> (6 * k)) & 63];
  }
  // One byte left gives two characters and "=="; two bytes give three characters and "=". For
  // example "A" is 0x41, so v is 0x410000, both indexes are 16, and the result is "QQ==".
  if (i < bytes.size()) {
    unsigned v = (unsigned char)bytes[i] << 16;
    if (i + 1 < bytes.size()) v |= (unsigned char)bytes[i + 1] << 8;
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? abc[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Lays out tile ids as the binary encodings store them: four bytes each, lowest byte first.
// 0x80000003 becomes 03 00 00 80.
std::string gid_bytes(const std::vector<std::uint32_t>& gids) {
  std::string b;
  for (std::uint32_t g : gids)
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((g >> (8 * k)) & 255));
  return b;
}

TEST_F(TiledTest, TileDataEncodings) {
  // The top bits of a tile id are flip flags. 0x80000003 is tile 3 and 0x20000001 is tile 1, each
  // with one flag set, and the expected cells hold the bare tile numbers.
  const std::vector<std::uint32_t> gids = {1, 0, 0x80000003u, 4, 0, 0, 2, 0x20000001u};
  const std::vector<int> want = {1, 0, 3, 4, 0, 0, 2, 1};
  // Eight ids of four bytes make 32 bytes of input; compressBound gives the largest size that zlib
  // may need for them.
  std::string zipped(compressBound(32), '\0');
  // compress2 reads this as the room available and overwrites it with the length it produced.
  uLongf zlen = zipped.size();
  const std::string raw = gid_bytes(gids);
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(zipped.data()), &zlen,
                      reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 9),
            Z_OK);
  // Cuts off the unused end of the buffer, which would otherwise be encoded as extra bytes after
  // the zlib stream.
  zipped.resize(zlen);
  struct Case {
    const char* label;
    json layer;
  };
  // The same eight ids in three forms, so one expected cell list serves them all.
  const Case cases[] = {
      {"csv", {{"type", "tilelayer"}, {"name", "T"}, {"width", 4}, {"height", 2}, {"data", gids}}},
      {"base64",
       {{"type", "tilelayer"},
        {"name", "T"},
        {"width", 4},
        {"height", 2},
        {"encoding", "base64"},
        {"data", base64(raw)}}},
      {"zlib",
       {{"type", "tilelayer"},
        {"name", "T"},
        {"width", 4},
        {"height", 2},
        {"encoding", "base64"},
        {"compression", "zlib"},
        {"data", base64(zipped)}}},
  };
  for (const Case& c : cases) {
    // Each case has to load without a log line, so lines from the setup or the case before must be
    // gone.
    rt::log_clear();
    const auto file = write_file(std::string("tiles_") + c.label + ".tmj", map_with_layer(c.layer));
    const auto room = rt::room_load_file(file);
    ASSERT_TRUE(room.has_value()) << c.label;
    ASSERT_EQ(room->layers.size(), 1u) << c.label;
    EXPECT_EQ(room->layers[0].tiles.cells, want) << c.label;
    EXPECT_EQ(room->layers[0].tiles.tileset, rt::sprite_find("tsFixture")) << c.label;
    // The message is built only when the check fails, so front() is not called on an empty list.
    // The maps also list tsOther, which has no sprite here, and that passes silently because no
    // cell uses it.
    EXPECT_TRUE(rt::log_lines().empty()) << c.label << ": " << rt::log_lines().front();
  }
}

// A tile id past the end of its tileset has no picture to draw: the cell stays empty, and the
// layer says so once however many cells do it.
TEST_F(TiledTest, TileIdsPastTheTilesetsCountAreLeftEmptyWithOneLine) {
  // Parsed back from text so that the tilesets can be replaced below.
  json map = json::parse(map_with_layer(
      {{"type", "tilelayer"}, {"name", "T"}, {"width", 4}, {"height", 2},
       {"data", {1, 4, 3, 1, 2, 4, 1, 1}}}));
  // With a tilecount of 2 and a firstgid of 1, ids 1 and 2 are usable and 3 and 4 are past the
  // end.
  map["tilesets"] = json::array({{{"firstgid", 1}, {"name", "tsFixture"}, {"tilecount", 2}}});
  rt::log_clear();
  const auto file = write_file("tiles_past_count.tmj", map.dump());
  const auto room = rt::room_load_file(file);
  ASSERT_TRUE(room.has_value());
  // Ids 4, 3 and 4 are turned into 0 while their neighbours keep their places. Three cells are
  // affected, yet the count below expects one line.
  EXPECT_EQ(room->layers[0].tiles.cells, (std::vector<int>{1, 0, 0, 1, 2, 0, 1, 1}));
  int lines = 0;
  for (const std::string& l : rt::log_lines())
    lines += l.find("past the 2 of tileset \"tsFixture\" were left empty") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// A colour layer meant to tint keeps its own alpha, given as a layer's colour property or as its
// tint: over a white layer, half-transparent red draws pink, not solid red.
TEST_F(TiledTest, ColourLayersKeepTheirAlphaAndBlendOverTheLayerBelow) {
  struct Case {
    const char* label;
    json tint_layer;
  };
  // Alpha 0x80 with full red. The two layers differ just in where the colour is written and must
  // draw the same.
  const json property = {{"type", "imagelayer"}, {"name", "Tint"}, {"image", ""},
                         {"properties", json::array({{{"name", "colour"}, {"type", "color"},
                                                      {"value", "#80ff0000"}}})}};
  const json tint = {{"type", "imagelayer"}, {"name", "Tint"}, {"image", ""},
                     {"tintcolor", "#80ff0000"}};
  // The runtime is started once, with the first case's room; the second case moves on with
  // room_goto.
  bool started = false;
  for (const Case& c : {Case{"property", property}, Case{"tintcolor", tint}}) {
    // 40 by 23 tiles of 8 pixels make a room of 320 by 184, so the pixel read at (160, 90) lies
    // well inside it.
    json map = json::parse(map_with_layer(c.tint_layer, 40, 23));
    const json white = {{"type", "imagelayer"}, {"name", "White"}, {"image", ""},
                        {"tintcolor", "#ffffffff"}};
    map["layers"] = json::array({white, c.tint_layer});  // Tiled lists the bottom layer first
    const auto file = write_file(std::string("tint_") + c.label + ".tmj", map.dump());
    auto room = rt::room_load_file(file);
    ASSERT_TRUE(room.has_value()) << c.label;
    // Both rooms live in the same runtime, so each gets a name of its own.
    room->name = std::string("rmTint_") + c.label;
    const rt::Room r = add_room(std::move(*room));
    if (started)
      rt::room_goto(r);
    else
      start(r);
    started = true;
    // After room_goto the first step still runs in the old room, so a second is needed before the
    // picture shows the new one.
    step(2);
    const rt::Colour got = test::colour_at(screen(), 160, 90);
    // Red is the lowest byte and is 255 in both layers, so blending cannot change it. Green and
    // blue mix white's 255 with 0 at an alpha of 128 / 255, which leaves about 127; the margin of
    // 2 allows for rounding.
    EXPECT_EQ(got & 0xFF, 255u) << c.label;                 // red stays full
    EXPECT_NEAR((got >> 8) & 0xFF, 127, 2) << c.label;      // green and blue half: the blend
    EXPECT_NEAR((got >> 16) & 0xFF, 127, 2) << c.label;
  }
}

TEST_F(TiledTest, TileObjectsMoveFromBottomLeftToTopLeft) {
  struct Case {
    double rotation;
    double want_x, want_y, want_angle;
  };
  // An 8x16 tile object at (40, 40): its top-left corner wherever the rotation put it.
  const Case cases[] = {{0, 40, 24, 0}, {90, 56, 40, 270}, {180, 40, 56, 180}, {-90, 24, 40, 90}};
  // The object turns about its bottom-left corner, and the top-left one starts 16 above it at (40,
  // 24). A clockwise quarter turn moves that point to 16 right of the pivot, at (56, 40), a half
  // turn to 16 below, and -90 to 16 left. The stored angle is the negated rotation brought into 0
  // to 360, so -90 gives 90.
  for (const Case& c : cases) {
    // The gid is what makes this a tile object. Objects without one already have their position at
    // the top-left corner.
    json obj = {{"id", 1}, {"type", "oCrate"}, {"gid", 1},     {"x", 40},
                {"y", 40}, {"width", 8},       {"height", 16}, {"rotation", c.rotation}};
    json layer = {{"type", "objectgroup"}, {"name", "Instances"}, {"objects", json::array({obj})}};
    // The same file is rewritten on each pass. That works because room_load_file reads the file on
    // every call and keeps nothing between calls.
    const auto file = write_file("tileobj.tmj", map_with_layer(layer));
    const auto room = rt::room_load_file(file);
    ASSERT_TRUE(room.has_value());
    ASSERT_EQ(room->instances.size(), 1u);
    EXPECT_NEAR(room->instances[0].x, c.want_x, 1e-9) << c.rotation;
    EXPECT_NEAR(room->instances[0].y, c.want_y, 1e-9) << c.rotation;
    EXPECT_NEAR(room->instances[0].angle, c.want_angle, 1e-9) << c.rotation;
  }
}

// A layer marked "sprites" holds scenery, not instances: each object is a sprite element (its
// class the sprite, its name the handle code finds it by), and code can swap an element's sprite.
TEST_F(TiledTest, ASpriteLayerHoldsNamedElementsCodeCanChange) {
  rt::SpriteDef other;
  other.name = "sBlockScared";
  other.width = other.height = 32;
  rt::sprite_add(other);
  // One object spells its sprite under "type" and the other under "class"; both spellings must
  // work here as they do for instances.
  json a = {{"id", 1}, {"type", "sBlock"}, {"name", "pal1"}, {"x", 10}, {"y", 12}};
  json b = {{"id", 2}, {"class", "sBlock"}, {"name", "pal2"}, {"x", 40}, {"y", 4},
            {"properties", json::array({{{"name", "alpha"}, {"type", "float"}, {"value", 0.5}}})}};
  // The boolean "sprites" property alone turns this object group from instances into scenery.
  json layer = {{"type", "objectgroup"}, {"name", "Hands"}, {"objects", json::array({a, b})},
                {"properties", json::array({{{"name", "sprites"}, {"type", "bool"}, {"value", true}}})}};
  const auto file = write_file("sprites.tmj", map_with_layer(layer));
  auto def = rt::room_load_file(file);
  ASSERT_TRUE(def.has_value());
  EXPECT_TRUE(def->instances.empty()) << "scenery makes no instances";
  ASSERT_EQ(def->layers.size(), 1u);
  EXPECT_EQ(def->layers[0].kind, rt::LayerKind::Sprites);
  ASSERT_EQ(def->layers[0].sprites.size(), 2u);
  EXPECT_EQ(def->layers[0].sprites[1].name, "pal2");
  EXPECT_DOUBLE_EQ(def->layers[0].sprites[1].alpha, 0.5);
  EXPECT_DOUBLE_EQ(def->layers[0].sprites[0].x, 10);
  // def is moved from here, so the checks on the definition come before this line and the ones
  // after it look at the running room.
  start(add_room(std::move(*def)));
  step(1);
  rt::LayerSprite* s = rt::layer_sprite_get("Hands", "pal2");
  ASSERT_NE(s, nullptr);
  // Writes to the room's own element through the pointer. The next line looks it up again, which
  // would show the old sprite if the lookup had handed out a copy.
  s->sprite = rt::sprite_find("sBlockScared");
  EXPECT_EQ(rt::sprite_get_name(rt::layer_sprite_get("Hands", "pal2")->sprite), "sBlockScared");
  EXPECT_EQ(rt::sprite_get_name(rt::layer_sprite_get("Hands", "pal1")->sprite), "sBlock");
  // An unknown element and an unknown layer both give null, so callers have to check before using
  // the result.
  EXPECT_EQ(rt::layer_sprite_get("Hands", "pal3"), nullptr);
  EXPECT_EQ(rt::layer_sprite_get("Nowhere", "pal1"), nullptr);
}

// A number no room can hold (1e308 from a slip or a damaged file) in any field of an object: the
// object is skipped with a line naming the file and the object; its neighbours are placed.
TEST_F(TiledTest, ObjectsWithNumbersOutOfRangeAreSkippedByName) {
  // One field to put on an otherwise ordinary object, and whether the object should survive it.
  struct Case {
    const char* name;
    const char* key;
    json value;
    bool placed;
  };
  // The bad number sits inside the second point, so the range check has to go down into nested
  // arrays and objects.
  const json polygon = json::array({{{"x", 0}, {"y", 0}}, {{"x", 1e308}, {"y", 4}}});
  const json big_property =
      json::array({{{"name", "button"}, {"type", "int"}, {"value", 1e308}}});
  const json fine_property = json::array({{{"name", "button"}, {"type", "int"}, {"value", 3}}});
  // 3e9 is an ordinary double but exceeds 2147483647, the largest 32-bit int, so it is refused
  // too. The gid 0x80000001 is just as large and still accepted, because it is a flip flag plus
  // tile 1 and not a measure of anything.
  const Case cases[] = {
      {"HugeX", "x", 1e308, false},
      {"HugeNegativeY", "y", -1e308, false},
      {"HugeWidth", "width", 1e300, false},
      {"HugeRotation", "rotation", 1e308, false},
      {"PastTheIntRange", "x", 3e9, false},
      {"HugePolygonPoint", "polygon", polygon, false},
      {"HugeCustomProperty", "properties", big_property, false},
      {"FarButFine", "x", 250000, true},
      {"AnOrdinaryProperty", "properties", fine_property, true},
      {"FlippedTileIdIsNoQuantity", "gid", 0x80000001u, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::log_clear();
    json odd = {{"id", 7}, {"name", "oddOne"}, {"type", "oCrate"}, {"x", 16}, {"y", 16}};
    // Replaces the field if the object has it, as with "x", and adds it otherwise, as with
    // "polygon".
    odd[c.key] = c.value;
    const json good = {{"id", 8}, {"name", "goodOne"}, {"type", "oCrate"}, {"x", 24}, {"y", 8}};
    const json layer = {
        {"type", "objectgroup"}, {"name", "Instances"}, {"objects", json::array({odd, good})}};
    const auto file = write_file(std::string("range_") + c.name + ".tmj", map_with_layer(layer));
    const auto room = rt::room_load_file(file);
    ASSERT_TRUE(room.has_value());
    // The odd object comes first, so a loader that gave up on the layer at the bad number would
    // lose goodOne as well. In both outcomes goodOne is the last instance.
    ASSERT_EQ(room->instances.size(), c.placed ? 2u : 1u);
    EXPECT_EQ(room->instances.back().name, "goodOne");
    if (!c.placed) {
      // The line names the object's top-level key, so a bad polygon point is reported as "polygon"
      // and a bad custom value as "properties".
      EXPECT_TRUE(logged_for(file, "object 7 (\"oddOne\"): \"" + std::string(c.key) +
                                       "\" holds a number out of range"));
      EXPECT_TRUE(logged_for(file, "object skipped"));
    }
  }
}

// Out of range in the map's and layers' own fields: the default stands, with a line.
TEST_F(TiledTest, MapAndLayerNumbersOutOfRangeKeepTheirDefaults) {
  json layer = {{"type", "objectgroup"}, {"name", "Instances"}, {"offsetx", 1e308},
                {"objects", json::array()}};
  // Far beyond the -1e18 that is accepted further down, so the property is dropped and the layer
  // keeps the depth it would have without it.
  layer["properties"] = json::array({{{"name", "depth"}, {"type", "float"}, {"value", -1e300}}});
  json map = json::parse(map_with_layer(layer));
  map["width"] = 1e308;
  const auto file = write_file("range_map.tmj", map.dump());
  const auto room = rt::room_load_file(file);
  ASSERT_TRUE(room.has_value());
  // 320 is the width of a room whose map gives no usable size.
  EXPECT_EQ(room->width, 320);
  ASSERT_EQ(room->layers.size(), 1u);
  EXPECT_EQ(room->layers[0].x, 0);
  // The depth that a map's single layer gets when nothing else sets it.
  EXPECT_EQ(room->layers[0].depth, 0);
  EXPECT_TRUE(logged_for(file, "\"width\" is out of range"));
  EXPECT_TRUE(logged_for(file, "\"offsetx\" is out of range"));
  EXPECT_TRUE(logged_for(file, "\"depth\" is out of range"));
  // The game's own depths, front-most included, stay in range.
  layer["properties"][0]["value"] = -1e18;
  // Changes the layer and not the map built above, which holds its own copy. With offsetx gone,
  // depth is the one unusual number left.
  layer.erase("offsetx");
  const auto front = write_file("range_front.tmj", map_with_layer(layer));
  const auto front_room = rt::room_load_file(front);
  ASSERT_TRUE(front_room.has_value());
  EXPECT_EQ(front_room->layers[0].depth, -1e18);
}

TEST_F(TiledTest, BadFilesAreLoggedByNameWithoutCrashing) {
  // A file and the log text it must cause. gives_room is false when there is no JSON object to
  // read at all: a missing file, bad syntax, an empty file or an array. Otherwise the loader
  // reports the bad part and still returns a room.
  struct Case {
    const char* label;
    const char* content;  // null: no file
    bool gives_room;
    const char* problem;
  };
  // These strings are named locals because the table below keeps bare c_str() pointers into them;
  // a temporary would be gone before the loop reads it.
  const std::string no_data =
      map_with_layer({{"type", "tilelayer"}, {"name", "T"}, {"width", 4}, {"height", 2}});
  // Tile 1 is from tsFixture and tile 5 from tsOther, while a layer can draw from one tileset.
  const std::string mixed = map_with_layer({{"type", "tilelayer"},
                                            {"name", "T"},
                                            {"width", 4},
                                            {"height", 2},
                                            {"data", {1, 5, 0, 0, 0, 0, 0, 0}}});
  const std::string short_data = map_with_layer(
      {{"type", "tilelayer"}, {"name", "T"}, {"width", 4}, {"height", 2}, {"data", {1, 2}}});
  const std::string bad_encoding = map_with_layer({{"type", "tilelayer"},
                                                   {"name", "T"},
                                                   {"width", 4},
                                                   {"height", 2},
                                                   {"encoding", "rot13"},
                                                   {"data", "abc"}});
  const std::string bad_base64 = map_with_layer({{"type", "tilelayer"},
                                                 {"name", "T"},
                                                 {"width", 4},
                                                 {"height", 2},
                                                 {"encoding", "base64"},
                                                 {"data", "!!!"}});
  const std::string chunks =
      map_with_layer({{"type", "tilelayer"}, {"name", "T"}, {"chunks", json::array()}});
  // Holds two separate mistakes, a text for "x" and a broken colour. Two table rows use it, so
  // both must be logged: the loader carries on after the first.
  const std::string bad_object = map_with_layer(
      {{"type", "objectgroup"},
       {"name", "I"},
       {"objects",
        {{{"id", 7},
          {"type", "oDoor"},
          {"x", "left"},
          {"y", 4},
          {"properties", {{{"name", "blend"}, {"type", "color"}, {"value", "#zz"}}}}}}}});
  const std::string objects_not_array =
      map_with_layer({{"type", "objectgroup"}, {"name", "I"}, {"objects", 3}});
  const std::string missing_sprite = map_with_layer(
      {{"type", "imagelayer"},
       {"name", "B"},
       {"image", ""},
       {"properties", {{{"name", "sprite"}, {"type", "string"}, {"value", "sNoSuchSprite"}}}}});
  const std::string bad_persistent =
      json{{"width", 2},
           {"height", 2},
           {"tilewidth", 8},
           {"tileheight", 8},
           {"properties", {{{"name", "persistent"}, {"type", "string"}, {"value", "yes"}}}}}
          .dump();
  const std::string bad_view =
      json{{"width", 2},
           {"height", 2},
           {"tilewidth", 8},
           {"tileheight", 8},
           {"properties", {{{"name", "viewW"}, {"type", "string"}, {"value", "wide"}}}}}
          .dump();
  // The syntax row breaks on its second line to check that the log gives the line number. The
  // short data row expects both counts, the 2 cells found and the 4x2 wanted.
  const Case cases[] = {
      {"missing", nullptr, false, "no such file"},
      {"syntax", "{\"width\": 4,\n \"height\": }", false, "line 2"},
      {"empty", "", false, "not valid JSON"},
      {"array", "[1, 2]", false, "should be a JSON object"},
      {"no size", "{}", true, "no usable width/tilewidth"},
      {"width type", R"({"width": "big", "height": 2, "tilewidth": 8, "tileheight": 8})", true,
       "\"width\" should be a number"},
      {"zero height", R"({"width": 2, "height": 0, "tilewidth": 8, "tileheight": 8})", true,
       "no usable height/tileheight"},
      {"layers type", R"({"width": 2, "height": 2, "tilewidth": 8, "tileheight": 8, "layers": 5})",
       true, "\"layers\" should be an array"},
      {"layer type", R"({"width": 2, "height": 2, "tilewidth": 8, "tileheight": 8,
                         "layers": [{"type": "hexagons", "name": "H"}]})",
       true, "unknown layer type \"hexagons\""},
      {"layer not object", R"({"width": 2, "height": 2, "tilewidth": 8, "tileheight": 8,
                               "layers": [7]})",
       true, "not an object"},
      {"no tile data", no_data.c_str(), true, "without \"data\""},
      {"two tilesets", mixed.c_str(), true, "more than one tileset"},
      {"short data", short_data.c_str(), true, "has 2 cells, expected 4x2"},
      {"encoding", bad_encoding.c_str(), true, "unknown tile data encoding \"rot13\""},
      {"base64", bad_base64.c_str(), true, "not valid base64"},
      {"infinite", chunks.c_str(), true, "infinite maps"},
      {"object x", bad_object.c_str(), true, "object 7: \"x\" should be a number"},
      {"object colour", bad_object.c_str(), true, "property \"blend\" is not a colour"},
      {"objects type", objects_not_array.c_str(), true, "\"objects\" should be an array"},
      {"sprite name", missing_sprite.c_str(), true, "no sprite named \"sNoSuchSprite\""},
      {"persistent", bad_persistent.c_str(), true, "\"persistent\" should be true or false"},
      {"view", bad_view.c_str(), true, "\"viewW\" should be a number"},
  };
  for (const Case& c : cases) {
    rt::log_clear();
    // The row's position in the table makes the file name, which works because c is a reference
    // into cases and not a copy. A name of its own per row also means that the missing file's path
    // is never written by another row.
    const auto file = dir.path() / (std::string("bad_") + std::to_string(&c - cases) + ".tmj");
    if (c.content) write_file(file.filename().string(), c.content);
    const auto room = rt::room_load_file(file);
    EXPECT_EQ(room.has_value(), c.gives_room) << c.label;
    // The log was cleared for this row, so the line must come from this load.
    EXPECT_TRUE(logged_for(file, c.problem))
        << c.label << ": no log line naming the file and \"" << c.problem << "\""
        << (rt::log_lines().empty() ? "" : "; got: " + rt::log_lines().front());
  }
}

TEST_F(TiledTest, ManifestAddsEveryListedRoomInOrder) {
  // 5 by 3 tiles of 16 pixels, which gives the 80 by 48 checked below.
  write_file("rmTiledA.tmj",
             json{{"width", 5}, {"height", 3}, {"tilewidth", 16}, {"tileheight", 16}}.dump());
  write_file("rmTiledBroken.tmj", "{ not json");
  const auto order = write_file("rooms.json", R"(["rmTiledA", "rmTiledNoMap", "rmTiledBroken"])");
  // The return value counts the rooms added. A name without a map and one with a broken map both
  // count, and both keep their place in the order.
  EXPECT_EQ(rt::rooms_manifest_load(order, dir.path()), 3);
  // A missing map is known at once; a broken one only once the room's data is asked for.
  EXPECT_TRUE(logged("room rmTiledNoMap: no usable map"));
  // Must come before the room_def call on rmTiledBroken, since that call reads the map and writes
  // this very line.
  EXPECT_FALSE(logged("room rmTiledBroken: no usable map"));
  const rt::Room a = rt::room_get_index("rmTiledA");
  ASSERT_TRUE(a.valid());
  EXPECT_EQ(rt::room_next(a), rt::room_get_index("rmTiledNoMap"));
  EXPECT_EQ(rt::room_next(rt::room_next(a)), rt::room_get_index("rmTiledBroken"));
  EXPECT_EQ(rt::room_def(a)->width, 80);
  EXPECT_EQ(rt::room_def(a)->height, 48);
  // A room without a usable map still has a definition: the default size of 320 by 180.
  const rt::RoomDef* empty = rt::room_def(rt::room_get_index("rmTiledNoMap"));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->width, 320);
  EXPECT_EQ(empty->height, 180);
  // Asking for the definition triggers the read. The room keeps the name from the order file and
  // falls back to the default size, and the failure is logged twice, once by room name and once by
  // file.
  const rt::RoomDef* broken = rt::room_def(rt::room_get_index("rmTiledBroken"));
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->name, "rmTiledBroken");
  EXPECT_EQ(broken->width, 320);
  EXPECT_TRUE(logged("room rmTiledBroken: no usable map"));
  EXPECT_TRUE(logged_for(dir.path() / "rmTiledBroken.tmj", "not valid JSON"));
}

// Start-up reads no map: each is read the first time its room is entered or asked about, and
// kept. A map changed on disk after that is not read again, and one broken on disk after
// start-up says so as its room is entered.
TEST_F(TiledTest, MapsAreReadWhenTheirRoomIsFirstNeeded) {
  // Builds a map of w by 12 tiles of 16 pixels. The width tells which version of the file was
  // read: 30 gives 480, 50 gives 800 and 60 gives 960.
  auto map = [](int w, bool persistent) {
    return json{{"width", w},
                {"height", 12},
                {"tilewidth", 16},
                {"tileheight", 16},
                {"properties", json::array({{{"name", "persistent"},
                                             {"type", "bool"},
                                             {"value", persistent}}})}}
        .dump();
  };
  write_file("rmLazyA.tmj", map(30, true));
  write_file("rmLazyB.tmj", map(40, false));
  const auto order = write_file("rooms.json", R"(["rmLazyA", "rmLazyB"])");
  EXPECT_EQ(rt::rooms_manifest_load(order, dir.path()), 2);
  // Both maps change after start-up: what a room shows is what its file holds when first read.
  write_file("rmLazyA.tmj", map(50, true));
  write_file("rmLazyB.tmj", "{ broken after start-up");
  // From here to the check before start(b), nothing may be logged: looking up both rooms by name
  // must not read rmLazyB, which is broken by now.
  rt::log_clear();
  const rt::Room a = rt::room_get_index("rmLazyA"), b = rt::room_get_index("rmLazyB");
  EXPECT_TRUE(rt::room_get_persistent(a));  // the map's own flag, read on the question
  // 800 and not 480, so the first version of the map was not read when the order was loaded.
  EXPECT_EQ(rt::room_def(a)->width, 50 * 16);
  // Changes both the width and the persistent flag, so a second read would show in either of the
  // two checks that follow.
  write_file("rmLazyA.tmj", map(60, false));
  EXPECT_EQ(rt::room_def(a)->width, 50 * 16) << "a map is read once and kept";
  EXPECT_TRUE(rt::room_get_persistent(a));
  EXPECT_TRUE(rt::log_lines().empty()) << rt::log_lines().front();

  // Entering the room is the first thing that needs its map. The broken file does not stop the
  // entry: the room keeps its name and has the default width.
  start(b);
  EXPECT_EQ(rt::room_get_name(rt::room()), "rmLazyB");
  EXPECT_EQ(rt::room_width(), 320);
  EXPECT_TRUE(logged("room rmLazyB: no usable map"));
}

TEST_F(TiledTest, BadRoomOrderFilesAddNothing) {
  // added is the number of rooms expected from the file. A file that is not a readable JSON array
  // adds none, but a bad entry inside an array costs just that entry.
  struct Case {
    const char* name;
    const char* content;
    int added;
    const char* problem;
  };
  // In entry.json the 7 is reported by its position, counted from 0, and the name after it is
  // still added, although it has no map in the directory.
  const Case cases[] = {
      {"absent.json", nullptr, 0, "no such file"},
      {"object.json", R"({"rmA": 1})", 0, "JSON array"},
      {"syntax.json", "[\"rmA\",", 0, "not valid JSON"},
      {"entry.json", R"([7, "rmTiledOrderOk"])", 1, "entry 0 should be a room name"},
  };
  for (const Case& c : cases) {
    rt::log_clear();
    const auto file = dir.path() / c.name;
    // No content means the file is not made, so the path points at nothing.
    if (c.content) write_file(c.name, c.content);
    EXPECT_EQ(rt::rooms_manifest_load(file, dir.path()), c.added) << c.name;
    EXPECT_TRUE(logged_for(file, c.problem)) << c.name;
  }
}

// Data check: every map of a room in the game's order loads without a complaint. (A room whose
// subsystem has not been laid out yet has no map and is an empty room.)
TEST_F(TiledTest, EveryGameRoomMapLoadsCleanly) {
  // Maps refer to sprites by name and an unknown name is logged, so the game's assets are loaded
  // before its maps.
  load_asset_manifests();
  for (const char* name : asset_names::kRooms) {
    // Cleared per map so that a complaint is reported against the room that caused it.
    rt::log_clear();
    const auto file =
        std::filesystem::path(GAME_ASSET_DIR) / "rooms" / (std::string(name) + ".tmj");
    if (!std::filesystem::exists(file)) continue;
    const auto room = rt::room_load_file(file);
    // An unreadable map ends the whole test, as room is dereferenced below; a mere log line fails
    // the check but lets the remaining maps be tried.
    ASSERT_TRUE(room.has_value()) << name;
    EXPECT_TRUE(rt::log_lines().empty()) << name << ": " << rt::log_lines().front();
    EXPECT_GT(room->width, 0);
    EXPECT_GT(room->height, 0);
  }
}

TEST_F(TiledTest, StartRoomHasABackgroundAndAnInstancesLayer) {
  const auto room =
      rt::room_load_file(std::filesystem::path(GAME_ASSET_DIR) / "rooms" / "rmStart.tmj");
  ASSERT_TRUE(room.has_value());
  EXPECT_EQ(room->width, 320);
  EXPECT_EQ(room->height, 180);
  // Both layers are indexed below, so the count is asserted first.
  ASSERT_EQ(room->layers.size(), 2u);
  EXPECT_EQ(room->layers[0].kind, rt::LayerKind::Background);
  EXPECT_TRUE(room->layers[0].has_colour);
  EXPECT_EQ(room->layers[1].name, "Instances");
  EXPECT_EQ(room->layers[1].kind, rt::LayerKind::Instances);
  // The smaller depth is nearer the viewer, so instances are drawn over the background colour.
  EXPECT_LT(room->layers[1].depth, room->layers[0].depth);
}

}  // namespace
