// Fades and wipes: the frame of the room change, the Hand's release, the twin that uncovers the
// new room, a second fade refused, the wipe.
#include <gtest/gtest.h>

#include <string>

#include "support/param_name.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oFadeOut.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

class Fade : public WorldTest {
 protected:
  // Steps until the room is no longer `from`; returns the frames it took (-1: not within max).
  int frames_until_left(const std::string& from, int max = 200) {
    for (int n = 1; n <= max; ++n) {
      step(1);
      if (here() != from) return n;
    }
    return -1;
  }
};

struct TimerCase {
  int timer;
  int frames;  // frames from the fade's creation to the change (13 frames of closing, then held)
};

std::string RowName(const TimerCase& c) {
  return "Timer" + std::to_string(c.timer);
}

void PrintTo(const TimerCase& c, std::ostream* os) {
  *os << RowName(c);
}

class FadeTimer : public Fade, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(FadeTimer, ChangesRoomAfterTheClosingPassAndTheHeldSteps) {
  start_in({"lvA", "lvB"});
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  f->rm = rt::room_get_index("lvB");
  f->timer = GetParam().timer;
  EXPECT_EQ(frames_until_left("lvA"), GetParam().frames);
  EXPECT_EQ(here(), "lvB");
  EXPECT_TRUE(f->stop);
}

// The closing animation ends for the first time on frame 13; each further frame is one more end;
// the change comes in the step after `timer` has gone below 0.
INSTANTIATE_TEST_SUITE_P(Timers, FadeTimer,
                         ::testing::Values(TimerCase{30, 44}, TimerCase{0, 14}, TimerCase{10, 24}),
                         test::NameRows());

TEST_F(Fade, NextWinsOverRoom) {
  start_in({"lvA", "lvB", "lvC"});
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  f->rm = rt::room_get_index("lvC");
  f->next = true;
  f->timer = 0;
  frames_until_left("lvA");
  EXPECT_EQ(here(), "lvB");
}

TEST_F(Fade, UncoversTheNewRoomAndRemovesItself) {
  start_in({"lvA", "lvB"});
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  f->rm = rt::room_get_index("lvB");
  f->timer = 0;
  frames_until_left("lvA");
  ASSERT_EQ(rt::instance_number<oFadeOut>(), 1);
  oFadeOut* out = rt::instance_first<oFadeOut>();
  EXPECT_DOUBLE_EQ(out->image_speed, 0);  // holds the covered screen first
  step(2);
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 0);  // its fix-ups done, 2 frames after the change
  step(3);
  EXPECT_DOUBLE_EQ(out->image_speed, 1);
  step(14);
  EXPECT_EQ(rt::instance_number<oFadeOut>(), 0);
}

TEST_F(Fade, ReopensThePauseGate) {
  oSettings* s = start_in({"lvA", "lvB"});
  s->pausing = false;
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  f->rm = rt::room_get_index("lvB");
  f->timer = 0;
  frames_until_left("lvA");
  EXPECT_TRUE(s->pausing);
}

TEST_F(Fade, SecondFadeWhileOneRunsIsRefused) {
  start_in({"lvA", "lvB", "lvC"});
  auto* first = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  first->rm = rt::room_get_index("lvB");
  first->timer = 0;
  step(3);
  auto* second = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  second->rm = rt::room_get_index("lvC");
  second->timer = 0;
  EXPECT_TRUE(second->refused);
  EXPECT_TRUE(logged("a fade is already on its way"));
  step(1);
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 1);
  frames_until_left("lvA");
  EXPECT_EQ(here(), "lvB");
  step(60);
  EXPECT_EQ(here(), "lvB");  // the room changed once
}

TEST_F(Fade, FadeAfterTheChangeIsAllowed) {
  start_in({"lvA", "lvB", "lvC"});
  auto* first = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  first->rm = rt::room_get_index("lvB");
  first->timer = 0;
  frames_until_left("lvA");
  auto* second = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  second->rm = rt::room_get_index("lvC");
  second->timer = 0;
  EXPECT_FALSE(second->refused);
  frames_until_left("lvB");
  EXPECT_EQ(here(), "lvC");
}

TEST_F(Fade, HandLeftInAPersistentRoomIsReleasedTenFramesAfterComingBack) {
  start_in({"lvA", "lvB"});
  rt::room_set_persistent(rt::room_get_index("lvA"), true);
  oMousePlayer* h = hand_at(100, 100);
  h->idle = true;  // the door froze it
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  f->rm = rt::room_get_index("lvB");
  f->timer = 0;
  frames_until_left("lvA");
  go("lvA");
  oMousePlayer* back = rt::instance_first<oMousePlayer>();
  ASSERT_EQ(back, h);
  EXPECT_TRUE(back->idle);
  // The fade armed the release with 10 at the change; timers wait while the room is away, so the
  // Hand is free on the 10th frame after coming back.
  int frames = 0;
  while (back->idle && frames < 20) {
    step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 10);
}

TEST_F(Fade, WipeChangesRoomThirtyFramesLater) {
  start_in({"lvA", "lvB"});
  auto* w = rt::instance_create_depth<oTransitionCreate>(0, 0, 0);
  w->rm = rt::room_get_index("lvB");
  EXPECT_EQ(rt::instance_number<oTransitionVertical>(), 1);
  EXPECT_EQ(frames_until_left("lvA"), 30);
}

TEST_F(Fade, WipeWithoutRoomOnlyPlays) {
  start_in({"lvA", "lvB"});
  auto* w = rt::instance_create_depth<oTransitionCreate>(0, 0, 0);
  w->next = true;  // next alone does nothing
  step(31);
  EXPECT_EQ(here(), "lvA");
  EXPECT_EQ(rt::instance_number<oTransitionCreate>(), 0);
  EXPECT_EQ(rt::instance_number<oTransitionVertical>(), 1);
  step(170);
  EXPECT_EQ(rt::instance_number<oTransitionVertical>(), 0);
}

// The basement's dark moment: a fade made without a room covers the screen and, should nothing take
// it away, uncovers the room it is in, never changing room.
TEST_F(Fade, AFadeWithoutARoomOnlyCoversAndUncovers) {
  start_in({"lvA", "lvB"});
  rt::instance_create_depth<oFadeIn>(0, 0, 0);
  step(200);
  EXPECT_EQ(here(), "lvA");
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 0);
}

}  // namespace
}  // namespace worldtest
