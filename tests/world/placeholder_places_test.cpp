// What a new player sees where they must read or aim at something before the art exists, read
// from the game's own picture of the frame: the cursor setup's three buttons, the heartbeat
// screen's buttons and the browser's way back, the desktop's six icons (the game's own glitching),
// the paint program's palette, the garden show's ring closing on its mark round its key, and
// Rida's room with Rida and the things her remarks are about. Last, a walk through every room of
// the room order lists the sprites on the screen that a player must read but that still draw as
// a plain box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "assets/names.h"
#include "chases/oGameOver.h"
#include "cursor/oBunnyIcon.h"
#include "flashlight/oHouseCTS.h"
#include "flashlight/oSpirit.h"
#include "minigames/oTutorialTry.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "runtime/src/assets/placeholder_art.h"
#include "runtime/src/gfx/raster.h"
#include "runtime/view.h"
#include "support/param_name.h"
#include "support/screen_reading.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using test::Area;
using test::Box;
using test::Count;
using test::Drawn;
using test::Ink;
using test::Near;
using test::OnScreen;
using test::Rgb;
using test::rgb;

// The face of a raised button: a bright blue, which no box of the interface has.
bool ButtonFace(Rgb c) {
  return c.b > 150 && c.b > c.r + 50;
}

class Places : public WorldTest {
 protected:
  void TearDown() override {
    rt::gfx::sprites_drawn_watch(false);
    WorldTest::TearDown();
  }

  // The game's room as a player enters it, settled for some frames.
  void enter(const std::string& room, int frames) {
    start_in_game_room(room);
    if (HasFatalFailure()) return;
    step(frames);
  }

  // The next frame's sprites on the screen (what went onto other surfaces is left out).
  std::vector<Drawn> drawn_next_frame() {
    return test::DrawnInFrame(screen(), [&] { step(1); });
  }
};

// --- Buttons --------------------------------------------------------------------------------------

struct ButtonAt {
  double x, y, w, h;     // in the room
  bool caption;          // a word on it
  Rgb sign{-1, -1, -1};  // the colour of the sign on it, if it has one
};

struct ButtonsCase {
  const char* room;
  int frames;
  std::vector<ButtonAt> buttons;
};
std::string RowName(const ButtonsCase& c) { return c.room; }
void PrintTo(const ButtonsCase& c, std::ostream* os) { *os << c.room; }

class ButtonsShow : public Places, public ::testing::WithParamInterface<ButtonsCase> {};

