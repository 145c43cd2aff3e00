// The maker's menu over the main menu and from its cursor icon, the older list menu with its
// all-chapters notice, and the developer test screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "assets/names.h"
#include "core/Text.h"
#include "cursor/oMouse.h"
#include "frontend/oMenu.h"
#include "frontend/oMenu11.h"
#include "frontend/oTitle.h"
#include "frontend/oVardelMenu.h"
#include "frontend/test_screens.h"
#include "frontend/typed_name.h"
#include "frontend_fixture.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/richtext.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"

namespace fetest {
namespace {

// Boots as a later run, with a settings file that says the game was started, and adds rmIcon, a
// plain room that holds no main menu. The eleven frames after boot run before a test jumps
// anywhere; s_ keeps the controller that boot returns.
class MakerMenu : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    frontend::KeyboardReset();
    s_ = boot(true, {"rmIcon"});
    step(11);
  }
  // Returns void because GoogleTest's ASSERT macros may only be used in void functions. One frame
  // inside go and five here must be enough for the menu to accept input; a press sent sooner could
  // be lost and fail the tests for the wrong reason.
  void to_menu() {
    go("MENU");
    step(5);
    ASSERT_TRUE(rt::instance_first<oMenu>()->accept);
  }
  oSettings* s_ = nullptr;
};

TEST_F(MakerMenu, TheVardelTileOpensItOverTheMainMenuAndActionHandsBack) {
  to_menu();
  oMenu* menu = rt::instance_first<oMenu>();
  // The presses are two frames apart so that each move is taken before the next one is sent.
  // Right, then Down twice, must end on the VARDEL tile.
  for (rt::Key k : {rt::Key::Right, rt::Key::Down, rt::Key::Down}) {
    tap(k);
    step(2);
  }
  ASSERT_EQ(menu->menu, "VARDEL");
  tap(kInteract);
  step(1);
  oVardelMenu* maker = rt::instance_first<oVardelMenu>();
  ASSERT_NE(maker, nullptr);
  // The main menu is only hidden and made deaf, not destroyed, so the menu pointer stays good for
  // the checks after closing.
  EXPECT_FALSE(menu->accept);
  EXPECT_FALSE(menu->visible);
  EXPECT_FALSE(rt::layer_get_visible("Logo"));
  EXPECT_TRUE(rt::audio_is_playing(aOpen));
  EXPECT_EQ(maker->title, Text("followVardelGames"));
  // Runs past the twentieth frame, the first on which the maker's menu listens to action.
  step(25);
  tap(kAction);
  step(1);
  EXPECT_FALSE(rt::instance_exists<oVardelMenu>());
  EXPECT_TRUE(menu->visible);
  EXPECT_TRUE(rt::layer_get_visible("Logo"));
  EXPECT_TRUE(rt::audio_is_playing(aClose));
  // The main menu listens again 10 frames later, so the closing press is not read twice.
  step(9);
  EXPECT_FALSE(menu->accept);
  step(1);
  EXPECT_TRUE(menu->accept);
}

struct PressCase {
  const char* name;
  rt::Key key;
  int frame;  // frames after the menu's creation on which the press is seen
  bool closes;
};
std::string RowName(const PressCase& c) { return c.name; }
// GoogleTest finds PrintTo through the argument's type, so it has to stay in the same namespace as
// PressCase.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class MakerPresses : public MakerMenu, public ::testing::WithParamInterface<PressCase> {};

// A press counts on the frame that c.frame names: c.frame - 1 frames run first, then the tap is
// seen by the one after. For 19, 18 frames pass and the menu stays open; for 20, 19 pass and the
// press closes it. The other keys are sent well after that limit, so it is the key and not the
// wait that leaves the menu open.
TEST_P(MakerPresses, OnlyActionFromTheTwentiethFrameCloses) {
  const PressCase& c = GetParam();
  to_menu();
  rt::instance_first<oMenu>()->accept = false;  // as the menu leaves itself when it opens one
  auto* maker = rt::instance_create_depth<oVardelMenu>(0, 0, frontend::kFrontDepth);
  // Closing destroys the instance, so the test keeps a handle and not the pointer: resolve gives
  // nullptr once the menu is gone, where reading maker would touch a dead object.
  const rt::Handle h = maker->handle();
  step(c.frame - 1);
  tap(c.key);
  step(1);
  EXPECT_EQ(rt::resolve(h) == nullptr, c.closes);
}

