// Fixture of the room tours: the game's own assets and maps, with a room holding the controller in
// front, as the game's first room holds it, so a tour enters a room of the game as a door does.
#pragma once

#include <string>

#include "app/startup.h"
#include "room_checks.h"
#include "support/harness.h"
#include "world_fixture.h"

namespace worldtest {

class GameRoomsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    start(add_room(test::controller_room_def("rmTourStart", false)));
    step(11);  // past the controller's start-up load: saves go out at once
  }
  /// Goes into a room of the game; its first frame has run.
  void enter_now(const std::string& room) {
    rt::room_goto(rt::room_get_index(room));
    step(1);
    ASSERT_EQ(here(), room);
  }
  /// Goes into a room of the game and waits while its Hand is still on its way in.
  void enter(const std::string& room) {
    enter_now(room);
    for (int n = 0; n < kHandArrivalFrames && HandStillComing(); ++n) step(1);
  }
};

}  // namespace worldtest