// Where a screen's zones are its buttons, each is drawn as a button (a bright face, a dark rim),
// with its word or its sign, in front of everything else.
TEST_P(ButtonsShow, WhereTheScreenTakesClicks) {
  const ButtonsCase& c = GetParam();
  enter(c.room, c.frames);
  ASSERT_FALSE(HasFatalFailure());
  const rt::Image& img = screen();
  for (const ButtonAt& b : c.buttons) {
    SCOPED_TRACE(::testing::Message() << "button at " << b.x << ", " << b.y);
    const Box box = OnScreen(img, b.x, b.y, b.w, b.h);
    ASSERT_GT(Area(box), 0);
    EXPECT_GT(Count(img, box, ButtonFace), Area(box) / 4) << "no button's face";
    const Box inner{box.x0 + 2, box.y0 + 2, box.x1 - 2, box.y1 - 2};
    if (b.caption) {
      EXPECT_GE(Count(img, inner, Ink), 8) << "no word on it";
    }
    if (b.sign.r >= 0) {
      EXPECT_GE(Count(img, inner, Near(b.sign)), 6) << "no sign on it";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ButtonsShow,
    ::testing::Values(
        // The panel's slower, faster and done buttons, where the screen's three zones are.
        ButtonsCase{"CURSORSETUP", 30,
                    {{18, 40, 22, 40, false, {230, 150, 60}},
                     {64, 40, 22, 40, false, {110, 200, 110}},
                     {18, 80, 68, 16, true}}},
        // Show, hide and close.
        ButtonsCase{"PCHEARTBEAT", 30,
                    {{40, 150, 32, 16, true}, {80, 150, 32, 16, true}, {296, 4, 20, 20, false, {230, 70, 60}}}},
        // The page's way back to the desktop.
        ButtonsCase{"PCINTERNET", 30, {{8, 8, 56, 16, true}}}),
    test::NameRows{});

// --- The desktop ------------------------------------------------------------------------------

// Each of the six icons shows its own sign (paint, browser, heartbeat, the photo, shutting down,
// the game), so no two look alike (the game's icon torn as it glitches: aim_places_test.cpp).
TEST_F(Places, DesktopIconsEachSayWhatTheyAre) {
  enter("PCINTRO", 60);
  ASSERT_FALSE(HasFatalFailure());
  struct Icon {
    const char* what;
    double x, y, size;  // the icon's middle and side in the room
    Rgb sign;
  };
  const Icon kIcons[] = {{"paint", 40, 40, 24, {230, 60, 60}},      {"browser", 40, 80, 24, {70, 140, 220}},
                         {"heartbeat", 40, 120, 24, {220, 50, 70}}, {"photo", 280, 40, 24, {140, 200, 240}},
                         {"shut down", 284, 150, 20, {230, 80, 60}}, {"the game", 157, 63, 28, {236, 232, 236}}};
  std::vector<std::vector<rt::Pixel>> pictures;
  for (const Icon& i : kIcons) {
    SCOPED_TRACE(i.what);
    const Box b = OnScreen(screen(), i.x - i.size / 2, i.y - i.size / 2, i.size, i.size);
    EXPECT_GE(Count(screen(), b, Near(i.sign, 24)), 6) << "its sign is not there";
    std::vector<rt::Pixel> p;
    for (int y = b.y0; y < b.y0 + 18 && y < b.y1; ++y)
      for (int x = b.x0; x < b.x0 + 18 && x < b.x1; ++x) p.push_back(screen().at(x, y));
    pictures.push_back(p);
  }
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_NE(pictures[a], pictures[b]) << kIcons[a].what << " and " << kIcons[b].what << " look the same";
}

// The palette's eight cells show their eight colours (the last the rainbow), the tools their
// tools; a dab of the brush is a round blob of its colour, not a box's outline.
TEST_F(Places, PaintPaletteShowsItsColoursAndTheBrushLaysBlobs) {
  enter("PCPAINT", 30);
  ASSERT_FALSE(HasFatalFailure());
  const Rgb kColours[] = {{224, 48, 48}, {240, 144, 40}, {240, 220, 60}, {70, 190, 80},
                          {60, 120, 230}, {150, 80, 200}, {32, 32, 32}};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const Box cell = OnScreen(screen(), 64 + 24 * k + 4, 8, 12, 12);
    EXPECT_GT(Count(screen(), cell, Near(kColours[k], 24)), Area(cell) * 3 / 4);
  }
  const Box rainbow = OnScreen(screen(), 64 + 24 * 7 + 4, 8, 12, 12);
  EXPECT_GT(Count(screen(), rainbow, Near({230, 50, 50}, 24)), 4);
  EXPECT_GT(Count(screen(), rainbow, Near({60, 120, 230}, 24)), 4);
  const Box brush = OnScreen(screen(), 4, 40, 20, 20);
  EXPECT_GE(Count(screen(), brush, Near({230, 60, 60}, 24)), 4) << "the brush cell shows no brush";

  // A dab: full in its middle, clear at its corners.
  const rt::SpriteData* dab = rt::sprite_data(sPaintDab);
  ASSERT_NE(dab, nullptr);
  const rt::Image& red = dab->frames[0];
  EXPECT_EQ(rt::pixel_alpha(red.at(0, 0)), 0);
  EXPECT_EQ(rt::pixel_alpha(red.at(red.width / 2, red.height / 2)), 255);
  EXPECT_TRUE(Near(kColours[0], 24)(rgb(red.at(red.width / 2, red.height / 2))));
}

// --- The garden show's ring ------------------------------------------------------------------

// "Press the key shown as the ring closes on the mark!": the key shows as a keycap in the middle,
// the gold mark round it, and the white ring closes in on the mark over its frames.
TEST_F(Places, TheGardenShowsRingClosesOnItsMarkRoundTheKey) {
  enter("qmrTask1", 1);
  ASSERT_FALSE(HasFatalFailure());
  oButtonTutorial* ring = nullptr;
  for (int n = 0; n < 1500 && !(ring = rt::instance_first<oButtonTutorial>()); ++n) step(1);
  ASSERT_NE(ring, nullptr) << "no ring came";
  // The mean distance of the ring's white from the middle, outside the keycap.
  auto ring_radius = [&](double& gold) {
    const Box b = OnScreen(screen(), ring->x - 16, ring->y - 16, 32, 32);
    const double cx = (b.x0 + b.x1) / 2.0, cy = (b.y0 + b.y1) / 2.0;
    double sum = 0, gold_sum = 0;
    int n = 0, g = 0;
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d < 7) continue;
        const Rgb c = rgb(screen().at(x, y));
        if (Ink(c)) sum += d, ++n;
        if (Near({255, 214, 72}, 30)(c)) gold_sum += d, ++g;
      }
    gold = g ? gold_sum / g : -1;
    return n ? sum / n : -1;
  };
  for (int n = 0; n < 200 && ring->image_index >= 2; ++n) step(1);
  ASSERT_LT(ring->image_index, 3);
  double gold_early = 0, gold_late = 0;
  const double early = ring_radius(gold_early);
  const Box key = OnScreen(screen(), ring->x - 5, ring->y - 5, 10, 10);
  EXPECT_GE(Count(screen(), key, Near({118, 124, 142}, 20)), 6) << "no keycap in the middle";
  for (int n = 0; n < 200 && ring->image_index < 9; ++n) step(1);
  ASSERT_GE(ring->image_index, 9);
  ASSERT_LT(ring->image_index, 11);
  const double late = ring_radius(gold_late);
  ASSERT_GT(gold_early, 0) << "no mark";
  ASSERT_GT(early, 0) << "no ring";
  EXPECT_GT(early, gold_early + 2) << "the ring starts outside the mark";
  EXPECT_NEAR(late, gold_late, 2.0) << "on the hit frames the ring lies on the mark";
}