INSTANTIATE_TEST_SUITE_P(Cases, MakerPresses,
                         ::testing::Values(PressCase{"action on frame 19", kAction, 19, false},
                                           PressCase{"action on frame 20", kAction, 20, true},
                                           PressCase{"action later", kAction, 90, true},
                                           PressCase{"interact", kInteract, 30, false},
                                           PressCase{"up", rt::Key::Up, 30, false},
                                           PressCase{"down", rt::Key::Down, 30, false}),
                         test::NameRows());

TEST_F(MakerMenu, TheLogoLoopsOverItsSixteenFrames) {
  to_menu();
  auto* maker = rt::instance_create_depth<oVardelMenu>(0, 0, frontend::kFrontDepth);
  double top = 0;
  bool wrapped = false;
  // A drop from one frame to the next means the counter has wrapped. The highest value seen must
  // reach 15, the last of the pictures 0 to 15, and stay below 15.5; the 1e-9 allows for rounding
  // in the sum. Sixty frames have to cover at least one full pass.
  for (int k = 0; k < 60; ++k) {
    const double before = maker->logoI;
    step(1);
    top = std::max(top, maker->logoI);
    wrapped |= maker->logoI < before;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_LT(top, 15.5);
  EXPECT_GE(top, 15 - 1e-9);
}

// The icon on a screen with no main menu: it takes the cursor away to open the menu, and closing
// gives the cursor, the icon and the title buttons back instead of leaving a dead screen.
TEST_F(MakerMenu, ReachedByItsIconWithoutAMainMenuItGivesTheCursorBack) {
  go("rmIcon");
  auto* icon = rt::instance_create_layer<oVardelIcon>(200, 100, "Instances");
  auto* button = rt::instance_create_layer<oTitleSelect>(60, 60, "Instances");
  auto* cursor = rt::instance_create_layer<oMouse>(200, 100, "Mouse");
  step(2);
  // Everything below depends on the cursor lying on the icon, so the test stops here if the two do
  // not overlap.
  ASSERT_TRUE(rt::instance_overlaps(*icon, *cursor));
  EXPECT_EQ(icon->sprite_index, sVardelIconSelect);
  EXPECT_FALSE(cursor->visible);
  tap(kInteract);
  step(1);
  // The cursor is destroyed, while the icon and the button are only hidden. Their pointers can be
  // used again after closing, but the one to the old cursor cannot.
  EXPECT_FALSE(rt::instance_exists<oMouse>());
  EXPECT_FALSE(icon->visible);
  EXPECT_FALSE(button->visible);
  oVardelMenu* maker = rt::instance_first<oVardelMenu>();
  ASSERT_NE(maker, nullptr);
  EXPECT_TRUE(maker->fromIcon);
  step(25);
  tap(kAction);
  step(1);
  EXPECT_FALSE(rt::instance_exists<oVardelMenu>());
  EXPECT_TRUE(rt::instance_exists<oMouse>());
  EXPECT_TRUE(icon->visible);
  EXPECT_TRUE(button->visible);
  // And the icon works again with the new cursor.
  oMouse* again = rt::instance_first<oMouse>();
  // The cursor that came back is a new instance, so it is fetched again and laid over the icon by
  // hand.
  again->x = again->mx = icon->x;
  again->y = again->my = icon->y;
  step(3);
  tap(kInteract);
  step(1);
  EXPECT_TRUE(rt::instance_exists<oVardelMenu>());
}

// --- The older menu ----------------------------------------------------------------------------

class OlderMenu : public FrontendTest {
 protected:
  // The room needs the layers by name, since the tests ask whether PINK, BLUE, GREEN, RED and
  // Titles are visible. It is made before go, which looks it up by name, and the anchor point is
  // created before the menu that moves it.
  void SetUp() override {
    FrontendTest::SetUp();
    boot(true);
    make_room("rmMenu11", {{"Background", 10, rt::LayerKind::Background},
                           {"PINK", 9, rt::LayerKind::Background},
                           {"BLUE", 8, rt::LayerKind::Background},
                           {"GREEN", 7, rt::LayerKind::Background},
                           {"RED", 6, rt::LayerKind::Background},
                           {"Titles", 5},
                           {"Shake", 4},
                           {"Instances", 0},
                           {"Mouse", -10}});
    step(11);
    go("rmMenu11");
    point_ = rt::instance_create_layer<oPoint>(160, 90, "Instances");
    menu_ = rt::instance_create_layer<oMenu11>(0, 0, "Instances");
    step(1);
  }
  // One frame takes the press and ten more run out the wait, so moves can follow one another
  // without being ignored.
  void move(rt::Key k) {
    tap(k);
    step(11);  // past the wait after a move
  }
  oPoint* point_ = nullptr;
  oMenu11* menu_ = nullptr;
};

// An index of -1 stands for the icon beside the list. The anchor is not compared then, so anchorY
// in that row has no meaning.
struct Menu11Case {
  const char* name;
  std::vector<rt::Key> moves;
  int index;
  const char* layer;  // the one shown; nullptr: none
  double anchorY;
};
std::string RowName(const Menu11Case& c) { return c.name; }
void PrintTo(const Menu11Case& c, std::ostream* os) { *os << c.name; }

class Menu11Moves : public OlderMenu, public ::testing::WithParamInterface<Menu11Case> {};

TEST_P(Menu11Moves, SelectShowTheirLayerAndMoveTheAnchor) {
  const Menu11Case& c = GetParam();
  for (rt::Key k : c.moves) move(k);
  EXPECT_EQ(menu_->menu_index, c.index);
  // Exactly the named layer may show. With BLUE the other three must be hidden; with nullptr all
  // four must be, and the test on c.layer comes first so that no string is built from a null
  // pointer.
  for (const char* l : {"PINK", "BLUE", "GREEN", "RED"})
    EXPECT_EQ(rt::layer_get_visible(l), c.layer && std::string(c.layer) == l) << l;
  if (c.index >= 0) {
    EXPECT_EQ(point_->y, c.anchorY);
  }
}

using K = rt::Key;
// The list runs from 0 to 4 and wraps at both ends: Up from 0 gives 4, Down from 4 gives 0. From
// the icon at -1, Down enters at 0 and Up at 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Menu11Moves,
    ::testing::Values(Menu11Case{"starts on play", {}, 0, "PINK", 202},
                      Menu11Case{"down to collections", {K::Down}, 1, "BLUE", 210},
                      Menu11Case{"down twice to settings", {K::Down, K::Down}, 2, "GREEN", 218},
                      Menu11Case{"up wraps to the maker", {K::Up}, 4, nullptr, 375},
                      Menu11Case{"down wraps to play", {K::Up, K::Down}, 0, "PINK", 202},
                      Menu11Case{"left selects the icon", {K::Left}, -1, nullptr, 0},
                      Menu11Case{"left then down selects play", {K::Left, K::Down}, 0, "PINK", 202},
                      Menu11Case{"left then up selects the maker", {K::Left, K::Up}, 4, nullptr,
                                 375}),
    test::NameRows());

