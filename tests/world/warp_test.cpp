// Edge exits: the walk, the set-down at (xTo, yTo) with the camera, the darkness; and every room
// layout keeps its set-down points outside their own zones.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/collision.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oWarpRoom.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class Warp : public WorldTest {
 protected:
  oWarpRoom* zone(double x, double y, double w, double h) {
    auto* z = rt::instance_create_layer<oWarpRoom>(x, y, "Instances");
    z->image_xscale = w / 16;
    z->image_yscale = h / 16;
    return z;
  }
};

TEST_F(Warp, WalksTheHandOnThenSetsItAndTheCameraDown) {
  start_in({"lvTest"});
  oWarpRoom* z = zone(300, 100, 40, 40);
  z->face = 3;
  z->t = 0;
  z->xTo = 60;
  z->yTo = 200;
  oMousePlayer* h = hand_at(310, 120);
  auto* cam = rt::instance_create_layer<oCamera>(0, 0, "Instances");
  cam->follow = CameraTarget();
  z->a = 40;  // as if the Hand had just come in from outside
  step(1);
  EXPECT_EQ(h->state, "IDLE");
  EXPECT_NEAR(h->x, 312, 1e-3);  // walked right s = 2
  // The zone is 40 wide: the walk would carry the Hand out, so make it long enough to stay in.
  z->image_xscale = 200.0 / 16;
  step(39);
  EXPECT_EQ(h->state, "IDLE");
  EXPECT_NEAR(z->aa, 40 * 0.03, 1e-9);
  step(1);
  EXPECT_EQ(h->state, "MOVE");
  EXPECT_NEAR(h->x, 60, 1e-3);
  EXPECT_NEAR(h->y, 200, 1e-3);
  EXPECT_DOUBLE_EQ(cam->x, 60);
  EXPECT_DOUBLE_EQ(cam->y, 200);
  // Outside again: the counter rests at 40 and the screen clears.
  step(1);
  EXPECT_DOUBLE_EQ(z->a, 40);
  EXPECT_LT(z->aa, 40 * 0.03);
}

// The set-down moves the camera after the camera's own step: the screen shows it at once.
TEST_F(Warp, TheSetDownIsOnTheScreenInItsOwnFrame) {
  start_in({"lvTest"}, 2000, 2000);
  auto* cam = rt::instance_create_layer<oCamera>(200, 200, "Instances");
  cam->follow = CameraTarget();
  oWarpRoom* z = zone(100, 100, 200, 200);
  z->t = 0;
  z->a = 1;
  z->xTo = 1000;
  z->yTo = 900;
  hand_at(150, 150);
  for (int n = 0; n < 100 && cam->x != 1000; ++n) step(1);
  ASSERT_DOUBLE_EQ(cam->x, 1000);
  EXPECT_DOUBLE_EQ(rt::view_x(), 1000 - rt::view_w() / 2);
  EXPECT_DOUBLE_EQ(rt::view_y(), 900 - rt::view_h() / 2);
}

TEST_F(Warp, GoToRoomChangesRoomAfterTheWalk) {
  start_in({"lvTest", "lvNext"});
  oWarpRoom* z = zone(0, 0, 640, 360);
  z->face = 1;
  z->t = 10;
  z->goToRoom = true;
  z->rm = rt::room_get_index("lvNext");
  z->xTo = 1000;  // outside the zone
  oMousePlayer* h = hand_at(100, 100);
  step(1);  // the first frame inside sets the counter to 39 ... from 70 (inside from the start)
  EXPECT_NEAR(h->y, 104, 1e-3);  // the first downward frame pushes 2 more
  step(1);
  EXPECT_NEAR(h->y, 106, 1e-3);
  for (int n = 0; n < 70 && here() == "lvTest"; ++n) step(1);
  EXPECT_EQ(here(), "lvNext");
}

// The set-downs of a fixture room: the west exit sets the Hand down beside itself, the east exit,
// wrongly, inside itself.
const rt::RoomCodeRegistrar bad_warp_code("rmBadWarp", {nullptr,
                                                        {{"westExit",
                                                          [](rt::Instance& i) {
                                                            auto& w = static_cast<oWarpRoom&>(i);
                                                            w.xTo = 100;
                                                            w.yTo = 240;
                                                          }},
                                                         {"eastExit", [](rt::Instance& i) {
                                                            auto& w = static_cast<oWarpRoom&>(i);
                                                            w.xTo = 610;
                                                            w.yTo = 240;
                                                          }}}});

// Enters each map and reports every warp that sets the Hand down inside itself, which would walk
// the Hand on for ever; `warps` counts the warps it looked at.
std::vector<std::string> warps_setting_down_inside(const std::vector<std::filesystem::path>& maps,
                                                   int& warps, const std::function<void()>& step1) {
  std::vector<std::string> faults;
  warps = 0;
  for (const std::filesystem::path& map : maps) {
    const std::string name = map.stem().string();
    std::optional<rt::RoomDef> def = rt::room_load_file(map);
    if (!def) {
      faults.push_back(name + ": does not load");
      continue;
    }
    const rt::Room r = rt::room_add(*def);
    rt::room_goto(r);
    step1();
    if (rt::room_get_name(rt::room()) != name) {
      faults.push_back(name + ": not entered");
      continue;
    }
    rt::with<oWarpRoom>([&](oWarpRoom& w) {
      ++warps;
      if (w.goToRoom && w.rm != rt::room()) return;  // set down in another room
      if (rt::point_in_instance(w, w.xTo, w.yTo))
        faults.push_back(name + ": warp at (" + std::to_string(w.x) + ", " + std::to_string(w.y) +
                         ") sets down at (" + std::to_string(w.xTo) + ", " + std::to_string(w.yTo) +
                         "), inside itself");
    });
  }
  return faults;
}

TEST_F(Warp, NoRoomLayoutSetsTheHandDownInsideItsOwnZone) {
  start_in({"lvTest"});
  std::vector<std::filesystem::path> maps;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(GAME_ASSET_DIR) / "rooms")) {
    // rmStart is the controller's own room.
    if (entry.path().extension() == ".tmj" && entry.path().stem() != "rmStart")
      maps.push_back(entry.path());
  }
  ASSERT_FALSE(maps.empty());
  int warps = 0;
  const std::vector<std::string> faults = warps_setting_down_inside(maps, warps, [&] { step(1); });
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// The check above must be able to fail: in a fixture map it finds the one bad warp of two.
TEST_F(Warp, TheLayoutCheckCatchesTheBadWarpOfAFixtureMap) {
  start_in({"lvTest"});
  int warps = 0;
  const std::vector<std::string> faults = warps_setting_down_inside(
      {std::filesystem::path(TEST_DATA_DIR) / "rooms" / "rmBadWarp.tmj"}, warps, [&] { step(1); });
  EXPECT_EQ(warps, 2);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("rmBadWarp: warp at (600"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace worldtest