// --- Rida's room ----------------------------------------------------------------------------------

// Rida is drawn as Rida (a figure in her colour), and each thing her remarks are about is drawn
// where its talk zone is, as what it is.
TEST_F(Places, RidasRoomShowsRidaAndWhatSheCanLookAt) {
  enter("lvHouse", 30);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<Drawn> drawn = drawn_next_frame();
  auto find = [&](const std::string& name) -> const Drawn* {
    for (const Drawn& d : drawn)
      if (d.name == name) return &d;
    return nullptr;
  };
  const Drawn* sleeping = find("sPlayerSleep");
  ASSERT_NE(sleeping, nullptr);
  EXPECT_GE(Count(screen(), sleeping->box, Near({226, 110, 160}, 50)), 20) << "Rida is not drawn as Rida";

  struct Thing {
    const char* zone;
    double x, y, w, h;  // the talk zone in the room
    Rgb sign;
  };
  const Thing kThings[] = {{"plushie", 200, 30, 30, 30, {196, 140, 90}},
                           {"rain", 300, 30, 40, 30, {150, 120, 90}},
                           {"books", 30, 180, 40, 40, {180, 60, 60}},
                           {"device", 260, 250, 40, 30, {120, 200, 210}}};
  // The camera is held still over each in turn, as a player walking there would see it.
  rt::instance_destroy_all<oCamera>();
  for (const Thing& t : kThings) {
    SCOPED_TRACE(t.zone);
    rt::view().x = std::clamp(t.x + t.w / 2 - 160, 0.0, 480.0 - 320);
    rt::view().y = std::clamp(t.y + t.h / 2 - 90, 0.0, 320.0 - 180);
    step(1);
    // The thing stands on its zone or just above it (the rain behind the window in the wall).
    const Box around = OnScreen(screen(), t.x - 4, t.y - 24, t.w + 8, t.h + 28);
    EXPECT_GE(Count(screen(), around, Near(t.sign, 24)), 8) << "nothing drawn where the zone is";
  }
}