TEST_F(OlderMenu, TheMakerEntryPlaysTheWindAndMovesWaitTenFrames) {
  // Silences what is already playing, so the sounds checked below can only come from the moves.
  rt::audio_stop_all();
  tap(rt::Key::Up);
  step(2);
  EXPECT_EQ(menu_->menu_index, 4);
  EXPECT_TRUE(rt::audio_is_playing(aWindStrong));
  EXPECT_FALSE(rt::audio_is_playing(aScrollUp));
  tap(rt::Key::Down);  // within the wait: ignored
  step(2);
  EXPECT_EQ(menu_->menu_index, 4);
  // Twelve frames have now run since the first press, which is past the wait, so the same key that
  // was ignored is heard.
  step(8);
  tap(rt::Key::Down);
  step(2);
  EXPECT_EQ(menu_->menu_index, 0);
  EXPECT_TRUE(rt::audio_is_playing(aScrollDown));
  EXPECT_FALSE(gate());
}

TEST_F(OlderMenu, TheMakerMenuItOpensGivesItBackItsInput) {
  move(rt::Key::Up);
  tap(kInteract);
  step(1);
  EXPECT_FALSE(menu_->accept);
  ASSERT_TRUE(rt::instance_exists<oVardelMenu>());
  step(25);
  tap(kAction);
  step(1);
  EXPECT_FALSE(rt::instance_exists<oVardelMenu>());
  step(11);
  EXPECT_TRUE(menu_->accept);
  // Shows that input really works again and that the selection was kept: Down from the maker's
  // entry at 4 wraps to 0.
  move(rt::Key::Down);
  EXPECT_EQ(menu_->menu_index, 0);
}

