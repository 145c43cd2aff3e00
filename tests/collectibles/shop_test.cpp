// The figurine shop prototype: its pages wrap both ways, a page is owned once its count is above
// 0 (a count of 2 included), and a locked page keeps its description closed.
#include <gtest/gtest.h>

#include <ostream>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/oFigurinesMainMenu.h"
#include "collectibles/oFigurinesMenuT.h"
#include "runtime/audio.h"

namespace collecttest {
namespace {

class Shop : public CollectTest {
 protected:
  oFigurinesMenuT* open_shop() {
    auto* m = rt::instance_create_depth<oFigurinesMenuT>(0, 0, -1000);
    step(12);
    return m;
  }
};

TEST_F(Shop, PagesWrapBothWays) {
  oFigurinesMenuT* m = open_shop();
  key(rt::Key::Left);
  EXPECT_EQ(m->page, 2);
  step(12);
  key(rt::Key::Right);
  EXPECT_EQ(m->page, 0);
}

struct OwnCase {
  const char* name;
  int count;
  bool locked;
};
// A failing row reads as its name in the test output.
void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }

class ShopPage1 : public Shop, public ::testing::WithParamInterface<OwnCase> {};

TEST_P(ShopPage1, OwnedOnceItsCountIsAboveZero) {
  s_->f[1] = GetParam().count;
  oFigurinesMenuT* m = open_shop();
  key(rt::Key::Right);
  ASSERT_EQ(m->page, 1);
  EXPECT_EQ(m->locked, GetParam().locked);
  if (m->locked) {
    EXPECT_EQ(m->price, 250);
  }
  interact();
  EXPECT_EQ(m->descTop, GetParam().locked ? 0 : 1);
  EXPECT_EQ(rt::audio_is_playing(aStop), GetParam().locked);
}

INSTANTIATE_TEST_SUITE_P(Counts, ShopPage1,
                         ::testing::Values(OwnCase{"None", 0, true}, OwnCase{"One", 1, false},
                                           OwnCase{"Two", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shop, TheFirstPageIsAlwaysOwnedAndLeavingShowsTheCollectionPage) {
  oFigurinesMenuT* m = open_shop();
  EXPECT_FALSE(m->locked);
  EXPECT_EQ(m->name, "Gardener Rida");
  action();
  step(4);
  auto* page = rt::instance_first<oFigurinesMainMenu>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->i, 0);
  EXPECT_FALSE(rt::instance_exists<oFigurinesMenuT>());
}

}  // namespace
}  // namespace collecttest