// Rida asleep lies in her bed: the picture of her is wider than it is tall, as someone lying down
// is, not a figure standing in the middle of the room.
TEST_F(Places, RidaAsleepLiesInHerBed) {
  enter("lvHouse", 30);
  ASSERT_FALSE(HasFatalFailure());
  const oHouseCTS* bed = rt::instance_first<oHouseCTS>();
  ASSERT_NE(bed, nullptr);
  ASSERT_EQ(bed->sprite_index, rt::sprite_find("sPlayerSleep"));
  const Drawn* sleeping = nullptr;
  const std::vector<Drawn> drawn = drawn_next_frame();
  for (const Drawn& d : drawn)
    if (d.name == "sPlayerSleep") sleeping = &d;
  ASSERT_NE(sleeping, nullptr);
  // The span of her colour inside her picture.
  const auto is_rida = Near({226, 110, 160}, 50);
  int x0 = screen().width, x1 = -1, y0 = screen().height, y1 = -1;
  for (int y = sleeping->box.y0; y < sleeping->box.y1; ++y)
    for (int x = sleeping->box.x0; x < sleeping->box.x1; ++x)
      if (is_rida(rgb(screen().at(x, y)))) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  ASSERT_GE(x1, x0) << "Rida is not drawn";
  const int wide = x1 - x0 + 1, tall = y1 - y0 + 1;
  EXPECT_GT(wide * 2, tall * 3) << "drawn " << wide << " wide and " << tall << " tall: standing, not lying";
}

// --- Lights ---------------------------------------------------------------------------------------

