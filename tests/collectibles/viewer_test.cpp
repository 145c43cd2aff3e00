// The clue viewer: pages wrap at both ends, turns wait out their cool-downs, found and locked
// pages show what the clue table says, the description view opens only on found clues, and the
// viewer hands back to the hub by each of its ways out.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/clue_table.h"
#include "collectibles/oCollectiblesMenu.h"
#include "collectibles/oTextCollectibles.h"
#include "runtime/audio.h"

namespace collecttest {
namespace {

class Viewer : public CollectTest {
 protected:
  oTextCollectibles* open_viewer() {
    auto* v = rt::instance_create_depth<oTextCollectibles>(0, 0, -1000);
    handle_ = v->handle();
    return v;
  }
  oTextCollectibles* viewer() const { return static_cast<oTextCollectibles*>(rt::resolve(handle_)); }
  rt::Handle handle_ = rt::noone;
};

struct WrapCase {
  const char* name;
  int from;
  rt::Key key;
  int to;
};
// A failing row reads as its name in the test output.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class ViewerWrap : public Viewer, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(ViewerWrap, TurnsPastTheEndWrap) {
  oTextCollectibles* v = open_viewer();
  v->page = GetParam().from;
  step(12);
  key(GetParam().key);
  EXPECT_EQ(v->page, GetParam().to);
  EXPECT_EQ(v->number, ClueNumber(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(Ends, ViewerWrap,
                         ::testing::Values(WrapCase{"RightOn17", 17, rt::Key::Right, 0},
                                           WrapCase{"LeftOn0", 0, rt::Key::Left, 17},
                                           WrapCase{"RightOn5", 5, rt::Key::Right, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Viewer, HoldingRightWaitsTenFramesThenTurnsEveryTwelve) {
  oTextCollectibles* v = open_viewer();
  press(rt::Key::Right);
  step(9);
  EXPECT_EQ(v->page, 0) << "no turn while the opening cool-down runs";
  step(1);
  EXPECT_EQ(v->page, 1);
  step(11);
  EXPECT_EQ(v->page, 1);
  step(1);
  EXPECT_EQ(v->page, 2);
  EXPECT_TRUE(rt::audio_is_playing(aClickOff));
}

struct PageCase {
  const char* name;
  int page;
  int frame;
};
// A failing row reads as its name in the test output.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class ViewerPage : public Viewer, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ViewerPage, AFoundClueShowsItsNameAndPicture) {
  s_->c[static_cast<size_t>(GetParam().page)] = 1;
  oTextCollectibles* v = open_viewer();
  v->page = GetParam().page;
  step(1);
  EXPECT_FALSE(v->locked);
  EXPECT_EQ(v->name, Text(ClueNameKey(GetParam().page)));
  EXPECT_EQ(v->ii, GetParam().frame);
  EXPECT_EQ(v->figure, sCluesCH1);
}

INSTANTIATE_TEST_SUITE_P(Pages, ViewerPage,
                         ::testing::Values(PageCase{"Clue0", 0, 0}, PageCase{"Clue9", 9, 0},
                                           PageCase{"Clue11", 11, 9}, PageCase{"Clue14", 14, 12},
                                           PageCase{"Clue16", 16, 0}, PageCase{"Clue17", 17, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Viewer, ALockedPageOnlyPlaysTheStopSound) {
  oTextCollectibles* v = open_viewer();
  step(6);
  EXPECT_TRUE(v->locked);
  interact();
  EXPECT_EQ(v->descTop, 0);
  EXPECT_TRUE(rt::audio_is_playing(aStop));
  EXPECT_FALSE(rt::audio_is_playing(aZoomOut));
}

TEST_F(Viewer, ALockedPictureIsASilhouette) {
  // The brightest channel of a pixel inside the picture.
  auto picture_light = [this] {
    const rt::Colour c = test::colour_at(screen(), 112, 90);
    return std::max({c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF});
  };
  oTextCollectibles* v = open_viewer();
  step(20);
  ASSERT_TRUE(v->locked);
  const unsigned locked = picture_light();
  s_->c[0] = 1;
  step(1);
  ASSERT_FALSE(v->locked);
  const unsigned found = picture_light();
  EXPECT_LT(locked, 0x30u) << "drawn in black";
  EXPECT_GT(found, locked + 0x30) << "drawn in its colours";
}

TEST_F(Viewer, TheDescriptionClosesOnALockedPage) {
  s_->c[0] = 1;
  oTextCollectibles* v = open_viewer();
  step(12);
  interact();
  EXPECT_EQ(v->descTop, 1);
  EXPECT_TRUE(rt::audio_is_playing(aZoomOut));
  key(rt::Key::Right);
  EXPECT_TRUE(v->locked);
  EXPECT_EQ(v->descTop, 0) << "the number band is back at the bottom";
  keep_screen("clue_viewer_locked");
}

struct LeaveCase {
  const char* name;
  int wait;  // frames before the first key
  std::vector<rt::Key> keys;
};
// A failing row reads as its name in the test output.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class ViewerLeave : public Viewer, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ViewerLeave, HandsBackToTheHub) {
  oCollectiblesMenu* hub = OpenCollectiblesHub();
  hub->accept = false;
  hub->visible = false;
  open_viewer();
  step(GetParam().wait);
  for (rt::Key k : GetParam().keys) key(k);
  ASSERT_NE(viewer(), nullptr);
  step(4);
  EXPECT_EQ(viewer(), nullptr);
  EXPECT_TRUE(hub->accept);
  step(1);
  EXPECT_TRUE(hub->visible);
  step(60);
  EXPECT_NEAR(rt::audio_sound_get_gain(aCollectibles), 0.7, 0.02);
  EXPECT_NEAR(rt::audio_sound_get_gain(aCollectiblesClues), 0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ViewerLeave,
    ::testing::Values(LeaveCase{"BackButtonAndInteract", 0, {rt::Key::Up, rt::Key::Z}},
                      LeaveCase{"ActionAtOnce", 0, {rt::Key::X}},
                      LeaveCase{"PauseOnceSettled", 5, {rt::Key::Escape}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Viewer, PauseDoesNothingInTheFirstFiveFrames) {
  // Over the hub, as in the game: the hub keeps the pause menu shut.
  oCollectiblesMenu* hub = OpenCollectiblesHub();
  hub->accept = false;
  step(1);
  open_viewer();
  key(rt::Key::Escape);
  step(10);
  EXPECT_NE(viewer(), nullptr);
}

TEST_F(Viewer, Screenshot) {
  for (int n = 0; n < 18; n += 2) s_->c[static_cast<size_t>(n)] = 1;
  open_viewer();
  step(20);
  interact();
  step(90);
  keep_screen("clue_viewer_found");
}

}  // namespace
}  // namespace collecttest