TEST_F(OlderMenu, TheAllChaptersNoticeIgnoresKeysForSixtyFramesAndAHeldClick) {
  // Left puts the selection on the icon, where interact opens the notice instead of a list entry.
  move(rt::Key::Left);
  rt::audio_stop_all();
  tap(kInteract);
  step(1);
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  oAllChaptersDLC* notice = rt::instance_first<oAllChaptersDLC>();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(rt::layer_get_visible("Titles"));
  step(20);
  tap(rt::Key::A);
  step(2);
  EXPECT_TRUE(rt::instance_exists<oAllChaptersDLC>());
  // With the 20 and 2 frames before, 62 have run since the notice was seen to open, just past its
  // sixty.
  step(40);
  ASSERT_TRUE(notice->accept);
  EXPECT_EQ(notice->pulse.state, "FADE_IN");
  // A key pressed while the left button is held does not close it.
  mouse_button(1, true, 10, 10);
  tap(rt::Key::A);
  step(2);
  EXPECT_TRUE(rt::instance_exists<oAllChaptersDLC>());
  // The release gets a frame of its own, so the next key arrives with the button already up.
  mouse_button(1, false, 10, 10);
  step(1);
  tap(rt::Key::A);
  step(1);
  EXPECT_FALSE(rt::instance_exists<oAllChaptersDLC>());
  EXPECT_TRUE(rt::layer_get_visible("Titles"));
  step(11);
  EXPECT_TRUE(menu_->accept);
}

// --- Test screens ------------------------------------------------------------------------------

TEST_F(OlderMenu, TheTestScreensRunWithoutSensorsOrVideo) {
  // This fixture's SetUp does not reset the typed-name keyboard, so it is done here before the
  // test expects it to be hidden.
  frontend::KeyboardReset();
  auto* motion = rt::instance_create_depth<oMotionTest>(0, 0, 0);
  auto* chinese = rt::instance_create_depth<oChineseText>(0, 0, 0);
  rt::instance_create_depth<oVibrationTest>(0, 0, 0);
  rt::instance_create_depth<oVideoTest>(0, 0, 0);
  // Checked before any frame runs: the line must be logged while the video screen is being
  // created.
  EXPECT_TRUE(logged("test.mp4 is not opened"));
  step(2);
  for (rt::Colour c : motion->colour) EXPECT_EQ(c, rt::c_white);
  EXPECT_EQ(chinese->text, "你说呢？准备好了吗，搭档？");
  // Every character of the line must be present in each of the four Chinese fonts; a failure names
  // the font.
  for (const char* f : {"fntMain_CH", "fntBattle_CH", "fntBattle1_CH", "fntFight_CH"})
    EXPECT_TRUE(rt::font_covers(rt::font_find(f), chinese->text).empty()) << f;
  EXPECT_FALSE(frontend::KeyboardShowing());
  tap(rt::Key::A);
  step(1);
  EXPECT_TRUE(frontend::KeyboardShowing());
}

}  // namespace
}  // namespace fetest
