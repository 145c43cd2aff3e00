// The debug log names each room a run enters, with the frame it came in on, kept rooms too.
#include <gtest/gtest.h>

#include <string>

#include "runtime/room.h"
#include "runtime/runtime.h"
#include "support/harness.h"

namespace {

class RoomEntryLog : public test::RuntimeTest {};

TEST_F(RoomEntryLog, EachEntryIsLoggedWithItsRoomAndFrame) {
  const rt::Room first = make_room("rmFirst");
  const rt::Room kept = make_room("rmKept");
  rt::room_set_persistent(kept, true);
  start(first);
  EXPECT_TRUE(logged("room rmFirst entered at frame 0"));
  step(5);
  const std::int64_t left_on = runtime().frame_number();
  rt::room_goto(kept);
  step(1);
  EXPECT_TRUE(logged("room rmKept entered at frame " + std::to_string(left_on)));
  step(3);
  const std::int64_t back_on = runtime().frame_number();
  rt::room_goto(first);
  step(1);
  EXPECT_TRUE(logged("room rmFirst entered at frame " + std::to_string(back_on)));
  rt::room_goto(kept);
  step(1);
  EXPECT_TRUE(logged("room rmKept entered at frame " + std::to_string(back_on + 1) +
                     " (kept as it was left)"));
}

}  // namespace
