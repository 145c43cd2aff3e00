// The 8-bit maze and the rift in their own rooms: the butterflies hold the figure until the last of
// them has waited, whatever their order; walls start the maze again; a key held through an exit
// does not carry the figure on; straight and diagonal steps;
// the rift's click, its sequence and the way on to the in-fiction title; a picture of a maze screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cursor/maze.h"
#include "cursor/oMouse.h"
#include "cursor/rift.h"
#include "pc_fixture.h"
#include "support/golden.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/physics.h"
#include "support/param_name.h"

namespace pctest {
namespace {

namespace fs = std::filesystem;

struct ReleaseCase {
  const char* name;
  const char* room;
  rt::Key key;  // the first step of the screen's way, clear of its walls
  std::vector<std::string> butterflies;  // made afresh in this order; empty: as laid out
  int released;  // frames the figure is held
};
std::string RowName(const ReleaseCase& c) {
  return c.name;
}
void PrintTo(const ReleaseCase& c, std::ostream* os) {
  *os << RowName(c);
}

class MazeRelease : public PcTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The figure waits for the longest wait of the screen, not for whichever butterfly steps last.
TEST_P(MazeRelease, TheFigureIsHeldUntilEveryButterflyHasWaited) {
  const ReleaseCase& c = GetParam();
  enter(c.room);
  if (!c.butterflies.empty()) {
    rt::instance_destroy_all<oMazeButterfly>();
    for (const std::string& b : c.butterflies)
      rt::instance_create_layer(50, 50, "Instances", *rt::object_find(b));
  }
  const oMousePlayerSmall* fig = rt::instance_first<oMousePlayerSmall>();
  ASSERT_NE(fig, nullptr);
  const double x0 = fig->x, y0 = fig->y;
  press(c.key);
  const int held = until([&] { return fig->x != x0 || fig->y != y0; }, 400);
  // Released in the butterflies' step of that frame, the figure moves in the next.
  EXPECT_EQ(held, c.released + 1);
  EXPECT_EQ(here(), c.room);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MazeRelease,
    ::testing::Values(
        ReleaseCase{"FirstScreenAsLaidOut", "PCINTROMAZE", rt::Key::Up, {}, 150},
        ReleaseCase{"FirstScreenRealButterflyFirst",
                    "PCINTROMAZE",
                    rt::Key::Up,
                    {"oButterfly8BIT", "oButterfly8BITFake", "oButterfly8BITSide"},
                    150},
        ReleaseCase{"FirstScreenDecoysFirst",
                    "PCINTROMAZE",
                    rt::Key::Up,
                    {"oButterfly8BITFake", "oButterfly8BITSide", "oButterfly8BIT"},
                    150},
        ReleaseCase{"SecondScreen", "PCINTROMAZE1", rt::Key::Right, {}, 10},
        ReleaseCase{"FifthScreenTwoButterflies", "PCINTROMAZE4", rt::Key::Up, {}, 10}),
    test::NameRows());

TEST_F(PcTest, AWallOfTheLastScreenStartsTheWholeMazeAgain) {
  enter("PCINTROMAZE8");
  step(15);
  press(rt::Key::Down);  // the way goes right; below is wall
  EXPECT_GE(until([&] { return here() == "PCINTROMAZE"; }, 30), 0);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aStop")));
}

// The way through each maze screen, from its start: a key and how many 20-pixel cells it is held.
struct Leg {
  rt::Key key;
  int cells;
};
struct CarryCase {
  const char* name;
  const char* room;
  const char* next;
  int wait;               // frames the butterflies of the screen hold the figure, with a margin
  std::vector<Leg> way;   // the last leg ends in the exit
  rt::Key next_first;     // the first step of the next screen's way
};
std::string RowName(const CarryCase& c) {
  return c.name;
}
void PrintTo(const CarryCase& c, std::ostream* os) {
  *os << RowName(c);
}

class MazeCarry : public PcTest, public ::testing::WithParamInterface<CarryCase> {};

// Each screen's start lies a step from a wall in the direction its way came in by, so the key
// still held from the last exit must not carry the figure on: it waits for that key to be let
// go, while a key pressed anew moves it, and that key, pressed anew, walks it into the wall and
// back to the first screen with the wall's sound.
TEST_P(MazeCarry, AKeyHeldThroughTheExitDoesNotCarryTheFigureIntoTheNextScreensWall) {
  const CarryCase& c = GetParam();
  enter(c.room);
  step(c.wait);
  for (size_t n = 0; n + 1 < c.way.size(); ++n) {
    press(c.way[n].key);
    step(c.way[n].cells * 20);
    release(c.way[n].key);
  }
  const rt::Key carried = c.way.back().key;
  press(carried);
  ASSERT_GE(until([&] { return here() == c.next; }, c.way.back().cells * 20 + 20), 0)
      << "the way did not reach the exit";
  const oMousePlayerSmall* fig = rt::instance_first<oMousePlayerSmall>();
  ASSERT_NE(fig, nullptr);
  const double x0 = fig->x, y0 = fig->y;
  step(60);  // long past the butterflies' hold, the key still down
  ASSERT_EQ(here(), c.next) << "the held key carried the figure into a wall";
  EXPECT_DOUBLE_EQ(fig->x, x0);
  EXPECT_DOUBLE_EQ(fig->y, y0);

  press(c.next_first);  // the next screen's way, with the old key still down
  step(6);
  EXPECT_TRUE(fig->x != x0 || fig->y != y0) << "a key pressed anew does not move the figure";
  release(c.next_first);
  step(1);
  const double x1 = fig->x, y1 = fig->y;
  release(carried);
  step(1);
  press(carried);  // pressed anew, the old key counts again: into the wall
  step(1);
  EXPECT_TRUE(fig->x != x1 || fig->y != y1) << "the key let go and pressed again does not count";
  ASSERT_GE(until([&] { return here() == "PCINTROMAZE"; }, 40), 0);
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aStop")));
  release(carried);
}

using K = rt::Key;
INSTANTIATE_TEST_SUITE_P(
    Screens, MazeCarry,
    ::testing::Values(
        CarryCase{"First", "PCINTROMAZE", "PCINTROMAZE1", 155,
                  {{K::Up, 4}, {K::Right, 6}, {K::Down, 3}, {K::Right, 6}, {K::Up, 5}}, K::Right},
        CarryCase{"Second", "PCINTROMAZE1", "PCINTROMAZE2", 15, {{K::Right, 5}, {K::Down, 6}, {K::Right, 8}},
                  K::Up},
        CarryCase{"Third", "PCINTROMAZE2", "PCINTROMAZE3", 15,
                  {{K::Up, 2}, {K::Left, 4}, {K::Up, 4}, {K::Left, 8}}, K::Right},
        CarryCase{"Fourth", "PCINTROMAZE3", "PCINTROMAZE4", 15,
                  {{K::Right, 3}, {K::Up, 3}, {K::Right, 4}, {K::Down, 6}, {K::Right, 6}}, K::Up},
        CarryCase{"Fifth", "PCINTROMAZE4", "PCINTROMAZE5", 15,
                  {{K::Up, 5}, {K::Right, 3}, {K::Down, 2}, {K::Right, 3}, {K::Up, 3}}, K::Down},
        CarryCase{"Sixth", "PCINTROMAZE5", "PCINTROMAZE6", 15,
                  {{K::Down, 6}, {K::Right, 4}, {K::Up, 3}, {K::Right, 4}, {K::Down, 3}, {K::Right, 4}},
                  K::Left},
        CarryCase{"Seventh", "PCINTROMAZE6", "PCINTROMAZE7", 15,
                  {{K::Left, 12}, {K::Down, 3}, {K::Right, 6}, {K::Down, 3}}, K::Right},
        CarryCase{"Eighth", "PCINTROMAZE7", "PCINTROMAZE8", 15,
                  {{K::Right, 3}, {K::Up, 5}, {K::Right, 3}, {K::Down, 5}, {K::Right, 3}, {K::Up, 6}},
                  K::Right}),
    test::NameRows());

TEST_F(PcTest, ReachingTheExitOfAScreenGoesOnWithTheJingle) {
  enter("PCINTROMAZE8");
  step(15);
  press(rt::Key::Right);
  EXPECT_GE(until([&] { return here() == "PCINTRO1"; }, 300), 0);
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aJinglePC")));  // the last one has none
}

struct StepCase {
  const char* name;
  std::vector<rt::Key> keys;
  double dx, dy;  // after 10 frames
};
std::string RowName(const StepCase& c) {
  return c.name;
}
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << RowName(c);
}

class MazeSteps : public PcTest, public ::testing::WithParamInterface<StepCase> {};

// A new speed counts from the next step: a diagonal starts with one pixel, then 1.3 a frame.
TEST_P(MazeSteps, StraightIsOnePixelDiagonalIsOnePointThree) {
  make_room("lvMazeOpen", {{"Instances", 0}});
  enter("lvMazeOpen");
  auto* fig = rt::instance_create_layer<oMousePlayerSmall>(160, 90, "Instances");
  step(1);
  for (rt::Key k : GetParam().keys) press(k);
  step(10);
  const double diag = (1 + 9 * 1.3) * 0.7071067811865476;
  const double dx = GetParam().dx == 9 ? diag : GetParam().dx;
  const double dy = GetParam().dy == -9 ? -diag : GetParam().dy;
  // Positions go through the physics body, which keeps them in single precision.
  EXPECT_NEAR(fig->x - 160, dx, 1e-3);
  EXPECT_NEAR(fig->y - 90, dy, 1e-3);
}

// 9 and -9 stand for a diagonal's share on that axis.
INSTANTIATE_TEST_SUITE_P(
    Keys, MazeSteps,
    ::testing::Values(StepCase{"Right", {rt::Key::Right}, 10, 0},
                      StepCase{"Up", {rt::Key::Up}, 0, -10},
                      StepCase{"UpRight", {rt::Key::Up, rt::Key::Right}, 9, -9},
                      StepCase{"LeftAndRight", {rt::Key::Left, rt::Key::Right}, 0, 0},
                      StepCase{"AllFour",
                               {rt::Key::Left, rt::Key::Right, rt::Key::Up, rt::Key::Down},
                               0,
                               0}),
    test::NameRows());

TEST_F(PcTest, TheRiftTakesAClickOnceVisibleAndZoomsIntoThePcAndOnToTheTitle) {
  const rt::Sound scary = rt::sound_find("aAmbienceScary");
  rt::audio_play_sound(scary, 0, true);
  enter("PCINTRO1");
  EXPECT_FALSE(rt::layer_get_visible("Shake"));
  ASSERT_GE(until([] { return rt::instance_exists<oPCRift>(); }, 205), 195);
  ASSERT_TRUE(rt::instance_exists<oMouseSmall>());
  const oPCRift* rift = rt::instance_first<oPCRift>();
  // The fade starts the frame after the rift; a click in its first 12 frames does nothing.
  step(11);
  mouse_button(1, true, 163, 82);
  step(1);  // fade frame 12
  EXPECT_FALSE(rift->open);
  mouse_button(1, false, 163, 82);
  step(1);
  mouse_button(1, true, 163, 82);
  step(1);  // fade frame 14
  mouse_button(1, false, 163, 82);
  ASSERT_TRUE(rift->open);
  EXPECT_FALSE(rt::audio_is_playing(scary));
  EXPECT_TRUE(rt::audio_is_playing(rt::sound_find("aBeginning")));
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  step(9);  // frame 9 after the click
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  step(1);
  EXPECT_FALSE(rt::layer_get_visible("Shake")) << "the first shake lasts 10 frames";
  step(320);  // frame 330
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  EXPECT_TRUE(rt::instance_exists<oRingTransitionPC>());
  EXPECT_TRUE(rt::instance_exists<oPCLight>());
  step(330);  // 660
  EXPECT_TRUE(rt::instance_exists<oPCZoom>());
  EXPECT_FALSE(rt::layer_get_visible("Shake"));
  EXPECT_FALSE(rt::instance_exists<oMouseSmall>());
  step(150);  // 810
  EXPECT_TRUE(rt::layer_get_visible("Shake_1"));
  step(139);  // 949
  EXPECT_EQ(here(), "PCINTRO1");
  step(1);
  EXPECT_EQ(here(), "PCMOUSE");
  EXPECT_GE(until([&] { return here() == "qmrTitle"; }, 200), 100);
  step(1);
  EXPECT_TRUE(rt::instance_exists<oMouse>());
}

TEST_F(PcTest, ScreenshotOfAMazeScreen) {
  enter("PCINTROMAZE3");
  step(30);
  const fs::path shot = fs::path(GAME_BUILD_DIR) / "pc_maze.png";
  ASSERT_TRUE(rt::screen_save(shot));
  std::set<rt::Colour> colours;
  const rt::Image& img = screen();
  for (int y = 0; y < img.height; y += 2)
    for (int x = 0; x < img.width; x += 2) colours.insert(test::colour_at(img, x, y));
  EXPECT_GT(colours.size(), 2u) << "a flat picture";
}

// The rift shows at (163, 82) through the see-through red of its screen: the golden picture, and
// the rift's own pixel unlike the screen around it.
TEST_F(PcTest, ScreenshotOfTheRiftShowsItWhereItIsClicked) {
  enter("PCINTRO1");
  ASSERT_GE(until([] { return rt::instance_exists<oPCRift>(); }, 205), 0);
  mouse_move(300, 170);
  step(40);
  ASSERT_TRUE(rt::instance_exists<oPCRift>());
  const rt::Image& img = screen();
  EXPECT_NE(test::colour_at(img, 163, 82), test::colour_at(img, 40, 150))
      << "no rift at (163, 82)";
  EXPECT_TRUE(test::MatchesGolden(img, "pc_rift", 2, 0.002));
}

}  // namespace
}  // namespace pctest
