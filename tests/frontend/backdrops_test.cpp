// The menu backdrops: rings by room and by what the screens set on them, the rising icons and
// their stream, the chapter pictures' spring; and the front end's translation lines.
#include "frontend/backdrops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Text.h"
#include "cursor/oMouse.h"
#include "frontend/chapter_select.h"
#include "frontend/oMenu.h"
#include "frontend_fixture.h"
#include "runtime/src/gfx/raster.h"
#include "world/camera/oCamera.h"

namespace fetest {
namespace {

class Backdrops : public FrontendTest {
 protected:
  void enter(const std::string& room) {
    boot(true);
    step(11);
    go(room);
  }
};

TEST_F(Backdrops, MenuIconsShowTheSelectedTileAndKeepTheirNumber) {
  enter("MENU");
  step(6);
  const int icons = rt::instance_number<oMenuIconsBG>();
  ASSERT_GT(icons, 0);
  tap(rt::Key::Right);
  step(3);  // the move, the menu's new index, then the icons' next step
  rt::with<oMenuIconsBG>([](oMenuIconsBG& i) { EXPECT_EQ(i.image_index, 1); });
  step(600);  // every icon has risen past the top at least once
  EXPECT_EQ(rt::instance_number<oMenuIconsBG>(), icons);
}

TEST_F(Backdrops, ChapterSelectIconsShowItsFrameAndRiseHigher) {
  enter("CHAPTERSELECT");
  step(2);
  rt::with<oMenuIconsBG>([](oMenuIconsBG& i) {
    EXPECT_EQ(i.image_index, 1);
    EXPECT_EQ(i.ymax, -50);
  });
}

TEST_F(Backdrops, TitleRingsZoomOnceTheCursorIsGoneAndARingOnTheAnchorStaysPut) {
  enter("TITLE");
  step(1);
  ASSERT_TRUE(rt::instance_exists<oMouse>());
  const oPoint* anchor = rt::instance_first<oPoint>();
  ASSERT_NE(anchor, nullptr);
  oRingBG* centre = nullptr;
  rt::with<oRingBG>([&](oRingBG& r) {
    if (r.x == anchor->x && r.y == anchor->y) centre = &r;
  });
  ASSERT_NE(centre, nullptr) << "the room places a ring on its anchor";
  step(5);
  EXPECT_TRUE(std::isfinite(centre->x));
  EXPECT_TRUE(std::isfinite(centre->y));

  rt::instance_destroy_all<oMouse>();
  struct Before {
    oRingBG* ring;
    double scale, spd;
  };
  std::vector<Before> before;
  rt::with<oRingBG>([&](oRingBG& r) { before.push_back({&r, r.image_xscale, r.spd}); });
  step(1);
  for (const Before& b : before) EXPECT_NEAR(b.ring->image_xscale - b.scale, b.spd, 1e-9);
  EXPECT_FALSE(rt::layer_get_visible("sBG"));
  step(200);
  EXPECT_NEAR(centre->a, 0.3, 0.0021);
}

TEST_F(Backdrops, ContinueLightsTheRingsAndThenGrowsThem) {
  enter("CHAPTERSELECT");
  step(2);
  tap(kInteract);
  step(2);
  tap(kInteract);
  step(1);
  oRingBG* r = rt::instance_first<oRingBG>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->light);
  const double spd = r->spd;
  step(1);
  EXPECT_NEAR(r->spd - spd, 0.4, 1e-9);
  const int rings = rt::instance_number<oRingBG>();
  step(30);
  EXPECT_TRUE(r->grow);
  EXPECT_EQ(rt::instance_number<oRingBG>(), rings + 1);
}

TEST_F(Backdrops, ChapterCardSpringsIntoPlaceAndSettles) {
  enter("CHAPTERSELECT");
  const oChapterThistlecombe* card = rt::instance_first<oChapterThistlecombe>();
  ASSERT_NE(card, nullptr);
  const double start = card->start;
  double lowest = start;
  for (int f = 0; f < 40; ++f) {
    step(1);
    lowest = std::min<double>(lowest, card->x);
  }
  EXPECT_NEAR(card->x, start - 126, 0.1);
  EXPECT_LT(lowest, start - 126 - 15);  // it overshoots before it settles
  EXPECT_NEAR(card->image_alpha, 1, 1e-9);
}

// Each ring announces its own solid copy and the solid rings drawn after it on its layer as
// covers, so the copies under them leave those pixels out. Every frame of the screens must be the
// one drawing every copy whole gives.
class RingCovers : public Backdrops, public ::testing::WithParamInterface<const char*> {};

TEST_P(RingCovers, EveryFrameLooksAsWithEveryCopyDrawnWhole) {
  auto frames = [&](bool covers) {
    rt::gfx::set_covers_allowed(covers);
    enter(GetParam());
    std::vector<rt::Image> shots;
    for (int f = 0; f < 60; ++f) {
      step(1);
      shots.push_back(screen());
    }
    rt::gfx::set_covers_allowed(true);
    return shots;
  };
  const long before = rt::gfx::cover_pixels_left_out();
  const std::vector<rt::Image> covered = frames(true);
  const long left_out = rt::gfx::cover_pixels_left_out() - before;
  TearDown();
  SetUp();
  const std::vector<rt::Image> whole = frames(false);
  EXPECT_GT(left_out, 0) << "the rings left nothing out";
  ASSERT_EQ(covered.size(), whole.size());
  for (size_t f = 0; f < whole.size(); ++f) {
    int differing = 0;
    for (size_t i = 0; i < whole[f].pixels.size(); ++i)
      differing += whole[f].pixels[i] != covered[f].pixels[i];
    ASSERT_EQ(differing, 0) << "pixels unlike the whole picture in frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RingCovers, ::testing::Values("TITLE", "MENU", "CHAPTERSELECT"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FrontendTest, EveryLineTheScreensBuildHasAllTenLanguages) {
  InitTranslations();
  std::vector<std::string> keys;
  for (int act = 0; act <= 8; ++act) keys.push_back(ActCardFor(act).nameKey);
  const std::pair<int, int> menus[] = {{2, 2}, {4, 4}, {6, 4}, {7, 3}, {8, 3}};
  for (auto [act, scenes] : menus)
    for (int k = 0; k <= scenes; ++k)
      keys.push_back("textCH1SelectACT" + std::to_string(act) + "_" + std::to_string(k));
  for (const char* k : {"sPauseMenu_0", "sFigurines_0", "sPauseMenu_1", "sPauseMenu_2"})
    keys.push_back(k);
  for (const std::string& k : keys) {
    ASSERT_TRUE(TranslationHasKey(k)) << k;
    for (int l = 0; l < 10; ++l) EXPECT_FALSE(TranslationCell(k, l).empty()) << k << " " << l;
  }
}

}  // namespace
}  // namespace fetest
