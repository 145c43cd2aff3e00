// Room start code: the checkpoint rule and its table; the garden's layout, start code and picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/view.h"
#include "dialogue/actors/oHandFall.h"
#include "support/game_rooms.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/zones/oColButton.h"
#include "world/avatar/oCollision.h"
#include "world/rooms/checkpoints.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class Rooms : public WorldTest {};

std::string room_name_of(const CheckpointRoom& r) {
  if (const rt::Room* id = std::get_if<rt::Room>(&r)) return rt::room_get_name(*id);
  return std::get<std::string>(r);
}

TEST_F(Rooms, CheckpointRoomWritesDeathRoomActAndBothFiles) {
  oSettings* s = start_in({"lvTest", "lvGardenDay1"});
  step(10);  // past the controller's start-up load, so the checkpoint saves at once
  s->currentAct = 1;
  go("lvGardenDay1");
  ASSERT_TRUE(WriteCheckpoint("lvGardenDay1"));
  EXPECT_EQ(room_name_of(s->deathRoom), "lvGardenDay1");
  EXPECT_EQ(s->currentAct, 3);
  ASSERT_TRUE(rt::file_exists("save.txt"));
  ASSERT_TRUE(rt::file_exists("settings.txt"));
  EXPECT_NE(rt::file_text_read_all("save.txt").value_or("").find("lvGardenDay1"),
            std::string::npos);
  // The settings file is Base64 of its JSON.
  const std::string settings =
      rt::base64_decode(rt::file_text_read_all("settings.txt").value_or("")).value_or("");
  EXPECT_NE(settings.find("\"currentAct\":3"), std::string::npos);
}

struct RowCase {
  const char* room;
  bool afterFight;  // before entry
  const char* resume;
  int act;  // expected (1 before entry; a replayed fight keeps it, and the resume room too)
  bool saves;
};

std::string RowName(const RowCase& c) {
  return std::string(c.room) + (c.afterFight ? "_afterTheFight" : "");
}

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << RowName(c);
}

class CheckpointRows : public Rooms, public ::testing::WithParamInterface<RowCase> {};

TEST_P(CheckpointRows, WriteAsTheTableSays) {
  const RowCase& c = GetParam();
  oSettings* s = start_in({"lvTest"});
  step(10);  // past the controller's start-up load, so the checkpoint saves at once
  s->currentAct = 1;
  s->afterFight = c.afterFight;
  s->deathRoom = std::string("lvBoxersWell2");  // the checkpoint last saved
  rt::file_delete("save.txt");
  ASSERT_TRUE(WriteCheckpoint(c.room));
  EXPECT_EQ(room_name_of(s->deathRoom), c.resume);
  EXPECT_EQ(s->currentAct, c.act);
  EXPECT_EQ(rt::file_exists("save.txt"), c.saves);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckpointRows,
    ::testing::Values(RowCase{"lvFight2", true, "lvBoxersWell2", 1, false},
                      RowCase{"lvFight2", false, "lvFightStart2", 4, true},
                      RowCase{"lvZizVentEnd", false, "lvRidaBasementSneak", 7, true},
                      RowCase{"qmrRockPaperScissors", false, "lvGardenDay1", 1, false},
                      RowCase{"qmrLabyrinth", false, "qmrLabyrinth1", 8, true}),
    test::NameRows());

TEST_F(Rooms, CheckpointTableRowsAreUniqueAndActsInRange) {
  EXPECT_EQ(CheckpointTable().size(), 37u);
  for (const Checkpoint& c : CheckpointTable()) {
    EXPECT_EQ(CheckpointFor(c.room), &c) << c.room;
    EXPECT_GE(c.act, 0);
    EXPECT_LE(c.act, 8);
  }
  EXPECT_EQ(CheckpointFor("lvNowhere"), nullptr);
  EXPECT_FALSE(WriteCheckpoint("lvNowhere"));
}

TEST_F(Rooms, BoxersWellSetsAfterFightBeforeSaving) {
  oSettings* s = start_in({"lvTest"});
  step(10);  // past the controller's start-up load, so the checkpoint saves at once
  ASSERT_TRUE(WriteCheckpoint("lvBoxersWell2"));
  EXPECT_TRUE(s->afterFight);
  EXPECT_NE(rt::file_text_read_all("save.txt").value_or("").find("\"afterFight\":true"),
            std::string::npos);
}

// The garden as the game loads it: the real room order and map, started the way --room does it.
class Garden : public WorldTest {
 protected:
  void enter_garden() {
    ASSERT_TRUE(app::load_game_assets());
    start(test::GardenWithTheHandStanding());
    ASSERT_EQ(here(), "lvGarden");
  }
};