// A light drawn on the next frame shows as a pool of light: brightest in its middle, and round, so
// its sprite's corners leave the picture under them as it is just outside them.
void ExpectAPoolOfLight(const std::vector<Drawn>& drawn, const rt::Image& img, const std::string& sprite) {
  const Drawn* pool = nullptr;
  for (const Drawn& d : drawn)
    if (d.name == sprite) pool = &d;
  ASSERT_NE(pool, nullptr) << sprite << " is not drawn";
  const Box& b = pool->box;
  ASSERT_GT(b.x0, 2);
  ASSERT_GT(b.y0, 2);
  ASSERT_LT(b.x1, img.width - 2);
  ASSERT_LT(b.y1, img.height - 2);
  auto lum = [&](int x, int y) {
    const Rgb c = rgb(img.at(x, y));
    return (c.r + c.g + c.b) / 3;
  };
  const int middle = lum((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
  EXPECT_GT(middle, lum(b.x0 - 2, b.y0 - 2) + 80) << "no light in its middle";
  EXPECT_GT(middle, lum(b.x0 + (b.x1 - b.x0) / 4, (b.y0 + b.y1) / 2)) << "not brightest in its middle";
  for (const auto& [x, y, out_x, out_y] :
       {std::array{b.x0 + 1, b.y0 + 1, b.x0 - 2, b.y0 - 2}, std::array{b.x1 - 2, b.y0 + 1, b.x1 + 1, b.y0 - 2},
        std::array{b.x0 + 1, b.y1 - 2, b.x0 - 2, b.y1 + 1}, std::array{b.x1 - 2, b.y1 - 2, b.x1 + 1, b.y1 + 1}})
    EXPECT_LE(std::abs(lum(x, y) - lum(out_x, out_y)), 12) << "a box of light, not a pool, at " << x << ", " << y;
}

// The game-over light, once the end of the picture lights it.
TEST_F(Places, TheGameOverLightIsAPoolOfLight) {
  enter("GAMEOVER", 1);
  ASSERT_FALSE(HasFatalFailure());
  for (int n = 0; n < 400 && !rt::instance_exists<oGameOver>(); ++n) step(1);
  ASSERT_TRUE(rt::instance_exists<oGameOver>());
  tap(rt::Key::Z);
  const oLightGameOver* light = rt::instance_first<oLightGameOver>();
  ASSERT_NE(light, nullptr);
  for (int n = 0; n < 150 && light->a < 1; ++n) step(1);
  ASSERT_GE(light->a, 1) << "the light did not come on";
  ExpectAPoolOfLight(drawn_next_frame(), screen(), "sLightGameOver");
}

// The spirit's light in the yard, where the spirit stands at the start, the camera held over it
// as a player walking there would see it.
TEST_F(Places, TheSpiritsLightIsAPoolOfLight) {
  enter("lvHouseOutside", 30);
  ASSERT_FALSE(HasFatalFailure());
  const oSpiritLight* light = rt::instance_first<oSpiritLight>();
  ASSERT_NE(light, nullptr);
  rt::instance_destroy_all<oCamera>();
  rt::view().x = light->x - rt::view_w() / 2;
  rt::view().y = light->y - rt::view_h() / 2;
  step(1);
  ExpectAPoolOfLight(drawn_next_frame(), screen(), "sSpiritLight");
}

// --- Dark rooms -----------------------------------------------------------------------------------

struct DarkCase {
  const char* name;
  const char* room;
  int frames;
};
void PrintTo(const DarkCase& c, std::ostream* os) { *os << c.name; }

class DarkRoomShows : public Places, public ::testing::WithParamInterface<DarkCase> {};

// A dark room stays dark, but its ground still shows, as the art's would: across the view, away
// from the Hand, three parts in four of the screen have shapes in them (joints, boards, clods, blades)
// that stand out above near-black, not one flat colour.
TEST_P(DarkRoomShows, ItsGroundThroughTheDark) {
  const DarkCase& c = GetParam();
  enter(c.room, c.frames);
  ASSERT_FALSE(HasFatalFailure());
  const rt::Image& img = screen();
  auto lum = [&](int x, int y) {
    const Rgb p = rgb(img.at(x, y));
    return (p.r + p.g + p.b) / 3;
  };
  // The Hand's own place is left out: it is no part of the room.
  int hx = -1000, hy = -1000;
  if (const oMousePlayer* h = rt::instance_first<oMousePlayer>()) {
    const Box at = OnScreen(img, h->x, h->y, 0, 0);
    hx = at.x0, hy = at.y0;
  }
  constexpr int kCell = 20, kEdge = 10, kEdgesInACell = 6, kAboveBlack = 30;
  int cells = 0, showing = 0;
  std::vector<int> levels;
  for (int cy = 0; cy + kCell <= img.height; cy += kCell)
    for (int cx = 0; cx + kCell <= img.width; cx += kCell) {
      if (std::abs(cx + kCell / 2 - hx) < 2 * kCell && std::abs(cy + kCell / 2 - hy) < 2 * kCell) continue;
      ++cells;
      int edges = 0, brightest = 0;
      for (int y = cy; y < cy + kCell; ++y)
        for (int x = cx; x < cx + kCell; ++x) {
          const int l = lum(x, y);
          levels.push_back(l);
          brightest = std::max(brightest, l);
          if (x + 1 < cx + kCell && std::abs(l - lum(x + 1, y)) >= kEdge) ++edges;
          if (y + 1 < cy + kCell && std::abs(l - lum(x, y + 1)) >= kEdge) ++edges;
        }
      showing += edges >= kEdgesInACell && brightest >= kAboveBlack;
    }
  ASSERT_GT(cells, 100);
  EXPECT_GE(showing * 4, cells * 3) << showing << " of " << cells << " parts of the view show anything";
  // Away from its lights the room keeps its dark: a quarter of the view is dimmer than this.
  constexpr int kDim = 70;
  std::nth_element(levels.begin(), levels.begin() + static_cast<long>(levels.size() / 4), levels.end());
  EXPECT_LT(levels[levels.size() / 4], kDim) << "the room is no longer dark";
}

INSTANTIATE_TEST_SUITE_P(Rooms, DarkRoomShows,
                         ::testing::Values(DarkCase{"TheWellInside", "lvGardenWell1", 60},
                                           DarkCase{"TheWellsHallway", "lvGardenWellHallway", 60},
                                           DarkCase{"TheStormDay", "lvGardenDay2Start", 60},
                                           DarkCase{"TheNightWoodsByTheLake", "lvWoodsLake1", 60},
                                           DarkCase{"TheBasement", "lvRidaBasement1", 60},
                                           DarkCase{"TheBasementSneak", "lvRidaBasementSneak", 60}),
                         [](const ::testing::TestParamInfo<DarkCase>& i) { return std::string(i.param.name); });

// --- The walk through every room -----------------------------------------------------------------

// A frame that says nothing: every pixel opaque and each row inside its edge no more than two
// colours (a bordered box's gradient), so no word, sign or shape is in it.
bool PlainBox(const rt::Image& f) {
  if (f.width < 4 || f.height < 4) return false;
  for (rt::Pixel p : f.pixels)
    if (rt::pixel_alpha(p) == 0) return false;
  for (int y = 2; y < f.height - 2; ++y) {
    std::set<rt::Pixel> row;
    for (int x = 2; x < f.width - 2; ++x) row.insert(f.at(x, y));
    if (row.size() > 2) return false;
  }
  return true;
}

std::vector<std::string> RoomOrder() {
  std::ifstream in(std::filesystem::path(GAME_ASSET_DIR) / "rooms.json");
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> rooms;
  if (doc.is_array())
    for (const auto& r : doc)
      if (r.is_string()) rooms.push_back(r.get<std::string>());
  return rooms;
}

// The placeholder rule itself, on a small fixture: a button whose kind says it is one is not a
// plain box, the same box with no kind is.
TEST(PlainBoxes, AreToldApartFromWhatSaysWhatItIs) {
  rt::SpriteDef plain;
  plain.name = "sFixtureBox";
  plain.width = 32;
  plain.height = 16;
  EXPECT_TRUE(PlainBox(rt::placeholder::make_sprite_frame(plain, 0)));
  rt::SpriteDef button = plain;
  button.kind = "button";
  button.captions = {"Go"};
  EXPECT_FALSE(PlainBox(rt::placeholder::make_sprite_frame(button, 0)));
}

// Every room of the room order, entered as the game enters it and given a moment: no sprite on
// the screen whose kind a player must read (a button, a key, a prompt, a figure, ...) draws as a
// plain box, and every plain box on the screen is one the manifest says may stay plain (an
// interface box that text sits inside, or scenery).
TEST_F(Places, NoRoomShowsAPlainBoxAPlayerMustRead) {
  constexpr int kSettleFrames = 90;
  std::map<std::string, std::string> faults;  // sprite -> the first room it was seen in
  int placeholders_seen = 0;
  for (const std::string& room : RoomOrder()) {
    if (room == "rmStart") continue;
    start_in_game_room(room);
    if (HasFatalFailure()) return;
    step(kSettleFrames);
    for (const Drawn& d : drawn_next_frame()) {
      if (!d.placeholder) continue;
      ++placeholders_seen;
      const rt::SpriteData* sd = rt::sprite_data(rt::sprite_find(d.name));
      if (!sd || d.frame < 0 || d.frame >= static_cast<int>(sd->frames.size())) continue;
      if (!PlainBox(sd->frames[static_cast<size_t>(d.frame)])) continue;
      const std::string& kind = sd->def.kind;
      if (kind == "box" || kind == "scenery") continue;
      faults.emplace(d.name + (kind.empty() ? " (no kind)" : " (" + kind + ")"), room);
    }
  }
  EXPECT_GT(placeholders_seen, 100);
  std::string list;
  for (const auto& [sprite, room] : faults) list += "\n  " + sprite + " in " + room;
  EXPECT_TRUE(faults.empty()) << faults.size() << " plain boxes a player must read:" << list;
}

}  // namespace
}  // namespace worldtest
