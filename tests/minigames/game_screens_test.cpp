// The in-fiction game's screens on the game's own rooms: the title's logo, its start button and
// the road to the loading screen and the garden; the door of qmrLabyrinthEnd and its chain.
#include <gtest/gtest.h>


#include "cursor/oMouse.h"
#include "cursor/oMouseQmr.h"
#include "garden_fixture.h"
#include "minigames/oGardenTitle.h"
#include "minigames/oqmrDoor.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/view.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oFadeWhite.h"

namespace gardentest {
namespace {

class GameScreens : public GardenTest {
 protected:
  static std::string sprite_name(const rt::Instance* i) { return rt::sprite_get_name(i->sprite_index); }
};

TEST_F(GameScreens, TheLogoGrowsInAndTheButtonComesAt50) {
  start_in_game_room("qmrTitle");
  const oGardenTitle* logo = rt::instance_first<oGardenTitle>();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(sprite_name(logo), "sTitleQMR");
  EXPECT_DOUBLE_EQ(logo->scale, 0);
  step(10);
  EXPECT_TRUE(logo->start);
  step(20);
  EXPECT_NEAR(logo->scale, 1, 1e-9) << "whole 30 frames after creation";
  step(19);
  EXPECT_FALSE(rt::instance_exists<oQMRStartGame>());
  step(1);
  const oQMRStartGame* b = rt::instance_first<oQMRStartGame>();
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->x, 122);
  EXPECT_DOUBLE_EQ(b->image_xscale, 1.09375);
  step(31);
  EXPECT_NEAR(b->yy, 273, 1e-9);
}

// Arriving from the cursor's pop-out, the title's cursor comes up in the middle of the view,
// which opens on the lower half of the room, not pinned to the view's top edge.
TEST_F(GameScreens, TheCursorStartsInTheMiddleOfTheView) {
  start_in_game_room("PCMOUSE");
  for (int n = 0; n < 1200 && here() != "qmrTitle"; ++n) step(1);
  ASSERT_EQ(here(), "qmrTitle");
  step(2);
  const oMouse* m = rt::instance_first<oMouse>();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->visible);
  EXPECT_NEAR(m->x, rt::view_x() + 160, 1);
  EXPECT_NEAR(m->y, rt::view_y() + 90, 1);
}

TEST_F(GameScreens, RussianShowsItsOwnLogo) {
  start_in_game_room("qmrTitle");
  ASSERT_TRUE(LanguageApply("Русский", false));
  ASSERT_EQ(global.locale, 9);
  EXPECT_EQ(sprite_name(rt::instance_create_depth<oGardenTitle>(160, 225, 0)), "sTitleQMR_RU");
}

TEST_F(GameScreens, OnlyAPressOnTheButtonStartsTheGameThroughTheLoadingScreen) {
  start_in_game_room("qmrTitle");
  step(60);
  oQMRStartGame* b = rt::instance_first<oQMRStartGame>();
  ASSERT_NE(b, nullptr);
  mouse_move(20, 20);  // the view shows the room's lower half: the button is at screen y 90
  step(1);
  tap(rt::Key::Z);
  step(2);
  EXPECT_EQ(b->state, "IDLE") << "a press off the button does nothing";
  EXPECT_EQ(b->select, 0);
  mouse_move(150, 95);
  step(2);
  EXPECT_EQ(b->select, 1);
  EXPECT_FALSE(rt::instance_first<oMouse>()->visible) << "the cursor hides over the button";
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(b->state, "END");
  EXPECT_EQ(b->select, 2);
  EXPECT_FALSE(rt::instance_exists<oMouse>());
  step(20);  // 300 ms
  EXPECT_NEAR(rt::audio_sound_get_gain(aGardenTitle), 0, 1e-6);
  step(129);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  step(1);
  ASSERT_EQ(rt::instance_number<oFadeIn>(), 1);
  EXPECT_EQ(rt::instance_first<oFadeIn>()->rm, rt::room_get_index("LOADING"));
  for (int n = 0; n < 100 && here() == "qmrTitle"; ++n) step(1);
  EXPECT_EQ(here(), "LOADING");
  for (int n = 0; n < 700 && here() == "LOADING"; ++n) step(1);
  EXPECT_EQ(here(), "lvGarden");
}

TEST_F(GameScreens, TheDoorAppearsWithTheCursorAndItsChainLeadsIntoTheIntro) {
  start_in_game_room("qmrLabyrinthEnd");
  oqmrDoor* door = rt::instance_first<oqmrDoor>();
  ASSERT_NE(door, nullptr);
  step(299);
  EXPECT_FALSE(rt::instance_exists<oMouseQmr>()) << "no cursor, so no Watcher, before 300";
  EXPECT_DOUBLE_EQ(door->image_alpha, 0);
  step(1);
  const oMouseQmr* cursor = rt::instance_first<oMouseQmr>();
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->layer, rt::layer_get_index("Jumpscare"));
  step(50);
  EXPECT_NEAR(door->image_alpha, 1, 1e-9);
  // The Watcher's last talk scene wakes the door.
  door->alarm[1] = 1;
  step(1);
  EXPECT_TRUE(playing(aJingle));
  EXPECT_EQ(sprite_name(door), "sqmrDoor");
  step(60);
  EXPECT_DOUBLE_EQ(door->image_index, 7) << "the prelude holds its frame 7";
  // The final scene opens it.
  door->sprite_index = sqmrDoorOpen;
  door->image_index = 0;
  door->image_speed = 1;
  door->alarm[2] = 200;
  step(20);
  EXPECT_EQ(sprite_name(door), "sqmrDoorOpened");
  step(180);
  EXPECT_TRUE(playing(aReverseCymbal));
  step(50);
  EXPECT_TRUE(rt::instance_exists<oFadeInWhite>());
  step(399);
  EXPECT_EQ(here(), "qmrLabyrinthEnd");
  step(2);
  EXPECT_EQ(here(), "qmrIntro");
}

}  // namespace
}  // namespace gardentest
