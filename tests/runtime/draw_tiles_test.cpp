// A tile layer drawn in a frame shows exactly what drawing every one of its cells would show,
// through any view (offset by fractions, zoomed in and out, turned), with the layer moved and the
// tileset's origin away from its corner: the cells a frame leaves out are only ones that could
// not reach a pixel.
#include <string>
#include <vector>

#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/src/gfx/context.h"
#include "runtime/view.h"
#include "support/harness.h"
#include "support/param_name.h"

namespace {

constexpr int kTile = 8;
constexpr int kColumns = 60, kRows = 40;  // 480 x 320 room pixels of tiles
constexpr rt::Colour kBackground = 0x402010;

struct TilesCase {
  std::string name;
  rt::View view;
  double layer_x = 0, layer_y = 0;
  int xorigin = 0, yorigin = 0;
};

std::string RowName(const TilesCase& c) { return c.name; }
void PrintTo(const TilesCase& c, std::ostream* os) { *os << RowName(c); }

// Four 8x8 frames whose texels all differ, so a tile one pixel off shows.
rt::Image tile_strip() {
  rt::Image strip(kTile * 4, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile * 4; ++x)
      strip.at(x, y) = rt::make_pixel(rt::make_colour_rgb(x * 8, y * 30, (x / kTile) * 60), 255);
  return strip;
}

class TileLayer : public test::RuntimeTest, public ::testing::WithParamInterface<TilesCase> {};

TEST_P(TileLayer, ShowsWhatDrawingEveryCellShows) {
  const TilesCase& c = GetParam();
  const std::filesystem::path png = save_dir() / "tsTest.png";
  ASSERT_TRUE(rt::image_save_png(tile_strip(), png));
  rt::SpriteDef ts;
  ts.name = "tsTest";
  ts.width = ts.height = kTile;
  ts.frames = 4;
  ts.xorigin = c.xorigin;
  ts.yorigin = c.yorigin;
  ts.file = png.string();
  const rt::Sprite tileset = rt::sprite_add(ts);

  rt::RoomDef def;
  def.name = "rmTiles";
  def.width = kColumns * kTile;
  def.height = kRows * kTile;
  def.background = kBackground;
  rt::LayerDef tiles;
  tiles.name = "Tiles";
  tiles.kind = rt::LayerKind::Tiles;
  tiles.x = c.layer_x;
  tiles.y = c.layer_y;
  tiles.tiles.tileset = tileset;
  tiles.tiles.tile_w = tiles.tiles.tile_h = kTile;
  tiles.tiles.columns = kColumns;
  tiles.tiles.rows = kRows;
  // A pattern with gaps: cell value 0 is empty, else frame value - 1.
  for (int r = 0; r < kRows; ++r)
    for (int col = 0; col < kColumns; ++col)
      tiles.tiles.cells.push_back((r * 7 + col * 3) % 5);
  def.layers.push_back(tiles);
  start(add_room(std::move(def)));
  rt::view() = c.view;
  step();

  // Every cell drawn one by one through the same view onto a picture of the same size.
  const rt::Image& app = rt::gfx::application_image();
  rt::Image expected(app.width, app.height);
  rt::gfx::push_target(&expected, rt::gfx::view_transform(c.view, app.width, app.height));
  rt::draw_clear(kBackground);
  for (int r = 0; r < kRows; ++r)
    for (int col = 0; col < kColumns; ++col) {
      const int cell = (r * 7 + col * 3) % 5;
      if (cell > 0)
        rt::draw_sprite(tileset, cell - 1, c.layer_x + col * kTile, c.layer_y + r * kTile);
    }
  rt::gfx::pop_target();

  int differ = 0, tiled = 0;
  for (size_t k = 0; k < app.pixels.size(); ++k) {
    differ += app.pixels[k] != expected.pixels[k];
    tiled += expected.pixels[k] != rt::make_pixel(kBackground, 255);
  }
  EXPECT_EQ(differ, 0) << "pixels unlike every cell drawn";
  EXPECT_GT(tiled, 0) << "no tile in sight, so the case proves nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Views, TileLayer,
    ::testing::Values(TilesCase{"AtTheCorner", {0, 0, 320, 180, 0}},
                      TilesCase{"OffsetByFractions", {37.25, 21.6, 320, 180, 0}},
                      TilesCase{"ZoomedIn", {100.5, 60, 80, 45, 0}},
                      TilesCase{"ZoomedOut", {-20, -30, 640, 360, 0}},
                      TilesCase{"Turned", {80, 70, 320, 180, 30}},
                      TilesCase{"TurnedAndZoomedOut", {40, 20, 480, 270, 75}},
                      TilesCase{"PastTheGridEdge", {300, 220, 320, 180, 0}},
                      TilesCase{"LayerMoved", {50, 40, 320, 180, 0}, -13.5, 9.25},
                      TilesCase{"OriginOffTheCorner", {61, 33, 320, 180, 0}, 0, 0, 7, -6},
                      TilesCase{"OriginFarOff", {61, 33, 320, 180, 0}, 0, 0, -20, 30}),
    test::NameRows());

}  // namespace
