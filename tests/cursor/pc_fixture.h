// Fixture of the PC tests: the game's own rooms and assets, with the controller's room in front as
// the game's first room holds it, and clicks of the primary pointer as a player's finger gives them.
#pragma once

#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/room.h"
#include "support/harness.h"

namespace pctest {

class PcTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    global = Globals{};
    ASSERT_TRUE(app::load_game_assets());
    start(add_room(test::controller_room_def("rmPcStart", false)));
    step(11);  // past the controller's start-up load: saves go out at once
  }
  std::string here() const { return rt::room_get_name(rt::room()); }
  void enter(const std::string& room) {
    rt::room_goto(rt::room_get_index(room));
    step(1);
    ASSERT_EQ(here(), room);
  }
  /// Pressed on one frame, released on the next.
  void click_at(double x, double y) {
    mouse_button(1, true, x, y);
    step(1);
    mouse_button(1, false, x, y);
    step(1);
  }
  /// Steps until the condition holds, at most `limit` frames; the frames it took, or -1.
  template <class F>
  int until(F&& cond, int limit) {
    for (int n = 0; n <= limit; ++n) {
      if (cond()) return n;
      step(1);
    }
    return -1;
  }
  static oSettings& settings() { return *Controller(); }
};

}  // namespace pctest
