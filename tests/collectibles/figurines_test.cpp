// The figurines card: the page moves between the collection and the machine and hands back to
// the hub; the collection's shelf moves without wrapping, keeps the position across categories
// (clamped), shows every figure's name, rarity and count, and plays an owned standard figure's
// sound.
#include <gtest/gtest.h>

#include <ostream>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/oCollectiblesMenu.h"
#include "collectibles/oFigurinesMachine.h"
#include "collectibles/oFigurinesMainMenu.h"
#include "runtime/audio.h"

namespace collecttest {
namespace {

class FigurinesPage : public CollectTest {
 protected:
  // Keeps a handle beside the returned pointer, because the page destroys itself when it opens a
  // screen or hands back. After that the pointer must not be used, while page() gives null.
  oFigurinesMainMenu* open_page(int page = 0) {
    oFigurinesMainMenu* p = OpenFigurinesPage(page);
    handle_ = p->handle();
    step(10);
    return p;
  }
  oFigurinesMainMenu* page() const { return static_cast<oFigurinesMainMenu*>(rt::resolve(handle_)); }
  rt::Handle handle_ = rt::noone;
};

// i is 0 for the collection, 1 for the machine and 2 for the back row. Left goes from 0 to 1, so
// the machine lies to the left, and Down from the back row returns to 1 because that was the page
// before.
TEST_F(FigurinesPage, MovesBetweenItsPagesAndTheBackRow) {
  oFigurinesMainMenu* p = open_page();
  key(rt::Key::Right);
  EXPECT_EQ(p->i, 0) << "nothing right of the collection";
  key(rt::Key::Left);
  EXPECT_EQ(p->i, 1);
  EXPECT_TRUE(rt::audio_is_playing(aPageFlip));
  key(rt::Key::Up);
  EXPECT_EQ(p->i, 2);
  EXPECT_TRUE(p->back);
  key(rt::Key::Down);
  EXPECT_EQ(p->i, 1) << "back to the page it came from";
}

struct OpenCase {
  const char* name;
  int page;
  bool machine;
};
// A failing row reads as its name in the test output.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class FigurinesPageOpens : public FigurinesPage, public ::testing::WithParamInterface<OpenCase> {};

// Exactly one of the two screens may exist afterwards, and the page itself must be gone within the
// two frames of the press.
TEST_P(FigurinesPageOpens, InteractOpensThePagesScreen) {
  open_page(GetParam().page);
  interact();
  EXPECT_EQ(page(), nullptr);
  EXPECT_EQ(rt::instance_exists<oFigurinesMachine>(), GetParam().machine);
  EXPECT_EQ(rt::instance_exists<oFigurinesMenu>(), !GetParam().machine);
}

INSTANTIATE_TEST_SUITE_P(Pages, FigurinesPageOpens,
                         ::testing::Values(OpenCase{"Collection", 0, false}, OpenCase{"Machine", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FigurinesPage, HandsBackToTheHubAndSaves) {
  oCollectiblesMenu* hub = OpenCollectiblesHub();
  // Hidden and deaf, as the hub is while one of its screens is open; handing back must undo this.
  hub->accept = false;
  hub->visible = false;
  open_page();
  key(rt::Key::Up);
  interact();
  // interact has stepped the press and one frame more, so these three make four frames after the
  // press and the next step is the fifth.
  step(3);
  EXPECT_NE(page(), nullptr) << "it hands back 5 frames after the press";
  step(1);
  EXPECT_EQ(page(), nullptr);
  EXPECT_TRUE(hub->accept);
  // The fixture deleted settings.txt during set-up, so a readable file can only come from a save
  // made in this test.
  EXPECT_TRUE(saved().is_object());
}

class Collection : public CollectTest {
 protected:
  oFigurinesMenu* open_shelf() {
    auto* m = rt::instance_create_depth<oFigurinesMenu>(0, 0, -1000);
    handle_ = m->handle();
    step(10);
    return m;
  }
  oFigurinesMenu* shelf() const { return static_cast<oFigurinesMenu*>(rt::resolve(handle_)); }
  // Each press takes 11 frames, two in key and nine more, so that every one is taken as a move of
  // its own.
  void right(int n) {
    for (int k = 0; k < n; ++k) {
      key(rt::Key::Right);
      step(9);
    }
  }
  rt::Handle handle_ = rt::noone;
};

// tries holds the number of copies owned. The first figure is read without a move; the sound check
// uses the second, the same figure the next test owns.
TEST_F(Collection, AnUnownedFigureShowsItsNameRarityAndNoCount) {
  oFigurinesMenu* m = open_shelf();
  EXPECT_EQ(m->name, Text("nameRida"));
  EXPECT_EQ(m->rarity, 2);
  EXPECT_EQ(m->tries, 0);
  right(1);
  ASSERT_EQ(m->option_cur, 1);
  interact();
  EXPECT_FALSE(rt::audio_is_playing(aVO_GardenRida_TEST)) << "an unowned figure is silent";
}

TEST_F(Collection, AnOwnedStandardFigurePlaysItsSound) {
  // Position 1 of the standard shelf counts in f[1]. It is filled before the shelf opens and shows
  // up as tries.
  s_->f[1] = 3;
  oFigurinesMenu* m = open_shelf();
  right(1);
  EXPECT_EQ(m->tries, 3);
  interact();
  EXPECT_TRUE(rt::audio_is_playing(aVO_GardenRida_TEST));
}

// Owned, and at the same position as the figure that does play, so the gold category alone
// accounts for the silence.
TEST_F(Collection, AGoldFigurePlaysNoSound) {
  s_->f[19] = 1;  // the gold Gardener Rida
  oFigurinesMenu* m = open_shelf();
  right(1);
  key(rt::Key::Down);
  ASSERT_EQ(m->category, 1);
  ASSERT_EQ(m->option_cur, 1);
  step(5);
  interact();
  EXPECT_FALSE(rt::audio_is_playing(aVO_GardenRida_TEST));
}

// The shelf has 16 positions, 0 to 15. Of the 20 presses 15 move and the last five change nothing,
// where a wrapping shelf would end at 4.
TEST_F(Collection, TheShelfStopsAtItsEnds) {
  oFigurinesMenu* m = open_shelf();
  key(rt::Key::Left);
  EXPECT_EQ(m->option_cur, 0);
  EXPECT_FALSE(rt::audio_is_playing(aClick));
  right(20);
  EXPECT_EQ(m->option_cur, 15);
}

struct CategoryCase {
  const char* name;
  int from;
  int down_to_position;  // position in the next category
};
// A failing row reads as its name in the test output.
void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.name; }

class CategoryChange : public Collection, public ::testing::WithParamInterface<CategoryCase> {};

// The gold shelf ends at 13, so 7 stays 7 but 15 becomes 13. Going up again keeps 13: the position
// from before the clamp is not remembered. The check on a comes right after the change, before the
// figures have slid back in.
TEST_P(CategoryChange, KeepsThePositionClampedToTheNewCategory) {
  oFigurinesMenu* m = open_shelf();
  right(GetParam().from);
  ASSERT_EQ(m->option_cur, GetParam().from);
  key(rt::Key::Down);
  EXPECT_EQ(m->category, 1);
  EXPECT_EQ(m->option_cur, GetParam().down_to_position);
  EXPECT_LT(m->a, 0) << "the figures come in again";
  step(10);
  key(rt::Key::Up);
  EXPECT_EQ(m->category, 0);
  EXPECT_EQ(m->option_cur, GetParam().down_to_position);
}

INSTANTIATE_TEST_SUITE_P(Positions, CategoryChange,
                         ::testing::Values(CategoryCase{"ZizToGoldZiz", 7, 7},
                                           CategoryCase{"VadarToLastGold", 15, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving through the back row writes settings.txt; the next test leaves with action and must find
// no file. In both cases the shelf is gone and the figurines page is back, here on the collection.
TEST_F(Collection, UpFromTheStandardShelfIsTheBackRowAndItSavesOnLeaving) {
  oFigurinesMenu* m = open_shelf();
  key(rt::Key::Up);
  EXPECT_TRUE(m->back);
  step(5);
  interact();
  EXPECT_EQ(shelf(), nullptr);
  auto* page = rt::instance_first<oFigurinesMainMenu>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->i, 0);
  EXPECT_TRUE(saved().is_object());
}

TEST_F(Collection, ActionLeavesWithoutSaving) {
  open_shelf();
  action();
  EXPECT_EQ(shelf(), nullptr);
  EXPECT_TRUE(rt::instance_exists<oFigurinesMainMenu>());
  EXPECT_FALSE(saved().is_object());
}

// 98 and 99 are the two sides of the limit, and 1000 shows that larger counts keep the same short
// text.
TEST(FigureCount, ShownUpTo98ThenAs99Plus) {
  EXPECT_EQ(FigureCountText(0), "0");
  EXPECT_EQ(FigureCountText(98), "98");
  EXPECT_EQ(FigureCountText(99), "99+");
  EXPECT_EQ(FigureCountText(1000), "99+");
}

}  // namespace
}  // namespace collecttest
