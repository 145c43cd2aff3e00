// Start-up loads the game's assets so that every generated name means what it says at run time.
#include "app/startup.h"

#include <gtest/gtest.h>

#include "assets/names.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "support/harness.h"

namespace {

class Startup : public test::RuntimeTest {};

TEST_F(Startup, GameAssetsLoadAndEveryGeneratedNameResolves) {
  EXPECT_TRUE(app::load_game_assets());
  EXPECT_EQ(app::check_generated_names(), 0);
  EXPECT_EQ(rt::sprite_count(), asset_names::kSpriteCount);
  EXPECT_EQ(rt::font_count(), asset_names::kFontCount);
  EXPECT_EQ(rt::room_count(), asset_names::kRoomCount);
}

// The PC rooms place objects that read "interact" ahead of the controller a run started there
// makes, so the verbs must not wait for the controller.
TEST_F(Startup, TheVerbsAreThereBeforeARoomStartedStraightInIt) {
  rt::verbs_clear();
  ASSERT_TRUE(app::load_game_assets());
  EXPECT_TRUE(rt::verb_exists("interact"));
  start(rt::room_get_index("PCPAINT"));
  step(3);
  EXPECT_FALSE(logged("unknown verb"));
  EXPECT_EQ(rt::room_get_name(rt::room()), "PCPAINT");
}

TEST_F(Startup, ExtraRootIsSearchedFirst) {
  const std::vector<std::filesystem::path> roots = app::game_asset_roots({"/mods"});
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0], "/mods");
  EXPECT_EQ(roots[1], GAME_ASSET_DIR);
  EXPECT_EQ(roots[2], GAME_GENERATED_ASSET_DIR);
}

TEST_F(Startup, AStaleGeneratedNameIsLoggedByName) {
  // The room table belongs to the runtime, so a fresh one without the room order loaded stands
  // for a generated header that no longer matches the manifests.
  if (asset_names::kRoomCount == 0) GTEST_SKIP() << "the game has no rooms yet";
  EXPECT_GT(app::check_generated_names(), 0);
  EXPECT_TRUE(logged(std::string("room ") + asset_names::kRooms[0] +
                     " is 0 in the generated header but missing at run time"));
}

}  // namespace
