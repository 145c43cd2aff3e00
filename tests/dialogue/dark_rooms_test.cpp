// The rooms that open in the dark, in the drawn frame, as a player comes to them: the Boxers'
// sleep floor until the light switch clicks, their quarters where they show only once the Hand
// reaches the bed, and the labyrinth's first room until the Boxers' first line there ends.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/DialogueScene.h"
#include "dialogue/actors/boxers.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "support/harness.h"
#include "world/avatar/oMousePlayer.h"
#include "world/transitions/oFadeOut.h"
#include "cutscene_fixture.h"

namespace dialoguetest {
namespace {

// Where the drawn frame shows the room and nothing over it: the touch controls keep to the
// corners and the boxes to the bottom.
constexpr int kBandX0 = 60, kBandX1 = 260, kBandY0 = 16, kBandY1 = 110;

class DarkRooms : public CutsceneTest {
 protected:
  std::string here() const { return rt::room_get_name(rt::room()); }

  // Pixels of the band of the drawn frame that are not black.
  int lit_pixels() const {
    int n = 0;
    for (int y = kBandY0; y < kBandY1; ++y)
      for (int x = kBandX0; x < kBandX1; ++x) n += test::colour_at(screen(), x, y) != 0 ? 1 : 0;
    return n;
  }
  // Pixels of the drawn frame in the box the Boxers' picture takes that differ from the frame
  // drawn without them (`bare`, taken before they showed).
  int boxers_pixels(const rt::Image& bare) const {
    const oBoxers* b = rt::instance_first<oBoxers>();
    if (!b) return 0;
    const int cx = static_cast<int>(b->x - rt::view_x()), cy = static_cast<int>(b->y - rt::view_y());
    int n = 0;
    for (int y = std::max(0, cy - 24); y < std::min(screen().height, cy + 24); ++y)
      for (int x = std::max(0, cx - 24); x < std::min(screen().width, cx + 24); ++x)
        n += test::colour_at(screen(), x, y) != test::colour_at(bare, x, y) ? 1 : 0;
    return n;
  }
  void reveal_done() { ASSERT_LE(step_until([] { return !rt::instance_exists<oFadeOut>(); }, 120), 120); }
};

// Down the long ride: the floor is black from the arrival until the switch, 200 frames on.
TEST_F(DarkRooms, TheSleepFloorIsBlackUntilTheLightSwitch) {
  start_in_game_room("lvBoxersElevatorSleep");
  ASSERT_LE(step_until([&] { return here() == "lvBoxersWell5"; }, 900), 900);
  reveal_done();
  int dark_frames = 0;
  for (; rt::layer_get_visible("Black") && dark_frames < 220; ++dark_frames) {
    ASSERT_EQ(lit_pixels(), 0) << "frame " << dark_frames << " after the arrival";
    step(1);
  }
  EXPECT_GT(dark_frames, 150);
  step(2);
  EXPECT_GT(lit_pixels(), (kBandX1 - kBandX0) * (kBandY1 - kBandY0) / 2) << "the light is on";
}

// The quarters: the Boxers show only once the Hand, walked in from the door, reaches the bed.
TEST_F(DarkRooms, TheSleepingBoxersShowOnlyWhenTheHandReachesTheBed) {
  start_in_game_room("ctsBoxersWell2");
  step(30);
  ASSERT_FALSE(rt::layer_get_visible("Boxers"));
  const rt::Image bare = screen();
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  press(rt::Key::Right);
  ASSERT_LE(step_until([&] { return h->x >= 172; }, 300), 300);
  release(rt::Key::Right);
  EXPECT_EQ(boxers_pixels(bare), 0) << "the Boxers stand hidden while the Hand walks";
  press(rt::Key::Up);
  ASSERT_LE(step_until([] { return rt::layer_get_visible("Boxers"); }, 300), 300);
  release(rt::Key::Up);
  step(2);
  EXPECT_GT(boxers_pixels(bare), 200) << "the bed shows them";
}

// The labyrinth's first room: black while the Boxers say they can't see, the room shown when
// their line ends.
TEST_F(DarkRooms, TheLabyrinthsFirstRoomIsBlackUntilTheBoxersFirstLineEnds) {
  start_in_game_room("lvGardenLabyrinth1");
  auto* s = dynamic_cast<DialogueScene*>(world::first_named("oTextLabyrinthEntrance8"));
  ASSERT_NE(s, nullptr) << "placed, it opens with the room";
  for (int n = 0; n < 60; ++n) {
    ASSERT_EQ(lit_pixels(), 0) << "frame " << n << " of the line";
    step(1);
  }
  EXPECT_TRUE(read_out("oTextLabyrinthEntrance8"));
  reveal_done();
  step(2);
  EXPECT_GT(lit_pixels(), (kBandX1 - kBandX0) * (kBandY1 - kBandY0) / 2) << "the lantern's way";
}

}  // namespace
}  // namespace dialoguetest
