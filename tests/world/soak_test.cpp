// The soak: every room of the room order, entered as a player would reach it (the controller
// already running), then 600 frames of seeded random input in the ratios a player uses the
// devices: mostly the keyboard, then the mouse, then a gamepad. Whatever the input does (a door,
// the pause menu, a restart) must not crash, log a line that says something is broken, or leave
// instances piling up. The rooms are split into shards that ctest runs side by side; a failing
// room names itself and its seed, so `--gtest_filter=Shards/Soak.*` with that shard repeats it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/startup.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "room_checks.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

constexpr int kShards = 24;
constexpr int kFramesPerRoom = 600;
// Instances a room may hold at its busiest (the paint canvas, rain, particles' helpers stay far
// below), and how much the count may grow over the second half of the soak.
constexpr int kMaxInstances = 5000;
constexpr int kMaxLateGrowth = 400;
constexpr unsigned kSeed = 41;

// Out of 100 frames with a change of input: keys, mouse, pad.
constexpr int kKeyShare = 60, kMouseShare = 25;
// How often (1 in N frames) the input changes at all, and the pause key is struck.
constexpr int kChangeEvery = 4;
constexpr int kPauseOneIn = 900;

const rt::Key kPlayKeys[] = {rt::Key::Left,   rt::Key::Right, rt::Key::Up,    rt::Key::Down,
                             rt::Key::Z,      rt::Key::X,     rt::Key::LShift, rt::Key::Enter,
                             rt::Key::Space,  rt::Key::Backspace};
const rt::PadButton kPadButtons[] = {rt::PadButton::A, rt::PadButton::B, rt::PadButton::DpadUp,
                                     rt::PadButton::DpadDown, rt::PadButton::DpadLeft,
                                     rt::PadButton::DpadRight};

std::vector<std::string> RoomOrder() {
  std::ifstream in(std::string(GAME_ASSET_DIR) + "/rooms.json");
  return nlohmann::json::parse(in).get<std::vector<std::string>>();
}

std::vector<std::string> ShardRooms(int shard) {
  std::vector<std::string> rooms;
  const std::vector<std::string> all = RoomOrder();
  for (size_t i = static_cast<size_t>(shard); i < all.size(); i += kShards) rooms.push_back(all[i]);
  return rooms;
}

int InstanceCount() {
  return rt::instance_number(rt::Instance::object_type());
}

class Soak : public WorldTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    start(add_room(test::controller_room_def("rmSoakStart", false)));
    step(11);  // past the controller's start-up load
  }

  // One frame of a player's hands: most frames keep what is held.
  void play(std::mt19937& rng) {
    auto roll = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    if (roll(kPauseOneIn) == 0) tap(rt::Key::Escape);
    if (roll(kChangeEvery) != 0) return;
    const int device = roll(100);
    if (device < kKeyShare) {
      const rt::Key k = kPlayKeys[roll(std::size(kPlayKeys))];
      if (roll(3) == 0)
        tap(k);
      else if (roll(2) == 0)
        press(k);
      else
        release(k);
    } else if (device < kKeyShare + kMouseShare) {
      const double x = roll(1280), y = roll(720);
      if (roll(3) == 0)
        mouse_button(1 + roll(2), roll(2) == 0, x, y);
      else
        mouse_move(x, y);
    } else if (roll(2) == 0) {
      pad_button(kPadButtons[roll(std::size(kPadButtons))], roll(2) == 0);
    } else {
      pad_axis(roll(2) == 0 ? rt::PadAxis::LeftX : rt::PadAxis::LeftY, (roll(201) - 100) / 100.0);
    }
  }

  void release_all() {
    for (const rt::Key k : kPlayKeys) release(k);
    for (const rt::PadButton b : kPadButtons) pad_button(b, false);
    pad_axis(rt::PadAxis::LeftX, 0);
    pad_axis(rt::PadAxis::LeftY, 0);
    mouse_button(1, false, 0, 0);
    mouse_button(2, false, 0, 0);
  }
};

TEST_P(Soak, EveryRoomTakesRandomInputWithoutAnErrorOrAPileOfInstances) {
  const std::vector<std::string> rooms = ShardRooms(GetParam());
  ASSERT_FALSE(rooms.empty());
  for (const std::string& room : rooms) {
    const unsigned seed = kSeed + static_cast<unsigned>(std::hash<std::string>{}(room) % 100000);
    SCOPED_TRACE(room + " (seed " + std::to_string(seed) + ")");
    std::mt19937 rng(seed);
    release_all();
    step(1);
    rt::log_clear();
    rt::room_goto(rt::room_get_index(room));
    int at_half = 0, most = 0;
    for (int f = 0; f < kFramesPerRoom; ++f) {
      play(rng);
      step(1);
      const int n = InstanceCount();
      most = std::max(most, n);
      if (f == kFramesPerRoom / 2) at_half = n;
    }
    // A fresh save area has no files yet: the controller saying so is no fault.
    for (const std::string& l : rt::log_lines())
      EXPECT_FALSE(IsErrorLine(l) && l.find("hasn't been found") == std::string::npos) << l;
    EXPECT_LE(most, kMaxInstances);
    EXPECT_LE(InstanceCount() - at_half, kMaxLateGrowth) << "instances pile up";
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Shard" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace worldtest