TEST_F(Garden, StartsWithTheControllerTheHandAndTheCheckpoint) {
  enter_garden();
  oSettings* s = Controller();
  ASSERT_NE(s, nullptr);
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(room_name_of(s->deathRoom), "lvGarden");
  EXPECT_EQ(s->currentAct, 2);
  EXPECT_TRUE(s->startGame);
  // The checkpoint's save waits for the controller's start-up load (frame 10).
  EXPECT_FALSE(rt::file_exists("save.txt"));
  step(10);
  EXPECT_TRUE(rt::file_exists("save.txt"));
  EXPECT_EQ(global.color, 8743018u);
  EXPECT_TRUE(rt::layer_get_visible("Lights"));
  EXPECT_EQ(rt::room_width(), 1600);
  EXPECT_EQ(rt::room_height(), 2600);
  int buttons[4] = {0, 0, 0, 0};
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button >= 0 && z.button < 4) ++buttons[z.button];
  });
  EXPECT_EQ(buttons[0], 1);
  EXPECT_EQ(buttons[1], 1);
  EXPECT_EQ(buttons[2], 1);
  EXPECT_EQ(buttons[3], 1);
  EXPECT_GE(rt::instance_number<oCollision>(), 4);
}

TEST_F(Garden, TheHandWalksAndTheCameraFollowsInsideTheWalls) {
  enter_garden();
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  press(rt::Key::Left);
  step(1150);
  // The western wall is 30 wide; the Hand stops at it (the block west of the start lies below
  // the Hand's path).
  EXPECT_GT(h->bbox_left(), 28);
  EXPECT_LT(h->bbox_left(), 40);
  EXPECT_DOUBLE_EQ(rt::view_x(), 0);  // the view stays in the room
  // The controller stands on the Hand.
  EXPECT_NEAR(Controller()->x, h->x, 1e-6);
}

// The Hand falls into the garden: with the fall placed after the camera, as the layout places the
// Hand now, the camera follows the fall from the room's first frame and goes down with it.
TEST_F(Garden, TheCameraFollowsTheFallingHandPlacedAfterIt) {
  ASSERT_TRUE(app::load_game_assets());
  const rt::ObjectType& fall_type = oHandFall::object_type();
  rt::RoomDef def = *rt::room_def(rt::room_get_index("lvGarden"));
  bool placed = false;
  for (rt::PlacedInstance& p : def.instances) {
    if (p.object != fall_type.name()) continue;
    p.y = 100;  // high up: it falls in
    placed = true;
  }
  ASSERT_TRUE(placed);
  ASSERT_EQ(def.instances.front().object, "oCamera");
  start(rt::room_add(def));
  ASSERT_EQ(here(), "lvGarden");
  oCamera* cam = rt::instance_first<oCamera>();
  rt::Instance* fall = rt::instance_find(fall_type, 0);
  ASSERT_NE(cam, nullptr);
  ASSERT_NE(fall, nullptr);
  EXPECT_EQ(cam->follow.get(), fall);
  EXPECT_DOUBLE_EQ(cam->y, 100);  // the room opened on the fall
  step(60);
  EXPECT_GT(fall->y, 300);
  EXPECT_EQ(cam->follow.get(), fall);
  EXPECT_GT(cam->y, 200);
  EXPECT_GT(rt::view_y(), 0);
}

TEST_F(Garden, ScreenshotShowsTheHandAtTheCentreAndInvisibleZones) {
  enter_garden();
  step(30);
  const std::filesystem::path shot = std::filesystem::path(GAME_BUILD_DIR) / "lvGarden_test.png";
  ASSERT_TRUE(rt::screen_save(shot));
  const rt::Image& img = screen();
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  double sx = 0, sy = 0;
  rt::room_to_screen(h->x, h->y, sx, sy);
  const rt::Colour ground = test::colour_at(img, 2, 90);
  // The Hand's placeholder differs from the ground where it stands.
  EXPECT_NE(test::colour_at(img, static_cast<int>(sx), static_cast<int>(sy) - 4), ground);
  // The zones are invisible: the ground shows through where the bush zone is.
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button != 1) return;
    double zx = 0, zy = 0;
    rt::room_to_screen(z.bbox_left() + 2, z.bbox_top() + 2, zx, zy);
    if (zx >= 0 && zy >= 0 && zx < 320 && zy < 180) {
      EXPECT_EQ(test::colour_at(img, static_cast<int>(zx), static_cast<int>(zy)), ground);
    }
  });
}

}  // namespace
}  // namespace worldtest
